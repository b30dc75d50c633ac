# The generated content (levels with their solutions and wrong tries, screens, the language
# tables) is what its generators write, byte for byte: tools/content.py --check rebuilds it
# in a scratch folder and names every file that differs. `make content` rewrites it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME content.generated_files_match_generators
         COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/content.py --check)
