#!/bin/bash
# "-lr -dl" on the developers' test level: the box ahead of the player is pushed along the planet
# while the right key walks the player into it (its position changes, and it stays on the ground).
# The input script reaches the level, logs where the box is and holds the right key until the box
# has gone a metre. Its waits count the level's own time, so a loaded machine only makes it slower.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

{
  e2e_steps_to_test_level
  cat <<'STEPS'
waitlog TestLevelLogic - ready with the player
# The box and the player settle on the planet (2 s of the level's time).
wait 2
waitstate Player 18
logobject pushBox
logobject Player
keydown Right
waitmoved pushBox 1
keyup Right
# The box comes to rest where the push left it.
wait 3
logobject pushBox
logobject Player
mark looked again
STEPS
} | e2e_input_script
e2e_start -lr -dl -customResolution 960:540
e2e_wait_log "DebugLevelsMenuScene - shown" 90
e2e_wait_log "DebugLevelsMenuScene - start lvlTest" 30
e2e_wait_log "AutomationInputScript - object Player" 60
e2e_wait_log "AutomationInputScript - mark looked again" 240

python3 - "$(e2e_log_file)" <<'PY' || e2e_fail "the box was not pushed along the planet"
import math, re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
found = re.findall(r"AutomationInputScript - object pushBox at \((-?[\d.]+), (-?[\d.]+)\)", text)
assert len(found) == 2, "expected two positions of the box, got %d" % len(found)
(ax, ay), (bx, by) = [tuple(map(float, p)) for p in found]
moved = math.hypot(bx - ax, by - ay)
# The planet's centre is the origin; the box rests on it, its crate's centre 0.6 m up.
height = math.hypot(bx, by) - 12.0
states = re.findall(r"AutomationInputScript - object Player at \([^)]*\) state (\d+)", text)
print("box moved %.3f m, its centre %.2f m above the ground; player states %s" % (moved, height, states))
sys.exit(0 if moved > 0.5 and 0.4 < height < 0.9 else 1)
PY

problems=$(tr '>' '\n' < "$(e2e_log_file)" | grep -iE "error|pushBox lacks|stays inert" | grep -v "No error")
[ -z "$problems" ] || { echo "$problems" | head -5 >&2; e2e_fail "the log reports a problem"; }

e2e_stop_expect_zero
echo "PASS"
