#!/usr/bin/env bash
# Installs the Debian packages of the web build (`make web`), and with --test those of the
# browser test (`make web-test`): Chromium and Node.js, whose npm brings playwright-core.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(emscripten dpkg-dev tcl gzip)
if [ "${1:-}" = "--test" ]; then
  packages+=(chromium nodejs)
  # NodeSource's nodejs carries npm; Debian's own needs its npm package beside it.
  command -v npm >/dev/null || packages+=(npm)
fi
exec "$here/../install-deps.sh" "${packages[@]}"
