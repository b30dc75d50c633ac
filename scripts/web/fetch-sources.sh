#!/usr/bin/env bash
# Fetches the Debian source package of each library the web build needs into <dir>, with a
# deb-src entry that mirrors the machine's own archive lines, added for the download only.
# Usage: fetch-sources.sh <dir> <source>=<version>...
set -euo pipefail
dest=$1
shift
mkdir -p "$dest"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if ! command -v dpkg-source >/dev/null; then
  "${sudo_cmd[@]}" apt-get install -y -qq dpkg-dev
fi

entry=/etc/apt/sources.list.d/pondra-web-src.sources
cleanup() {
  if [ -e "$entry" ]; then
    "${sudo_cmd[@]}" rm -f "$entry"
    "${sudo_cmd[@]}" apt-get update -qq || true
  fi
}
trap cleanup EXIT

# The same archives and suites as the binary packages come from, as source lines.
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && [ "$f" != "$entry" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && !/deb-src/ && !/Enabled: *no/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n 's/^deb \(\[[^]]*\] \)\?\(.*\)$/# from '"${f//\//\\/}"'\nTypes: deb-src\nURIs: URI_\2/p' "$f" |
      awk '/^URIs: URI_/ { split(substr($0, 11), w, " "); print "URIs: " w[1]; print "Suites: " w[2];
                           c = ""; for (i = 3; i in w; i++) c = c " " w[i]; print "Components:" c; print ""; next }
           { print }'
  done
} | "${sudo_cmd[@]}" tee "$entry" >/dev/null
"${sudo_cmd[@]}" apt-get update -qq

cd "$dest"
for wanted in "$@"; do
  name=${wanted%%=*}
  version=${wanted#*=}
  upstream=${version#*:}
  upstream=${upstream%-*}
  if ls -d "$name-${upstream%%+*}"* >/dev/null 2>&1; then continue; fi
  echo "fetching the source of $name $version"
  apt-get source -qq "$wanted" >/dev/null
done
