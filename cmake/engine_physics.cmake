# 2D physics on Box2D: rigid bodies, colliders, triggers, joints, queries.
pondra_module(pondra_engine_physics engine/physics pondra_engine_core pondra_engine_geometry box2d::box2d)
pondra_tests(test_engine_physics tests/engine/physics pondra_engine_physics)
if(EXISTS ${PROJECT_SOURCE_DIR}/bench/bench_physics.cpp)
  pondra_bench(bench_physics pondra_engine_physics)
endif()
