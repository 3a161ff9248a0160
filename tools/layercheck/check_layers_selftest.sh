#!/usr/bin/env bash
# The checker itself, on a small tree with a map of its own: the clean tree passes, an include up
# a layer fails it, a composition root may include anything and a folder no layer lists is not
# checked.
set -u
checker="$(dirname "$0")/check_layers.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# Bottom first. "app/state" sits low although "app" sits high: the longest listed folder wins.
cat > "$tree/layers.txt" <<'EOF'
# a comment line
engine: engine
core: app/state
world: world text
level: level
app: app
roots: app/Main.cpp world/Factories.cpp
EOF
mkdir -p "$tree"/{engine/nodes,app/state,app/scenes,world/physics,text,level/logic,tools/gen}
printf '#include <vector>\n' > "$tree/engine/nodes/Node.h"
printf '#include "engine/nodes/Node.h"\n' > "$tree/app/state/Settings.h"
printf '#include "app/state/Settings.h"\n#include "world/physics/Body.h"\n' > "$tree/world/physics/World.h"
printf '#include "engine/nodes/Node.h"\n' > "$tree/world/physics/Body.h"
printf '#include "world/physics/World.h"\n' > "$tree/text/Dialog.h"
printf '#include "Dialog.h"\n#include "world/physics/World.h"\n' > "$tree/text/Dialog.cpp"
printf '#include "text/Dialog.h"\n#include "missing/NotInTree.h"\n' > "$tree/level/logic/Logic.h"
printf '#include "level/logic/Logic.h"\n#include "app/state/Settings.h"\n' > "$tree/app/scenes/Changes.h"
printf '#include "app/scenes/Changes.h"\n' > "$tree/app/Main.cpp"
printf '#include "world/physics/World.h"\n' > "$tree/world/Factories.cpp"
printf '#include "app/scenes/Changes.h"\n' > "$tree/tools/gen/Gen.cpp"

run() { python3 "$checker" "$tree" --map "$tree/layers.txt" >/dev/null; }
run || { echo "FAIL: the clean tree was reported"; python3 "$checker" "$tree" --map "$tree/layers.txt"; exit 1; }

# Appends one include to a file, expects the verdict, and puts the file back.
expect() {
  local verdict=$1 file=$2 include=$3 result=passed
  cp "$tree/$file" "$tree/$file.bak"
  printf '#include "%s"\n' "$include" >> "$tree/$file"
  run || result=failed
  mv "$tree/$file.bak" "$tree/$file"
  if [ "$result" != "$verdict" ]; then echo "FAIL: $file including $include $result"; exit 1; fi
}
# Up a layer, from each kind of place.
expect failed engine/nodes/Node.h app/state/Settings.h
expect failed app/state/Settings.h world/physics/Body.h
expect failed world/physics/Body.h level/logic/Logic.h
expect failed text/Dialog.h level/logic/Logic.h
expect failed level/logic/Logic.h app/scenes/Changes.h
# A sub-folder of a high folder listed on a low layer keeps its own layer.
expect failed app/state/Settings.h app/scenes/Changes.h
# A relative include is resolved before its layer is looked up.
expect failed world/physics/Body.h ../../level/logic/Logic.h
# Down, and sideways within a layer (two folders of one layer included each other).
expect passed level/logic/Logic.h engine/nodes/Node.h
expect passed world/physics/Body.h text/Dialog.h
# A composition root may include any layer; files under no listed folder are not checked.
expect passed world/Factories.cpp app/scenes/Changes.h
expect passed tools/gen/Gen.cpp level/logic/Logic.h
expect passed tools/gen/Gen.cpp app/Main.cpp

# The summary counts the faults per layer pair.
printf '#include "app/scenes/Changes.h"\n' >> "$tree/level/logic/Logic.h"
summary=$(python3 "$checker" "$tree" --map "$tree/layers.txt" --summary)
case "$summary" in
  *"level -> app: 1"*"1 wrong include(s) in 1 file(s)"*) ;;
  *) echo "FAIL: unexpected summary: $summary"; exit 1 ;;
esac
echo "layers self-test: passed"
