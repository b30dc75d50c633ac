# Sound on SDL_mixer (clips, voices, the effect and music channels, AudioSource), and the
# synthesiser that generates every sound of the game into content/sounds.
pondra_module(pondra_engine_audio engine/audio pondra_engine_core PkgConfig::SDL2 PkgConfig::SDL2_MIXER)
pondra_tests(test_engine_audio tests/engine/audio pondra_engine_audio)

file(GLOB pondra_synth_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/synth/*.cpp)
if(pondra_synth_sources AND NOT EMSCRIPTEN)
  add_executable(pondra-synth ${pondra_synth_sources})
  pondra_include_root(pondra-synth tools/synth)
  # `cmake --build <dir> --target sounds` rewrites content/sounds from the recipes.
  add_custom_target(sounds
    COMMAND pondra-synth ${PROJECT_SOURCE_DIR}/content/sounds
    DEPENDS pondra-synth
    COMMENT "Generating content/sounds"
    VERBATIM)
  # The committed sounds are what the recipes make, byte for byte.
  add_test(NAME synth.committed_sounds_match_recipes
           COMMAND pondra-synth --check ${PROJECT_SOURCE_DIR}/content/sounds)
endif()
