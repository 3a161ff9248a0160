#!/usr/bin/env bash
# Configures and builds Quillmoor into build/ (installs missing Debian packages first).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Paths relative to the checkout, so that clones and worktrees share one compiler cache.
export CCACHE_BASEDIR="$(pwd)" CCACHE_NOHASHDIR=1
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_WERROR=ON "$@"
cmake --build build -j "$jobs"
