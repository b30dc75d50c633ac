#!/usr/bin/env bash
# `make web-test`: installs playwright-core from the lock file (no browser download: it drives
# Debian's Chromium) and plays the page in build-web/. Screenshots go to docs/web/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
if [ ! -d node_modules/playwright-core ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
exec node web_test.mjs "$here/../../build-web" "$here/../../docs/web"
