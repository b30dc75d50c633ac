# Tweens: eased animation of transforms, tints, fills and plain values, after LateUpdate.
pondra_module(pondra_engine_tween engine/tween pondra_engine_core)
pondra_tests(test_engine_tween tests/engine/tween pondra_engine_tween)
pondra_bench(bench_tween pondra_engine_tween)
pondra_bench(bench_logic pondra_engine_tween)
