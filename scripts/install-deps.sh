#!/usr/bin/env bash
# Installs the Debian packages Pondra builds and runs with, and any named as arguments, only
# those missing. --fuzz adds clang, whose libFuzzer and sanitizers the fuzz targets need
# (make fuzz; CI asks for it, a player's machine never needs it).
set -euo pipefail

extra=()
for a in "$@"; do
  if [ "$a" = "--fuzz" ]; then extra+=(clang); else extra+=("$a"); fi
done
set -- ${extra[@]+"${extra[@]}"}

packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libnotify-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-color-emoji fonts-noto-cjk
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
