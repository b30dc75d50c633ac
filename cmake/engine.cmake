# The engine's modules, lowest first. Only these link SDL, Box2D and SQLite.
pondra_module(pondra_engine_core engine/core nlohmann_json::nlohmann_json)
pondra_module(pondra_engine_data engine/data pondra_engine_core)
pondra_tests(test_engine_core tests/engine/core pondra_engine_data)
pondra_tests(test_engine_data tests/engine/data pondra_engine_data)

set(PONDRA_OPTIONAL_MODULES store i18n tween geometry physics input render fluid anim ui audio
    slicing destructible drawing platform)
foreach(m ${PONDRA_OPTIONAL_MODULES})
  if(EXISTS ${PROJECT_SOURCE_DIR}/cmake/engine_${m}.cmake)
    include(${PROJECT_SOURCE_DIR}/cmake/engine_${m}.cmake)
  endif()
endforeach()

# Everything above in one target, for the game and the apps.
add_library(pondra_engine INTERFACE)
foreach(lib pondra_engine_data pondra_engine_store pondra_engine_i18n pondra_engine_tween
            pondra_engine_geometry pondra_engine_slicing pondra_engine_destructible
            pondra_engine_drawing
            pondra_engine_physics pondra_engine_input pondra_engine_render pondra_engine_fluid
            pondra_engine_text
            pondra_engine_ui pondra_engine_audio pondra_engine_anim pondra_engine_platform)
  if(TARGET ${lib})
    target_link_libraries(pondra_engine INTERFACE ${lib})
  endif()
endforeach()
