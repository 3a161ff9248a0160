#!/usr/bin/env bash
# Builds Quillmoor and starts it on its bundled content. Arguments go to the game (e.g. -lr, -dl, -hd).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh -DQUILLMOOR_BUILD_TESTS=OFF -DQUILLMOOR_BUILD_BENCH=OFF
exec ./build/Quillmoor "$@"
