#!/bin/bash
# "-lr -dl" on the developers' test level: F1 opens the debug menu and the objects window, which
# lists the level's objects; a box pressed and dragged with the left mouse button follows the
# pointer and stays where it was dropped.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

{
  e2e_steps_to_test_level
  cat <<'STEPS'
waitlog TestLevelLogic - ready with the player
press F1
waitlog Objects Window -
# The drag itself takes its time: the box follows the pointer from frame to frame.
wait 0.5
mousedown object box2 0 0
wait 0.3
mousemove from 0 -40
wait 0.2
mousemove from 0 -80
wait 0.2
mousemove from 0 -120
wait 0.6
mouseup from 0 -120
STEPS
} | e2e_input_script
e2e_start -lr -dl -customResolution 960:540
e2e_wait_log "DebugLevelsMenuScene - shown" 90
e2e_wait_log "DebugLevelsMenuScene - start lvlTest" 30
e2e_wait_log "Objects Window - " 60
grep -qF "DraggableBox(2)" "$(e2e_log_file)" || e2e_fail "the objects window does not list the boxes"
e2e_wait_log "DebugLayer - released" 30

# The box was picked at one place and let go somewhere else.
python3 - "$(e2e_log_file)" <<'PY' || e2e_fail "the dragged box did not move"
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
picked = re.search(r"DebugLayer - picked DraggableBox \S* at \((-?[\d.]+), (-?[\d.]+)\)", text)
released = re.search(r"DebugLayer - released DraggableBox \S* at \((-?[\d.]+), (-?[\d.]+)\)", text)
assert picked and released, "no pick or release line"
a = tuple(map(float, picked.groups()))
b = tuple(map(float, released.groups()))
moved = ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5
print("box moved %.3f m" % moved)
sys.exit(0 if moved > 0.5 else 1)
PY

e2e_stop_expect_zero
echo "PASS"
