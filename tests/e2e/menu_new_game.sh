#!/bin/bash
# A fresh save folder, archives: a key at the logo, the menu planet shows (its green planet
# and trees, not the plain backdrop of a stand-in), Enter on "New game" (the first entry
# without progress) starts level 1 through a loading scene.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

e2e_input_script <<STEPS
# The logo waits for a key; Left is one the menu's New game does not mind.
repeat Left every 0.5 until waitlog GameMenuLogic - the main menu is up with 6 entries
waitmenu
# The planet and its trees fade in.
wait 2
shot $E2E_HOME/menu.ppm
press Return
STEPS

e2e_start
e2e_wait_log "App finish - loadResources" 60
e2e_wait_log "GameMenuLogic - the main menu is up with 6 entries" 120
e2e_wait_log "AutomationInputScript - shot $E2E_HOME/menu.ppm" 60
e2e_check_screenshot "$E2E_HOME/menu.ppm"
python3 - "$E2E_HOME/menu.ppm" <<'PY' || e2e_fail "the menu screenshot shows no planet"
import sys
data = open(sys.argv[1], 'rb').read()
header, _, rest = data.partition(b'\n')
size, _, rest = rest.partition(b'\n')
_, _, pixels = rest.partition(b'\n')
green = sum(1 for i in range(0, len(pixels) - 2, 3 * 7)
            if pixels[i + 1] > pixels[i] + 30 and pixels[i + 1] > pixels[i + 2] + 30)
sys.exit(0 if green > 200 else 1)
PY
e2e_wait_log "GameMenuLogic - start level1" 30
e2e_wait_log "Loading from - level_data/acts.json to - level_data/lvl1.json" 30
log=$(e2e_log_file)
tr '>' '\n' < "$log" | sed -n '/Loading from - level_data\/acts.json/,$p' | grep -q "LoadingScene - init" \
  || e2e_fail "no loading scene after the switch to level 1"

e2e_stop_expect_zero
echo "PASS"
