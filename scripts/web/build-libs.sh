#!/usr/bin/env bash
# Builds the C libraries of the web build (SDL2 and its ttf, image and mixer libraries,
# FreeType with PNG, HarfBuzz, zlib, libpng, Box2D, SQLite) to WebAssembly from Debian's
# source packages, once, into a cache folder outside the tree. A library is built again
# only when its Debian version, the compiler or this recipe changes. Emscripten's own
# ports download from the internet and are never used.
#
# Usage: build-libs.sh            builds what is missing; prints the sysroot folder last
# Environment: PONDRA_WEB_LIBS    the cache folder (default ~/.cache/pondra/web-libs)
#              JOBS               parallel compiles (default: the machine's cores)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cache=${PONDRA_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/pondra/web-libs}
jobs=${JOBS:-$(nproc)}
# A library's recipe number: bump it when its recipe below changes what it builds.
declare -A recipe=([libsdl2-image]=2 [libsdl2-mixer]=2)
prefix=$cache/sysroot
src=$cache/src
work=$cache/work
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/stamps" "$src" "$work"

# source package / the binary package whose candidate version names it
libraries=(
  "zlib zlib1g-dev"
  "libpng1.6 libpng-dev"
  "freetype libfreetype-dev"
  "harfbuzz libharfbuzz-dev"
  "libsdl2 libsdl2-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "libsdl2-image libsdl2-image-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
  "box2d libbox2d-dev"
  "sqlite3 libsqlite3-dev"
)

compiler=$(emcc --version | sed -n 1p)
declare -A version
for entry in "${libraries[@]}"; do
  read -r name binary <<<"$entry"
  v=$(apt-cache show --no-all-versions "$binary" 2>/dev/null | sed -n 's/^Version: //p' | sed -n 1p)
  if [ -z "$v" ]; then
    echo "build-libs: no Debian version found for $binary (apt-get update?)" >&2
    exit 1
  fi
  version[$name]=$v
done

stamp_of() { echo "${version[$1]} recipe ${recipe[$1]:-1} $compiler"; }
is_built() { [ -f "$prefix/stamps/$1" ] && [ "$(cat "$prefix/stamps/$1")" = "$(stamp_of "$1")" ]; }

wanted=()
for entry in "${libraries[@]}"; do
  read -r name _ <<<"$entry"
  is_built "$name" || wanted+=("$name")
