# Sprite slicing: sliceable sprites cut along a stroke into physical pieces.
pondra_module(pondra_engine_slicing engine/slicing pondra_engine_geometry pondra_engine_physics
  pondra_engine_render pondra_engine_input)
pondra_tests(test_engine_slicing tests/engine/slicing pondra_engine_slicing)
if(EXISTS ${PROJECT_SOURCE_DIR}/bench/bench_slicing.cpp)
  pondra_bench(bench_slicing pondra_engine_slicing)
endif()
