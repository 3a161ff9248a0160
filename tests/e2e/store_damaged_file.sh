#!/bin/bash
# A damaged store file (achievements and statistics) at start: the game still comes up to the
# menu, logs the damage and keeps the damaged file beside where the new one goes, untouched.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

damaged='{ "achievements": { "LVL1_ROSE": tr'
printf '%s' "$damaged" > "$E2E_HOME/store_stats.json"

e2e_input_script <<STEPS
repeat Left every 0.5 until waitlog GameMenuLogic - the main menu is up
waitmenu
close
STEPS
e2e_start -lr
e2e_wait_log "GameMenuLogic - the main menu is up" 120
grep -qF "store file $E2E_HOME/store_stats.json is damaged" "$(e2e_log_file)" \
  || e2e_fail "the damaged store file was not logged"
[ "$(cat "$E2E_HOME/store_stats.json.damaged" 2>/dev/null)" = "$damaged" ] \
  || e2e_fail "the damaged store file was not kept aside whole"

rc=0
wait "$E2E_PID" || rc=$?
E2E_PID=
[ "$rc" -eq 0 ] || e2e_fail "the game exited with $rc after its window was closed"
[ "$(cat "$E2E_HOME/store_stats.json.damaged")" = "$damaged" ] || e2e_fail "the damaged copy was written over"
echo "PASS"
