# Destructible sprites: stamping pixels away, opaque counts, colliders along what is left.
pondra_module(pondra_engine_destructible engine/destructible pondra_engine_geometry
  pondra_engine_physics pondra_engine_render pondra_engine_input)
pondra_tests(test_engine_destructible tests/engine/destructible pondra_engine_destructible)
if(EXISTS ${PROJECT_SOURCE_DIR}/bench/bench_destructible.cpp)
  pondra_bench(bench_destructible pondra_engine_destructible)
endif()
