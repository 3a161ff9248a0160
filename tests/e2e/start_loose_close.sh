#!/bin/bash
# "-lr": every file loose. The logo shows, a key press leads through the loading scene to the
# main menu, and closing the window ends the game with 0.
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
waitmenu
close
STEPS
e2e_start -lr
e2e_wait_log "App - window created" 60
e2e_wait_shot "$E2E_HOME/logo.ppm" 30
e2e_wait_log "App finish - loadResources" 60
e2e_wait_log "GameMenuLogic - the main menu is up" 120
grep -qF "Resource loading error" "$(e2e_log_file)" && e2e_fail "archives were mounted under -lr"

rc=0
wait "$E2E_PID" || rc=$?
E2E_PID=
[ "$rc" -eq 0 ] || e2e_fail "the game exited with $rc after its window was closed"
echo "PASS"
