#!/bin/bash
# The save folder the campaign run leaves (build/campaign-save, written by test_campaign): a game
# played to its end. Started on it, the game opens the menu with no Continue (the last level is
# passed) and offers the hardcore game a finished game unlocks.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"
save="$(dirname "$E2E_BIN")/campaign-save"
[ -s "$save/levelsInfo.cp" ] || e2e_fail "no campaign save at $save: test_campaign runs first"
cp "$save"/* "$E2E_HOME"/

e2e_input_script <<STEPS
repeat Left every 0.5 until waitlog GameMenuLogic - the main menu is up with
STEPS

e2e_start
e2e_wait_log "GameMenuLogic - the main menu is up with" 120
log=$(e2e_log_file)
entries=$(tr '>' '\n' < "$log" | grep -o "GameMenuLogic - the main menu is up with [0-9]* entries:[A-Z_ ]*" | head -1)
case "$entries" in
  *CONTINUES*) e2e_fail "a finished game still offers Continue: $entries" ;;
esac
case "$entries" in
  *NEW_GAME_HARDCORE*CHOISE_CHAPTER*) ;;
  *) e2e_fail "a finished game's menu lacks the hardcore game or the chapters: $entries" ;;
esac
e2e_stop_expect_zero
echo "PASS"
