# The host: the desktop window and the loop that runs a world with every engine system.
pondra_module(pondra_engine_platform engine/platform
  pondra_engine_data pondra_engine_input pondra_engine_physics pondra_engine_render
  pondra_engine_text pondra_engine_ui pondra_engine_audio pondra_engine_tween pondra_engine_anim
  pondra_engine_fluid
  pondra_engine_slicing pondra_engine_destructible pondra_engine_drawing PkgConfig::SDL2)
target_compile_definitions(pondra_engine_platform PRIVATE PONDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
pondra_tests(test_engine_platform tests/engine/platform pondra_engine_platform)
