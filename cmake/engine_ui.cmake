# Text (fonts, shaping, layout, cached pictures) and the interface controls on a canvas.
pondra_module(pondra_engine_text engine/text pondra_engine_render PkgConfig::SDL2_TTF)
pondra_module(pondra_engine_ui engine/ui pondra_engine_text pondra_engine_input)
pondra_tests(test_engine_text tests/engine/text pondra_engine_text)
pondra_tests(test_engine_ui tests/engine/ui pondra_engine_ui)
pondra_bench(bench_text pondra_engine_ui)
