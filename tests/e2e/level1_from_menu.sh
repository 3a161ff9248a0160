#!/bin/bash
# A fresh save folder, archives: a key at the logo, Enter on "New game" in the menu, level 1
# opens (black, the horn, the first dialog, the hero stands up), a screenshot of its planet with
# the player, Escape pauses, the pause menu's Exit returns to the main menu. Keys and
# screenshot come from the input script.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

# The script waits on what the game shows before each key, so a busy machine only makes it slower.
e2e_input_script <<STEPS
# The logo waits for a key; Left is one the menu's New game does not mind.
repeat Left every 1 until waitlog GameMenuLogic - the main menu is up
# New game is the first entry without progress; the menu takes keys once its planet has come in.
waitmenu
press Return
waitlog Level1Logic - set up, the opening runs
# The first dialog comes after 11 s of the level; Space moves it on, a text at a time.
repeat Space every 1.5 until waitlog Level1Logic - the hero is up
# The camera comes to rest on the hero.
wait 2
shot $E2E_HOME/level1.ppm
press Escape
waitscene GamePauseScene
# The pause menu starts on Continue; Exit is the first choice, two to the left.
waitmenu 2
press Left
waitmenu 1
press Left
waitmenu 0
press Return
STEPS

e2e_start
e2e_wait_log "GameMenuLogic - the main menu is up" 120
e2e_wait_log "Loading from - level_data/acts.json to - level_data/lvl1.json" 60
e2e_wait_log "Level1Logic - set up, the opening runs" 90
e2e_wait_log "Level1Logic - the hero is up" 240
e2e_wait_log "AutomationInputScript - shot $E2E_HOME/level1.ppm" 30
e2e_check_screenshot "$E2E_HOME/level1.ppm"
# The planet fills the lower part of the picture with its ground; the player stands on it.
python3 - "$E2E_HOME/level1.ppm" <<'PY' || e2e_fail "the level 1 screenshot shows no planet"
import sys
data = open(sys.argv[1], 'rb').read()
header, _, rest = data.partition(b'\n')
size, _, rest = rest.partition(b'\n')
_, _, pixels = rest.partition(b'\n')
w, h = map(int, size.split())
lower = pixels[w * 3 * (h * 2 // 3):]
lit = sum(1 for i in range(0, len(lower) - 2, 3 * 7) if max(lower[i:i + 3]) > 40)
sys.exit(0 if lit > 200 else 1)
PY

e2e_wait_log "GamePauseScene - shown" 30
e2e_wait_log "GamePauseScene - closed, leaving the level" 30
# Back in the menu: its set-up line comes a second time.
for _ in $(seq 1 600); do
  [ "$(tr '>' '\n' < "$(e2e_log_file)" | grep -cF "GameMenuLogic - the main menu is up")" -ge 2 ] && break
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended before the menu came back"
  sleep 0.1
done
[ "$(tr '>' '\n' < "$(e2e_log_file)" | grep -cF "GameMenuLogic - the main menu is up")" -ge 2 ] \
  || e2e_fail "Exit did not return to the main menu"

e2e_stop_expect_zero
echo "PASS"
