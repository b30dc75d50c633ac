# The metaball fluid: pooled droplet bodies drawn as one liquid surface.
pondra_module(pondra_engine_fluid engine/fluid pondra_engine_geometry pondra_engine_physics pondra_engine_render)
pondra_tests(test_engine_fluid tests/engine/fluid pondra_engine_fluid)
pondra_bench(bench_fluid pondra_engine_fluid)