done
if [ ${#wanted[@]} -eq 0 ]; then
  echo "$prefix"
  exit 0
fi
echo "build-libs: building ${wanted[*]} into $prefix" >&2

pinned=()
for name in "${wanted[@]}"; do pinned+=("$name=${version[$name]}"); done
"$here/fetch-sources.sh" "$src" "${pinned[@]}" >&2

source_dir() {  # the unpacked tree of a source package at its wanted version
  local upstream=${version[$1]#*:}
  upstream=${upstream%-*}
  echo "$src/$1-${upstream}"
}

CFLAGS_LIB="-O2"
# Compiles C or C++ files in parallel into one static library.
compile_archive() {
  local out=$1 compiler=$2 flags=$3
  shift 3
  local objdir
  objdir=$(mktemp -d "$work/obj.XXXXXX")
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'f="$1"; o="$2/$(echo "$f" | tr / _).o"; '"$compiler"' '"$flags"' -c "$f" -o "$o"' _ {} "$objdir"
  rm -f "$out"
  emar rcs "$out" "$objdir"/*.o
  rm -rf "$objdir"
}

build_zlib() {
  local d
  d=$(source_dir zlib)
  compile_archive "$prefix/lib/libz.a" emcc "$CFLAGS_LIB -DHAVE_UNISTD_H -DZ_HAVE_UNISTD_H -I$d" \
    "$d"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
  cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
}

build_libpng1_6() {
  local d
  d=$(source_dir libpng1.6)
  cp "$d/scripts/pnglibconf.h.prebuilt" "$prefix/include/pnglibconf.h"
  cp "$d/png.h" "$d/pngconf.h" "$prefix/include/"
  compile_archive "$prefix/lib/libpng.a" emcc "$CFLAGS_LIB -I$prefix/include -I$d" \
    "$d"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
}

build_freetype() {
  local d b
  d=$(source_dir freetype)
  b=$work/freetype
  rm -rf "$b"
  emcmake cmake -S "$d" -B "$b" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$CFLAGS_LIB" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DPNG_LIBRARY="$prefix/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" >/dev/null
  cmake --build "$b" -j "$jobs" >/dev/null
  cmake --install "$b" >/dev/null
}

build_harfbuzz() {
  local d
  d=$(source_dir harfbuzz)
  # One translation unit holds the whole library; no threads on the web.
  compile_archive "$prefix/lib/libharfbuzz.a" em++ \
    "$CFLAGS_LIB -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT -I$prefix/include/freetype2" \
    "$d/src/harfbuzz.cc"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$d"/src/hb.h "$d"/src/hb-*.h "$prefix/include/harfbuzz/"
}

build_libsdl2() {
  local d b
  d=$(source_dir libsdl2)
  b=$work/sdl2
  rm -rf "$b"
  mkdir -p "$b"
  (cd "$b" && emconfigure "$d/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static --disable-assembly --disable-pthreads --disable-cpuinfo \
    CFLAGS="$CFLAGS_LIB" >/dev/null && emmake make -j "$jobs" >/dev/null && emmake make install >/dev/null)
}

build_libsdl2_ttf() {
  local d
  d=$(source_dir libsdl2-ttf)
  compile_archive "$prefix/lib/libSDL2_ttf.a" emcc \
    "$CFLAGS_LIB -DTTF_USE_HARFBUZZ=1 -I$prefix/include/SDL2 -I$prefix/include/freetype2 -I$prefix/include/harfbuzz" \
    "$d/SDL_ttf.c"
  cp "$d/SDL_ttf.h" "$prefix/include/SDL2/"
}

build_libsdl2_image() {
  local d
  d=$(source_dir libsdl2-image)
  # PNG only, decoded by the bundled stb_image: every picture of the game is a PNG.
  compile_archive "$prefix/lib/libSDL2_image.a" emcc \
    "$CFLAGS_LIB -DLOAD_PNG -DUSE_STBIMAGE -I$d -I$prefix/include/SDL2" \
    "$d"/IMG*.c
  cp "$d/SDL_image.h" "$prefix/include/SDL2/"
}

build_libsdl2_mixer() {
  local d
  d=$(source_dir libsdl2-mixer)
  # WAV only: every sound of the game is a WAV.
  compile_archive "$prefix/lib/libSDL2_mixer.a" emcc \
    "$CFLAGS_LIB -DMUSIC_WAV -I$d/include -I$d/src -I$d/src/codecs -I$prefix/include/SDL2" \
    "$d"/src/*.c "$d"/src/codecs/{load_aiff,load_voc,mp3utils,music_wav}.c
  cp "$d/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

build_box2d() {
  local d
  d=$(source_dir box2d)
  mapfile -t files < <(find "$d/src" -name '*.cpp' | sort)
  compile_archive "$prefix/lib/libbox2d.a" em++ "$CFLAGS_LIB -std=c++11 -I$d/include -I$d/src" \
    "${files[@]}"
  rm -rf "$prefix/include/box2d"
  cp -r "$d/include/box2d" "$prefix/include/"
}

build_sqlite3() {
  local d b
  d=$(source_dir sqlite3)
  b=$work/sqlite3
  command -v tclsh >/dev/null || {
    local s=()
    [ "$(id -u)" -ne 0 ] && s=(sudo)
    "${s[@]}" apt-get install -y -qq tcl >&2
  }
  # The amalgamation is generated on the build machine with its own compiler.
  rm -rf "$b"
  mkdir -p "$b"
  (cd "$b" && "$d/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  compile_archive "$prefix/lib/libsqlite3.a" emcc \
    "$CFLAGS_LIB -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -I$b" \
    "$b/sqlite3.c"
  cp "$b/sqlite3.h" "$prefix/include/"
}

# In dependency order; a library is rebuilt when one below it was.
rebuilt=0
for entry in "${libraries[@]}"; do
  read -r name _ <<<"$entry"
  if [ $rebuilt -eq 1 ] || ! is_built "$name"; then
    echo "build-libs: $name ${version[$name]}" >&2
    rm -f "$prefix/stamps/$name"
    "build_${name//[-.]/_}"
    stamp_of "$name" >"$prefix/stamps/$name"
    case $name in zlib | libpng1.6 | freetype | harfbuzz | libsdl2) rebuilt=1 ;; esac
  fi
done
echo "$prefix"
