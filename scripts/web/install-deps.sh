#!/usr/bin/env bash
# Installs the Debian packages of the web build (`make web`), and with --test those of the
# browser test (`make web-test`): Chromium and npm, whose playwright-core drives it.
set -euo pipefail

packages=(
  emscripten dpkg-dev tcl gzip build-essential
  fonts-noto-core fonts-noto-color-emoji fonts-noto-cjk nlohmann-json3-dev
)
if [ "${1:-}" = "--test" ]; then packages+=(chromium nodejs); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm comes with NodeSource's nodejs; Debian's own nodejs needs its npm package beside it.
if [ "${1:-}" = "--test" ] && ! command -v npm >/dev/null; then missing+=(npm); fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
