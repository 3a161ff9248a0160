#!/usr/bin/env bash
# The checker itself: a clean temporary tree passes, and each kind of wrong include fails it.
set -u
checker="$(dirname "$0")/check_layers.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{engine/nodes,platform/audio,world,levels/chapter1}
printf '#include "engine/nodes/Node.h"\n#include <vector>\n' > "$tree/engine/nodes/Sprite.h"
touch "$tree/engine/nodes/Node.h"
printf '#include "engine/nodes/Node.h"\n' > "$tree/platform/audio/Bus.h"
printf '#include "platform/audio/Bus.h"\n' > "$tree/world/Thing.h"
printf '#include "world/Thing.h"\n' > "$tree/levels/chapter1/Level1.h"
python3 "$checker" "$tree" || { echo "FAIL: clean tree reported"; exit 1; }

expect_fault() {
  local file=$1 include=$2
  cp "$tree/$file" "$tree/$file.bak"
  printf '#include "%s"\n' "$include" >> "$tree/$file"
  if python3 "$checker" "$tree"; then echo "FAIL: $file including $include passed"; exit 1; fi
  mv "$tree/$file.bak" "$tree/$file"
}
expect_fault engine/nodes/Sprite.h world/Thing.h
expect_fault engine/nodes/Sprite.h platform/audio/Bus.h
expect_fault platform/audio/Bus.h world/Thing.h
expect_fault world/Thing.h levels/chapter1/Level1.h
echo "layers self-test: passed"
