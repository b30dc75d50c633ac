# The web build (Emscripten): the same targets the desktop build finds through pkg-config and
# CMake packages, made from the libraries scripts/web/build-libs.sh built into a sysroot of
# their own. Linked by file path: a bare -lSDL2_mixer would pick Emscripten's own port.
set(PONDRA_WEB_LIBS "" CACHE PATH "The sysroot scripts/web/build-libs.sh printed")
if(NOT PONDRA_WEB_LIBS OR NOT EXISTS ${PONDRA_WEB_LIBS}/lib/libSDL2.a)
  message(FATAL_ERROR "PONDRA_WEB_LIBS must name the sysroot of scripts/web/build-libs.sh "
                      "(run `make web`, which builds it)")
endif()

# Exceptions as JavaScript exceptions: the game catches bad data at load time.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A sequence resuming its parent (symmetric transfer) is a tail call.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Clang 14 miscompiles tail calls from this-adjusting thunks with by-value struct arguments
# at -Os/-Oz: the thunk frees the frame holding the argument's copy before the call (a tapped
# point through IMainCamera::ScreenToWorld arrives as garbage). Keep -O1..-O3.
foreach(flags_var CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_C_FLAGS CMAKE_C_FLAGS_RELEASE)
  if(${flags_var} MATCHES "-O[sz]")
    message(FATAL_ERROR "${flags_var} asks for -Os/-Oz: with -mtail-call clang 14 miscompiles "
                        "virtual thunks at that level; build the web preset at -O2")
  endif()
endforeach()
# The <coroutine> stand-in below rests on the experimental types by design.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(pondra_web_library target)
  cmake_parse_arguments(arg "" "" "FILES;INCLUDES;LINK" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM arg_FILES PREPEND ${PONDRA_WEB_LIBS}/lib/)
  list(TRANSFORM arg_INCLUDES PREPEND ${PONDRA_WEB_LIBS}/include)
  target_link_libraries(${target} INTERFACE ${arg_FILES} ${arg_LINK})
  # SYSTEM, so the libraries' headers are searched before Emscripten's bundled SDL 1 ones.
  target_include_directories(${target} SYSTEM BEFORE INTERFACE ${PONDRA_WEB_LIBS}/include
                                                              ${arg_INCLUDES})
endfunction()

pondra_web_library(pondra_web_freetype FILES libfreetype.a libpng.a libz.a INCLUDES /freetype2)
pondra_web_library(pondra_web_harfbuzz FILES libharfbuzz.a INCLUDES /harfbuzz
                   LINK pondra_web_freetype)
pondra_web_library(PkgConfig::SDL2 FILES libSDL2.a INCLUDES /SDL2)
pondra_web_library(PkgConfig::SDL2_TTF FILES libSDL2_ttf.a
                   LINK PkgConfig::SDL2 pondra_web_harfbuzz pondra_web_freetype)
pondra_web_library(PkgConfig::SDL2_IMAGE FILES libSDL2_image.a LINK PkgConfig::SDL2)
pondra_web_library(PkgConfig::SDL2_MIXER FILES libSDL2_mixer.a LINK PkgConfig::SDL2)
pondra_web_library(PkgConfig::SQLITE3 FILES libsqlite3.a)
pondra_web_library(box2d::box2d FILES libbox2d.a)

# nlohmann/json is headers only: the machine's copy, without the rest of /usr/include.
find_path(PONDRA_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(pondra_json_dir ${PROJECT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${pondra_json_dir})
file(CREATE_LINK ${PONDRA_NLOHMANN_DIR}/nlohmann ${pondra_json_dir}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${pondra_json_dir})

# What the bundled C++ library lacks, found before the standard headers.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/platform/web/include)

# Tests, benchmarks and tools run natively; the web build makes the game only.
function(pondra_tests)
endfunction()
function(pondra_bench)
endfunction()
