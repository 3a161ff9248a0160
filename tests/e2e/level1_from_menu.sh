#!/bin/bash
# A fresh save folder, archives: a key at the logo, Enter on "New game" in the menu, level 1
# opens (black, the horn, the first dialog, the hero stands up), a screenshot of its planet with
# the player, Escape pauses, the pause menu's Exit returns to the main menu. The keys come from a
# recorded input script; the screenshot from the commands file.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

commands="$E2E_HOME/commands.txt"
export QUILLMOOR_COMMANDS="$commands"
send() {
  printf '%s\n' "$@" > "$commands.tmp"
  mv "$commands.tmp" "$commands"
}

script="$E2E_HOME/input.txt"
cat > "$script" <<'KEYS'
# the logo, the menu's New game and the opening's dialog are pressed from outside (below), as
# often as it takes on a busy machine; this script takes over at the pause
# the opening's dialog is moved on from outside (below) until the hero stands up
waitlog Automation - done shot
keydown Escape
keyup Escape
waitlog GamePauseScene - shown
wait 2
# the pause menu starts on Continue; Exit is two to the left
keydown Left
keyup Left
wait 1
keydown Left
keyup Left
wait 1
keydown Return
keyup Return
KEYS
export QUILLMOOR_INPUT_SCRIPT="$script"

e2e_start
# The logo waits for a key; Left is one the menu's New game does not mind.
for _ in $(seq 1 90); do
  grep -qF "GameMenuLogic - the main menu is up" "$(e2e_log_file)" 2>/dev/null && break
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended before the menu"
  [ -f "$commands" ] || send "key Left"
  sleep 1
done
e2e_wait_log "GameMenuLogic - the main menu is up" 10
# Enter on "New game", the first entry without progress; the menu hears keys once its planet has
# come in, which takes a while on a busy machine.
for _ in $(seq 1 12); do
  sleep 3
  grep -qF "Loading from - level_data/acts.json to - level_data/lvl1.json" "$(e2e_log_file)" && break
  send "key Enter"
done
e2e_wait_log "Loading from - level_data/acts.json to - level_data/lvl1.json" 10
e2e_wait_log "Level1Logic - set up, the opening runs" 90
# The first dialog comes after 11 s of the level; Space moves it on, a text at a time.
for _ in $(seq 1 120); do
  grep -qF "Level1Logic - the hero is up" "$(e2e_log_file)" && break
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended in the opening"
  [ -f "$commands" ] || send "key Space"
  sleep 1.5
done
e2e_wait_log "Level1Logic - the hero is up" 10
sleep 2
send "shot $E2E_HOME/level1.ppm"
e2e_wait_log "Automation - done shot $E2E_HOME/level1.ppm" 20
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
