#!/bin/bash
# "-lr -dl": every file loose, the developer switch on: the logo, the loading, the developer
# level list, the menu level started from it, the settings in their plain debug file, and
# SIGTERM ends the game with 0.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

{
  e2e_steps_to_level_list
  cat <<'STEPS'
# Enter starts the list's first entry, the menu level.
waitmenu Menu Level
press Return
STEPS
} | e2e_input_script
e2e_start -lr -dl -customResolution 960:540
e2e_wait_log "App - window created" 60
e2e_wait_log "App start - loadResources" 60
e2e_wait_log "App finish - loadResources" 60
e2e_wait_log "finishLoadingResource - LoadingSceneBlackToWhite" 60
# The developer level list comes first; Enter starts its first entry, the menu level.
e2e_wait_log "DebugLevelsMenuScene - shown" 60
e2e_wait_log "DebugLevelsMenuScene - start Menu Level" 30
e2e_wait_log "GameMenuLogic - the main menu is up" 60

settings="$E2E_HOME/game_settings.cp_debug"
e2e_wait_file "$settings" 10
grep -q "ObjectStates" "$settings" || e2e_fail "the debug settings file is not plain"

e2e_stop_expect_zero
echo "PASS"
