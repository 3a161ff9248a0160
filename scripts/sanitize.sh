#!/usr/bin/env bash
# The sanitizer pass: builds the game and its tests with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer into build-san/ and runs the headless and GL tests there. With clang
# present the same build also holds the libFuzzer targets (scripts/fuzz.sh runs them).
# The sources compile in unity batches, as in the plain build, and each but the first of a batch
# (which sees nothing of its batch-mates) also on its own, syntax only, reading only the standard
# library and GoogleTest from a precompiled header (cmake/Unity.cmake's include check), so that a
# batch never hides a missing include of ours; the programs link from the batches. The precompiled
# header halves the check: those headers are nine tenths of what a file reads (README, "CI time").
# Any report fails the run. Leaks of system libraries only are suppressed (scripts/sanitizers/).
#   scripts/sanitize.sh [--build-only] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/install-deps.sh
# Paths relative to the checkout, so that clones and worktrees share one compiler cache.
export CCACHE_BASEDIR="$(pwd)" CCACHE_NOHASHDIR=1
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi

fuzz=OFF
if command -v clang > /dev/null 2>&1 && command -v clang++ > /dev/null 2>&1; then
  export CC=clang CXX=clang++
  fuzz=ON
fi
jobs=$(nproc 2>/dev/null || echo 2)
# The generated content does not depend on the compiler: with a plain build at hand (scripts/test.sh
# made one), bring its content up to date and read it from there rather than building the
# generators under the sanitizers and running them again.
content_from=""
if [ -f build/build.ninja ] && cmake --build build --target quillmoor_content -j "$jobs" > /dev/null; then
  content_from="$root/build"
fi
# -O1 and line tables: the usual trade between speed and readable reports. A warning fails this
# build as it fails the plain one: clang sees a few that gcc does not.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
  -DQUILLMOOR_BUILD_TESTS=ON -DQUILLMOOR_BUILD_BENCH=OFF -DQUILLMOOR_SANITIZE=ON -DQUILLMOOR_FUZZ=$fuzz \
  -DQUILLMOOR_WERROR=ON \
  -DQUILLMOOR_UNITY=ON -DQUILLMOOR_INCLUDE_CHECK=ON -DQUILLMOOR_PCH=OFF "-DQUILLMOOR_CONTENT_FROM=$content_from"
source scripts/sanitizers/env.bash
cmake --build build-san -j "$jobs"
[ "$build_only" = 1 ] && exit 0

export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
export QUILLMOOR_HOME="${QUILLMOOR_HOME:-$(mktemp -d)}"
cd build-san
# A sanitized game runs several times slower, and on a loaded machine an end-to-end script's
# timing can miss a key; such a test gets one more try. A sanitizer report does not hang on timing
# and fails the retry as well.
# The naive walker's five-minute walks and the coverage test over the play-through reports stay
# out: the walks, several times slower here, meet no code the play-throughs do not, and the
# coverage test judges reports, not memory. So do the play-throughs on other seeds (label seeds,
# when configured): what they prove, that the recordings hold on other draws, the plain pass
# shows, and here they would add a third to the tests' time.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --timeout 900 -j "$jobs" \
  --repeat until-pass:2 -LE '^(walker|coverage|seeds)$' "$@"
