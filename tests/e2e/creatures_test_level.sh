#!/bin/bash
# "-lr -dl" on the developers' test level: F4 takes the player beside each creature in turn (the
# headless, the dog, the armour monster, the fly monster). Each one, still until then, wakes and
# moves: the script waits (in game time, however loaded the machine) until it has moved, and the
# level's pictures before and after differ. The log shows no error and no missing part.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

{
  e2e_steps_to_test_level
  cat <<'STEPS'
waitlog TestLevelLogic - ready with the player
wait 1
shot __HOME__/before.ppm
STEPS
  for creature in Headless1 Dog1 Armor1 Flier1; do
    cat <<STEPS
logobject $creature
press F4
waitlog TestLevelLogic - the player goes beside $creature
waitmoved $creature 0.3
logobject $creature
STEPS
  done
  cat <<'STEPS'
shot __HOME__/after.ppm
STEPS
} | sed "s|__HOME__|$E2E_HOME|g" | e2e_input_script
e2e_start -lr -dl -customResolution 960:540
e2e_wait_log "DebugLevelsMenuScene - start lvlTest" 120
e2e_wait_log "TestLevelLogic - creatures: 1 headless, 1 dog, 1 armour, 1 flier" 60
e2e_wait_shot "$E2E_HOME/before.ppm" 60
e2e_wait_shot "$E2E_HOME/after.ppm" 90

python3 - "$(e2e_log_file)" "$E2E_HOME/before.ppm" "$E2E_HOME/after.ppm" <<'PY' || e2e_fail "a creature did not move"
import math, re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
failed = False
for name in ("Headless1", "Dog1", "Armor1", "Flier1"):
    found = re.findall(r"AutomationInputScript - object %s at \((-?[\d.]+), (-?[\d.]+)\)" % name, text)
    if len(found) != 2:
        print("%s: expected two positions, got %d" % (name, len(found)))
        failed = True
        continue
    (ax, ay), (bx, by) = [tuple(map(float, p)) for p in found]
    moved = math.hypot(bx - ax, by - ay)
    print("%s moved %.2f m" % (name, moved))
    failed = failed or moved < 0.2

def pixels(path):
    data = open(path, "rb").read()
    header, _, rest = data.partition(b"\n")
    size, _, rest = rest.partition(b"\n")
    _, _, body = rest.partition(b"\n")
    return body

before, after = pixels(sys.argv[2]), pixels(sys.argv[3])
changed = sum(1 for i in range(0, min(len(before), len(after)), 3 * 7) if before[i:i + 3] != after[i:i + 3])
print("pictures differ at %d sampled pixels" % changed)
sys.exit(1 if failed or changed < 50 else 0)
PY

problems=$(tr '>' '\n' < "$(e2e_log_file)" | grep -iE "error|has no |lacks |stays inert|no object " | grep -v "No error")
[ -z "$problems" ] || { echo "$problems" | head -5 >&2; e2e_fail "the log reports a problem"; }

e2e_stop_expect_zero
echo "PASS"
