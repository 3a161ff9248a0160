#!/usr/bin/env bash
# Builds Quillmoor with its tests and runs every test: headless ones and, under a virtual X server
# with Mesa, the ones labelled "gl" that open a window and read pixels back. Cold on two cores the
# build takes about 9 minutes and the tests about 11 (README, "CI time").
#   scripts/test.sh               the tests (build/)
#   scripts/test.sh --sanitize    the same tests under AddressSanitizer, LeakSanitizer and
#                                 UndefinedBehaviorSanitizer (build-san/, scripts/sanitize.sh)
#   scripts/test.sh --fuzz [S]    each fuzz target S seconds (default 30) from its seeds
#                                 (after --sanitize has built them; scripts/fuzz.sh)
#   scripts/test.sh --sanitize --fuzz [S]   both, one after the other (what CI runs after the tests)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  --sanitize)
    shift
    if [ "${1:-}" = "--fuzz" ]; then
      shift
      bash scripts/sanitize.sh
      exec bash scripts/fuzz.sh "$@"
    fi
    exec bash scripts/sanitize.sh "$@" ;;
  --fuzz) shift; exec bash scripts/fuzz.sh "$@" ;;
esac
# QUILLMOOR_EXTRA_SEEDS="2;3" also plays the recordings and the whole game on those seeds (label
# seeds, cmake/Tests.cmake); set but empty, none; unset, what build/ was configured with.
seeds=()
[ -n "${QUILLMOOR_EXTRA_SEEDS+set}" ] && seeds=("-DQUILLMOOR_EXTRA_SEEDS=$QUILLMOOR_EXTRA_SEEDS")
bash scripts/build.sh -DQUILLMOOR_BUILD_TESTS=ON "${seeds[@]}"
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
export QUILLMOOR_HOME="${QUILLMOOR_HOME:-$(mktemp -d)}"
jobs=$(nproc 2>/dev/null || echo 2)
cd build
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --timeout 600 -j "$jobs"
