# The game: one static library per subsystem folder of game/, each seeing only the folders
# it may use, and on top of them pondra_game (game/*.cpp: start-up, the registration of
# every component, the headless level runner), which the programs and the tests link.
#
# Who may include whom, besides itself and the engine. Mechanics, modes and levels never
# see the screens. Core, ui, services and presentation use each other today (the game
# controller opens the result screens, services show the no-network notice, sounds read
# the settings from the progress store), so those four form one allowed cycle.
set(PONDRA_GAME_SUBSYSTEMS core ui services presentation mechanics modes levels)
set(pondra_game_core_uses ui services presentation)
set(pondra_game_ui_uses core services presentation)
set(pondra_game_services_uses core ui presentation)
set(pondra_game_presentation_uses core)
set(pondra_game_mechanics_uses core presentation services)
set(pondra_game_modes_uses core mechanics presentation services)
set(pondra_game_levels_uses core mechanics modes presentation services)

foreach(sub IN LISTS PONDRA_GAME_SUBSYSTEMS)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/${sub}/*.cpp)
  add_library(pondra_game_${sub} STATIC ${srcs})
  set(folders engine game/${sub})
  foreach(used IN LISTS pondra_game_${sub}_uses)
    list(APPEND folders game/${used})
  endforeach()
  pondra_include_root(pondra_game_${sub} ${folders})
endforeach()
# Linked after every library exists: the allowed cycle above is a cycle of static
# libraries, which the linker resolves by repeating them.
foreach(sub IN LISTS PONDRA_GAME_SUBSYSTEMS)
  target_link_libraries(pondra_game_${sub} PUBLIC pondra_engine)
  foreach(used IN LISTS pondra_game_${sub}_uses)
    target_link_libraries(pondra_game_${sub} PUBLIC pondra_game_${used})
  endforeach()
endforeach()

file(GLOB PONDRA_GAME_TOP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.cpp)
add_library(pondra_game STATIC ${PONDRA_GAME_TOP_SOURCES})
pondra_include_root(pondra_game engine game)
foreach(sub IN LISTS PONDRA_GAME_SUBSYSTEMS)
  target_link_libraries(pondra_game PUBLIC pondra_game_${sub})
endforeach()

foreach(sub core ui mechanics modes presentation services levels)
  pondra_tests(test_game_${sub} tests/game/${sub} pondra_game)
endforeach()
pondra_bench(bench_game pondra_game)
pondra_bench(bench_frame pondra_game)

# A header of the screens is not found with the include rules of the libraries that must
# not use them. Each probe first includes a header the library may use, which must be
# found, then a screen header, which must not: the test passes only on the compiler's
# "No such file or directory" for that screen header.
set(PONDRA_FORBIDDEN_INCLUDE_PROBES
    "mechanics|game/mechanics/mechanics_components.h|game/ui/panel/panel.h"
    "modes|game/modes/modes_components.h|game/ui/hud/game_ui.h"
    "levels|game/levels/level_components.h|game/ui/result/result_panel.h")
foreach(probe IN LISTS PONDRA_FORBIDDEN_INCLUDE_PROBES)
  string(REPLACE "|" ";" probe ${probe})
  list(GET probe 0 sub)
  list(GET probe 1 allowed)
  list(GET probe 2 forbidden)
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${forbidden})
    message(FATAL_ERROR "forbidden-include probe: ${forbidden} is gone; name another screen header")
  endif()
  set(probe_file ${PROJECT_BINARY_DIR}/include_probes/${sub}_includes_ui.cpp)
  file(WRITE ${probe_file} "#include \"${allowed}\"\n#include \"${forbidden}\"\n")
  add_test(NAME layering.${sub}_cannot_include_ui
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -E -o /dev/null
                   "-I$<JOIN:$<TARGET_PROPERTY:pondra_game_${sub},INCLUDE_DIRECTORIES>,;-I>"
                   ${probe_file}
           COMMAND_EXPAND_LISTS)
  string(REPLACE "." "\\." forbidden_pattern ${forbidden})
  set_tests_properties(layering.${sub}_cannot_include_ui PROPERTIES
                       PASS_REGULAR_EXPRESSION "${forbidden_pattern}: No such file or directory"
                       ENVIRONMENT LC_ALL=C)
endforeach()
