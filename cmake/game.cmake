# The game: every .cpp under game/, one library, and one test program per subsystem folder.
file(GLOB_RECURSE PONDRA_GAME_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/*.cpp)
add_library(pondra_game STATIC ${PONDRA_GAME_SOURCES})
target_include_directories(pondra_game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pondra_game PUBLIC pondra_engine)

foreach(sub core ui mechanics modes presentation services levels)
  pondra_tests(test_game_${sub} tests/game/${sub} pondra_game)
endforeach()
pondra_bench(bench_game pondra_game)
