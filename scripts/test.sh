#!/usr/bin/env bash
# Builds Quillmoor with its tests and runs every test: headless ones and, under a virtual X server
# with Mesa, the ones labelled "gl" that open a window and read pixels back.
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
bash scripts/build.sh -DQUILLMOOR_BUILD_TESTS=ON
export SDL_AUDIODRIVER=dummy
export LIBGL_ALWAYS_SOFTWARE=1
export QUILLMOOR_HOME="${QUILLMOOR_HOME:-$(mktemp -d)}"
jobs=$(nproc 2>/dev/null || echo 2)
cd build
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --timeout 600 -j "$jobs"
