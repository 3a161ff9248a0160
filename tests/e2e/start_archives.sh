#!/bin/bash
# The default start: archives, the logo, background loading, a key press, the main menu,
# a second copy refused, the settings file enciphered, SIGTERM ends it cleanly.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

e2e_input_script <<STEPS
waitscene LogoScene
# The logo has faded in.
wait 1.5
shot $E2E_HOME/logo.ppm
# The logo waits for a key once the game has loaded.
repeat Left every 0.5 until waitlog GameMenuLogic - the main menu is up
STEPS
e2e_start
e2e_wait_log "App - window created" 60
e2e_wait_shot "$E2E_HOME/logo.ppm" 30

# A second copy finds the lock, raises the first one's window and leaves with -1.
second=0
"$E2E_BIN" > "$E2E_HOME/second.out" 2>&1 || second=$?
[ "$second" -eq 255 ] || e2e_fail "the second copy exited with $second, not 255"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the first copy did not survive the second"

e2e_wait_log "App start - loadResources" 60
e2e_wait_log "App finish - loadResources" 60
e2e_wait_log "loadScene - LoadingSceneBlackToWhite" 60
e2e_wait_log "GameMenuLogic - the main menu is up" 120

# The settings are saved on leaving the logo, enciphered.
settings="$E2E_HOME/game_settings.cp"
e2e_wait_file "$settings" 10
if head -c 200 "$settings" | grep -q "ObjectStates"; then
  e2e_fail "the settings file is written plain without -dl"
fi
[ ! -e "${settings}_debug" ] || e2e_fail "a debug settings file appeared without -dl"

e2e_stop_expect_zero
echo "PASS"
