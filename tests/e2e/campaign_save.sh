#!/bin/bash
# The save folder the campaign run leaves (build/campaign-save, written by test_campaign): the
# game started on it opens the menu, and its first entry, Continue, starts the last level (the
# ending leads to the credits, not on through the table, so that row stays unpassed).
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"
save="$(dirname "$E2E_BIN")/campaign-save"
[ -s "$save/levelsInfo.cp" ] || e2e_fail "no campaign save at $save: test_campaign runs first"
cp "$save"/* "$E2E_HOME"/

e2e_input_script <<STEPS
repeat Left every 0.5 until waitlog GameMenuLogic - the main menu is up with
waitmenu
press Return
STEPS

e2e_start
e2e_wait_log "GameMenuLogic - the main menu is up with" 120
e2e_wait_log "GameMenuLogic - start" 60
log=$(e2e_log_file)
started=$(tr '>' '\n' < "$log" | grep -o "GameMenuLogic - start [A-Za-z0-9 ]*" | head -1)
[ "$started" = "GameMenuLogic - start level25" ] || e2e_fail "Continue started \"$started\", not level 25"
e2e_stop_expect_zero
echo "PASS"
