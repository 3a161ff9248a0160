#!/usr/bin/env bash
# Runs every libFuzzer target of build-san/ (made by scripts/sanitize.sh with clang present) from
# its seed corpus for a while, a few at a time. A crash, leak, timeout or sanitizer report fails
# the run; its input is kept in build-san/fuzz-findings/ and the log in build-san/fuzz-logs/.
#   scripts/fuzz.sh [seconds per target, default 30] [target names...]
#   FUZZ_JOBS=2 runs two targets at once (the default): CI's 14 targets at 30 s take 3.5 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
build=build-san
if ! ls "$build"/fuzz_* > /dev/null 2>&1; then
  echo "fuzz: no fuzz targets in $build (clang missing?); nothing to run"
  exit 0
fi
source scripts/sanitizers/env.bash
# Seeds are gathered once per build folder (fuzz/seeds.sh; delete build-san/fuzz-seeds to regather).
if [ ! -d "$build/fuzz-seeds" ]; then
  bash fuzz/seeds.sh "$(pwd)" "$(pwd)/$build"
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/fuzz_*; do
    [ -x "$t" ] && [ -f "$t" ] && targets+=("$(basename "$t" | sed 's/^fuzz_//')")
  done
fi
# A target without seeds would spend its short run guessing its format from nothing (the scene
# target did so for a while after the scenes moved into the generated content).
unseeded=()
for name in "${targets[@]}"; do
  [ -n "$(ls -A "$build/fuzz-seeds/$name" 2> /dev/null)" ] || unseeded+=("$name")
done
if [ ${#unseeded[@]} -gt 0 ]; then
  echo "fuzz: no seeds for ${unseeded[*]} (delete $build/fuzz-seeds to gather them again)"
  exit 1
fi
mkdir -p "$build/fuzz-logs" "$build/fuzz-findings" "$build/fuzz-corpus"
export QUILLMOOR_HOME="${QUILLMOOR_HOME:-$(mktemp -d)}"

run_one() {
  local name=$1
  local corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  local memory=2048 timeout=10
  # A picture of the largest size accepted (16384 x 16384) takes 1 GiB decoded, twice that while
  # stb_image converts it, and seconds to decode under the sanitizers.
  if [ "$name" = picture ]; then
    memory=4608
    timeout=60
  fi
  # A crafted Vorbis set-up header makes FFmpeg build and free large codebooks: about a second
  # under the sanitizers, over ten on a loaded machine. Longer is a real hang.
  [ "$name" = audio_sample ] && timeout=60
  # New inputs go to the working corpus; the seeds stay as gathered.
  "$build/fuzz_$name" -max_total_time="$seconds" -timeout=$timeout -rss_limit_mb=$memory -max_len=65536 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$name-" \
    "$corpus" "$build/fuzz-seeds/$name" > "$build/fuzz-logs/$name.log" 2>&1
}

failed=()
pids=()
names=()
wait_one() {
  local pid=${pids[0]} name=${names[0]}
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
  if wait "$pid"; then
    local runs reach
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz-logs/$name.log" | grep -o '[0-9]*$' || echo "?")
    # What the run reached by the end (libFuzzer's edge and feature counts), to compare runs by.
    reach=$(grep -o 'DONE *cov: [0-9]* ft: [0-9]*' "$build/fuzz-logs/$name.log" | sed 's/DONE *//' || true)
    echo "fuzz: $name clean, $runs runs in ${seconds}s${reach:+ ($reach)}"
  else
    echo "fuzz: $name FOUND A FAULT (input in $build/fuzz-findings/):"
    grep -v '^INFO\|^#' "$build/fuzz-logs/$name.log" | tail -40
    failed+=("$name")
  fi
}
for name in "${targets[@]}"; do
  [ ${#pids[@]} -ge "${FUZZ_JOBS:-2}" ] && wait_one
  run_one "$name" &
  pids+=($!)
  names+=("$name")
done
while [ ${#pids[@]} -gt 0 ]; do wait_one; done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets clean"
