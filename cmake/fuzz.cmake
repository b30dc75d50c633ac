# The libFuzzer targets (tests/fuzz/<name>_fuzz.cpp -> build-fuzz/fuzz/fuzz_<name>), one per
# parser of data that comes from outside or from authors. scripts/fuzz.sh runs them.
set(PONDRA_FUZZ_TARGETS)
# A target that needs only a piece of the game (the purchase ledger) pulls it through the
# allowed cycle of game libraries in an order one pass of the linker does not resolve.
foreach(sub IN LISTS PONDRA_GAME_SUBSYSTEMS)
  set_property(TARGET pondra_game_${sub} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
endforeach()
function(pondra_fuzz name)
  add_executable(fuzz_${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/${name}_fuzz.cpp)
  pondra_include_root(fuzz_${name} engine game tests)
  target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(fuzz_${name} PRIVATE PONDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  set(PONDRA_FUZZ_TARGETS ${PONDRA_FUZZ_TARGETS} fuzz_${name} PARENT_SCOPE)
endfunction()

pondra_fuzz(scene_template pondra_game)
pondra_fuzz(replay pondra_engine_input)
pondra_fuzz(text_table pondra_engine_i18n)
pondra_fuzz(remote_settings pondra_game)
pondra_fuzz(skeleton pondra_engine_anim)
pondra_fuzz(store_values pondra_engine_store)
pondra_fuzz(purchase_ledger pondra_game)
pondra_fuzz(level_catalogue pondra_game)
add_custom_target(fuzz_targets DEPENDS ${PONDRA_FUZZ_TARGETS})
