# Text (fonts, shaping, line breaking with ICU, layout, cached pictures) and the interface
# controls on a canvas.
pondra_module(pondra_engine_text engine/text pondra_engine_render PkgConfig::SDL2_TTF)
# ICU where the system has it; the web build keeps the few rules of engine/text/line_breaks.cpp.
if(TARGET PkgConfig::ICU_UC)
  target_link_libraries(pondra_engine_text PUBLIC PkgConfig::ICU_UC)
  target_compile_definitions(pondra_engine_text PRIVATE PONDRA_HAVE_ICU=1)
endif()
pondra_module(pondra_engine_ui engine/ui pondra_engine_text pondra_engine_input)
pondra_tests(test_engine_text tests/engine/text pondra_engine_text)
pondra_tests(test_engine_ui tests/engine/ui pondra_engine_ui)
pondra_bench(bench_text pondra_engine_ui)
