# Input: events, per-frame state, pointer messages, replays. No windowing library here:
# the desktop app converts its events into eng::InputEvent.
pondra_module(pondra_engine_input engine/input pondra_engine_core)
pondra_tests(test_engine_input tests/engine/input pondra_engine_input)
