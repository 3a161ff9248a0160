#!/bin/bash
# In a level, Escape pauses the game over a picture of it and Escape again returns to the level:
# the developer list starts level 1 (its script level, not the physics playground), a screenshot
# of the running level, Escape, a screenshot of the pause (it must differ), Escape, and the level
# runs again.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

{
  e2e_steps_to_level_list
  cat <<STEPS
# The first row after the menu level is level 1.
press Down
waitmenu level1
press Return
waitlog LoadingScene - createSceneAndCleanUpResources - finish
waitlevel
# The opening's first moments settle on the screen.
wait 3
shot $E2E_HOME/level.ppm
press Escape
waitscene GamePauseScene
waitmenu
shot $E2E_HOME/pause.ppm
# On a loaded machine the pause can still be settling: Escape again until it closes.
repeat Escape every 1.5 until waitlog GamePauseScene - closed
STEPS
} | e2e_input_script

e2e_start -lr -dl -customResolution 960:540
e2e_wait_log "DebugLevelsMenuScene - start level1" 120
e2e_wait_log "LoadingScene - createSceneAndCleanUpResources - finish" 90
e2e_wait_log "AutomationInputScript - shot $E2E_HOME/level.ppm" 60
e2e_wait_log "GamePauseScene - shown" 30
e2e_wait_shot "$E2E_HOME/pause.ppm" 30
cmp -s "$E2E_HOME/level.ppm" "$E2E_HOME/pause.ppm" && e2e_fail "the pause looks the same as the level"

e2e_wait_log "GamePauseScene - closed" 30
grep -qF "GamePauseScene - closed, leaving" "$(e2e_log_file)" && e2e_fail "Escape left the level instead of resuming it"

e2e_stop_expect_zero
echo "PASS"
