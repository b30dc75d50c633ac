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
# The schema holds the game's own types, not only the engine's.
add_test(NAME cli.schema COMMAND pondra-cli schema)
set_tests_properties(cli.schema PROPERTIES PASS_REGULAR_EXPRESSION "\"name\": \"TapCookie\"")

pondra_bench(bench_scene pondra_engine_data)

# The loopback guard: preloaded into every test run through the CTest presets and into the
# network test's runs of the game and the tool, it refuses and records any traffic off the
# machine. Built without sanitizers, since it is loaded ahead of their runtime.
add_library(pondra_loopback_guard MODULE ${PROJECT_SOURCE_DIR}/tests/network/loopback_guard.c)
target_link_libraries(pondra_loopback_guard PRIVATE ${CMAKE_DL_LIBS})
target_compile_options(pondra_loopback_guard PRIVATE -fno-sanitize=all -Wno-pedantic)
target_link_options(pondra_loopback_guard PRIVATE -fno-sanitize=all)
set_target_properties(pondra_loopback_guard PROPERTIES
  OUTPUT_NAME pondra_loopback_guard LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

pondra_tests(test_network tests/network)
target_compile_definitions(test_network PRIVATE
  PONDRA_LOOPBACK_GUARD="$<TARGET_FILE:pondra_loopback_guard>"
  PONDRA_GAME_BINARY="$<TARGET_FILE:pondra>" PONDRA_CLI_BINARY="$<TARGET_FILE:pondra-cli>")
add_dependencies(test_network pondra pondra-cli pondra_loopback_guard)

# The programs as a user runs them: options, exit codes and messages.
pondra_tests(test_app tests/app)
target_compile_definitions(test_app PRIVATE PONDRA_GAME_BINARY="$<TARGET_FILE:pondra>")
add_dependencies(test_app pondra)
