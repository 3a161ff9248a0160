# Shared helpers of the end-to-end scripts (sourced, not run on its own).
# Each script gets the game's binary as $1 and runs under a virtual X display.

set -u

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_HOME:-}" ] && [ -f "$(e2e_log_file)" ]; then
    echo "--- game log ---" >&2
    tr '>' '\n' < "$(e2e_log_file)" | tail -40 >&2
  fi
  if [ -n "${E2E_OUT:-}" ] && [ -f "$E2E_OUT" ]; then
    echo "--- game output ---" >&2
    tail -20 "$E2E_OUT" >&2
  fi
  [ -n "${E2E_PID:-}" ] && kill -KILL "$E2E_PID" 2>/dev/null
  exit 1
}

# Re-runs the calling script under xvfb-run when there is no display yet.
e2e_need_display() {
  if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
  fi
}

# A fresh writable folder and runtime folder (the single-instance lock lives there).
e2e_setup() {
  E2E_BIN=$(readlink -f "$1")
  [ -x "$E2E_BIN" ] || e2e_fail "no game binary at $1"
  E2E_HOME=$(mktemp -d)
  export QUILLMOOR_HOME="$E2E_HOME"
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export SDL_AUDIODRIVER=dummy
  E2E_OUT="$E2E_HOME/game.out"
  E2E_FOLDERS="${E2E_FOLDERS:-} $E2E_HOME $XDG_RUNTIME_DIR"
  trap e2e_cleanup EXIT
}

# On the way out, pass or fail: no game left running, no folders left behind.
e2e_cleanup() {
  [ -n "${E2E_PID:-}" ] && kill -KILL "$E2E_PID" 2>/dev/null
  local folder
  for folder in ${E2E_FOLDERS:-}; do
    rm -rf "$folder"
  done
}

# Starts the game in the background with the given switches (and the input script, when written).
e2e_start() {
  if [ -s "$E2E_HOME/input.txt" ]; then
    export QUILLMOOR_INPUT_SCRIPT="$E2E_HOME/input.txt"
  fi
  "$E2E_BIN" "$@" > "$E2E_OUT" 2>&1 &
  E2E_PID=$!
}

# The log file: under "-dl" every state file, the log's too, gets the "_debug" ending.
e2e_log_file() {
  if [ -f "$E2E_HOME/log.qlxLog_debug" ]; then
    echo "$E2E_HOME/log.qlxLog_debug"
  else
    echo "$E2E_HOME/log.qlxLog"
  fi
}

# Waits (up to $2 seconds) until the log holds the text $1.
e2e_wait_log() {
  local text=$1 limit=${2:-60} waited=0
  while [ "$waited" -lt $((limit * 10)) ]; do
    if grep -qF -- "$text" "$(e2e_log_file)" 2>/dev/null; then
      return 0
    fi
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended while waiting for \"$text\""
    e2e_script_went_through
    sleep 0.1
    waited=$((waited + 1))
  done
  e2e_fail "no \"$text\" in the log after ${limit}s"
}

# Waits (up to $1 seconds) for a file to exist.
e2e_wait_file() {
  local path=$1 limit=${2:-30} waited=0
  while [ ! -s "$path" ] && [ "$waited" -lt $((limit * 10)) ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  [ -s "$path" ] || e2e_fail "no file $path after ${limit}s"
}

# The picture must show something: not one colour all over.
e2e_check_screenshot() {
  python3 - "$1" <<'PY' || e2e_fail "screenshot $1 is blank or unreadable"
import sys
data = open(sys.argv[1], 'rb').read()
header, _, rest = data.partition(b'\n')
size, _, rest = rest.partition(b'\n')
_, _, pixels = rest.partition(b'\n')
w, h = map(int, size.split())
assert header == b'P6' and len(pixels) == w * h * 3
colours = {pixels[i:i + 3] for i in range(0, len(pixels), 3 * 53)}
sys.exit(0 if len(colours) > 4 else 1)
PY
}

# Sends SIGTERM and expects a clean exit with 0.
e2e_stop_expect_zero() {
  kill -TERM "$E2E_PID"
  local rc=0
  wait "$E2E_PID" || rc=$?
  E2E_PID=
  [ "$rc" -eq 0 ] || e2e_fail "the game exited with $rc after SIGTERM"
}

# Input steps (QUILLMOOR_INPUT_SCRIPT, the one automation hook) that wait on what the game shows,
# never on fixed times: each key goes in once the menu takes it.

# Writes the steps read from standard input into the script file the next e2e_start hands to the
# game (it may run in a pipeline's subshell, so it sets no variable).
e2e_input_script() {
  cat > "$E2E_HOME/input.txt"
}

# Steps from the logo to the developers' level list with its menu taking keys ("-lr -dl").
e2e_steps_to_level_list() {
  cat <<'STEPS'
# Any key moves the logo on; the level list ignores Left.
repeat Left every 0.5 until waitscene DebugLevelsMenuScene
waitmenu 0
STEPS
}

# Steps from the logo through the developers' level list into lvlTest, ending when the level is
# up ("-lr -dl"). Callers append their own steps.
e2e_steps_to_test_level() {
  e2e_steps_to_level_list
  cat <<'STEPS'
# lvlTest comes last but one, before "Exit": two steps up from the first entry.
press Up
waitmenu Exit
press Up
waitmenu lvlTest
press Return
waitlevel
STEPS
}

# Waits until the input script has written the screenshot and checks it shows something.
e2e_wait_shot() {
  e2e_wait_log "AutomationInputScript - shot $1" "${2:-60}"
  e2e_check_screenshot "$1"
}

# Fails when the input script gave up waiting on something.
e2e_script_went_through() {
  if grep -qF "AutomationInputScript - gave up" "$(e2e_log_file)" 2>/dev/null; then
    e2e_fail "the input script gave up: $(tr '>' '\n' < "$(e2e_log_file)" | grep -F 'gave up' | head -1)"
  fi
}
