#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (preset "fuzz", build-fuzz/) and runs
# each for FUZZ_SECONDS (default 60), one after another, or those named as arguments
# ("replay", "scene_template" ...). Inputs found go to build-fuzz/corpus/<target>; the
# committed seeds (tests/fuzz/corpus/<target>) and, where the target reads authored files,
# the shipped content seed it. Fails on a crash, a leak or a timeout and prints the input
# that did it and the command that replays it. FUZZ_JOBS (default 6) builds.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-6}
all=(scene_template replay text_table remote_settings skeleton store_values purchase_ledger
     level_catalogue)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (scripts/install-deps.sh --fuzz installs it)" >&2
  exit 2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

# The authored files a target starts from, beside its committed seeds.
content_seeds() {
  case "$1" in
    scene_template) echo content/levels/VizirIrav content/levels/emoji content/levels/question \
                         content/scenes content/prefabs ;;
    replay) echo content/solutions/VizirIrav content/solutions/emoji content/solutions/question ;;
    text_table) echo content/i18n ;;
    skeleton) echo content/characters ;;
  esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# The targets that read files (the store, characters, catalogues) write them in memory.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
failed=()
summary=()
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  crashes=build-fuzz/crashes/$t
  mkdir -p "$work" "$crashes"
  seeds=(tests/fuzz/corpus/$t)
  for d in $(content_seeds "$t"); do [ -d "$d" ] && seeds+=("$d"); done
  dict=()
  [ -f tests/fuzz/dict/$t.dict ] && dict=(-dict=tests/fuzz/dict/$t.dict)
  log=build-fuzz/fuzz-$t.log
  echo "fuzz: $t for ${seconds}s"
  status=0
  build-fuzz/fuzz/fuzz_$t "$work" "${seeds[@]}" ${dict[@]+"${dict[@]}"} \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$crashes/" -print_final_stats=1 >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("$t: ${runs:-?} executions in ${seconds}s")
  if [ "$status" -ne 0 ]; then
    failed+=("$t")
    echo "fuzz: $t FAILED (exit $status); the end of its log ($log):" >&2
    grep -v '^#[0-9]' "$log" | tail -40 >&2
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    if [ -n "$artifact" ] && [ -f "$artifact" ]; then
      echo "fuzz: the input ($artifact, $(wc -c <"$artifact") bytes), as hex:" >&2
      head -c 4096 "$artifact" | od -An -tx1 | head -64 >&2
      echo "fuzz: replay it with: build-fuzz/fuzz/fuzz_$t $artifact" >&2
    fi
  fi
done
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
