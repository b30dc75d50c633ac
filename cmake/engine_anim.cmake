# Skeletal animation: bones with sprite parts, keyframed animations on tracks, events.
pondra_module(pondra_engine_anim engine/anim pondra_engine_render pondra_engine_tween)
pondra_tests(test_engine_anim tests/engine/anim pondra_engine_anim)
