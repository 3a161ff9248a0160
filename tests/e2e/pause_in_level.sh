#!/bin/bash
# In a level, Escape pauses the game over a picture of it and Escape again returns to the level:
# the developer list starts level 1 (its script level, not the physics playground), a screenshot
# of the running level, Escape, a screenshot of the pause (it must differ), Escape, and the level
# runs again.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

commands="$E2E_HOME/commands.txt"
export QUILLMOOR_COMMANDS="$commands"
# Writes one batch of commands for the game to pick up, whole.
send() {
  printf '%s\n' "$@" > "$commands.tmp"
  mv "$commands.tmp" "$commands"
}

e2e_start -lr -dl -customResolution 960:540
# The logo waits for a key; Left is one the developer list ignores.
for _ in $(seq 1 90); do
  grep -qF "DebugLevelsMenuScene - shown" "$(e2e_log_file)" 2>/dev/null && break
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended before the developer list"
  [ -f "$commands" ] || send "key Left"
  sleep 1
done
e2e_wait_log "DebugLevelsMenuScene - shown" 10
sleep 0.5
# The first row after the menu level is level 1.
send "key Down" "key Enter"
e2e_wait_log "DebugLevelsMenuScene - start level1" 30
e2e_wait_log "LoadingScene - createSceneAndCleanUpResources - finish" 90
sleep 3

send "shot $E2E_HOME/level.ppm"
e2e_wait_log "Automation - done shot $E2E_HOME/level.ppm" 20

send "key Escape"
e2e_wait_log "GamePauseScene - shown" 20
sleep 1
send "shot $E2E_HOME/pause.ppm"
e2e_wait_log "Automation - done shot $E2E_HOME/pause.ppm" 20
e2e_check_screenshot "$E2E_HOME/pause.ppm"
cmp -s "$E2E_HOME/level.ppm" "$E2E_HOME/pause.ppm" && e2e_fail "the pause looks the same as the level"

send "key Escape"
e2e_wait_log "GamePauseScene - closed" 20
grep -qF "GamePauseScene - closed, leaving" "$(e2e_log_file)" && e2e_fail "Escape left the level instead of resuming it"

e2e_stop_expect_zero
echo "PASS"
