# Drawn bodies and paths: strokes drawn with the finger that become bodies or roads.
pondra_module(pondra_engine_drawing engine/drawing pondra_engine_geometry pondra_engine_physics
  pondra_engine_render pondra_engine_input)
pondra_tests(test_engine_drawing tests/engine/drawing pondra_engine_drawing)
if(EXISTS ${PROJECT_SOURCE_DIR}/bench/bench_drawing.cpp)
  pondra_bench(bench_drawing pondra_engine_drawing)
endif()
