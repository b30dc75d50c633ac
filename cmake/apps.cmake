# The programs: the desktop game and the headless command-line tool.
add_library(pondra_app_common STATIC ${PROJECT_SOURCE_DIR}/app/app_options.cpp)
pondra_include_root(pondra_app_common app)

add_executable(pondra app/pondra_main.cpp app/web_page_state.cpp)
pondra_include_root(pondra engine game app)
target_link_libraries(pondra PRIVATE pondra_app_common pondra_game)
target_compile_definitions(pondra PRIVATE PONDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_target_properties(pondra PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(EMSCRIPTEN)
  include(cmake/web_page.cmake)
  return()
endif()

add_executable(pondra-cli app/pondra_cli.cpp)
pondra_include_root(pondra-cli engine game app)
target_link_libraries(pondra-cli PRIVATE pondra_app_common pondra_game)
# Lets a tool run from any build folder find the checkout's content.
target_compile_definitions(pondra-cli PRIVATE PONDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_target_properties(pondra-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_test(NAME content.validate COMMAND pondra-cli validate ${PROJECT_SOURCE_DIR}/content)

pondra_bench(bench_scene pondra_engine_data)
