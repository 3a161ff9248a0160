#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb picks a free display), so that window tests
# and end-to-end scripts, which read pixels and send keys, can run side by side without seeing each
# other's windows.
#   tests/support/with_display.sh <command> [arguments...]
set -u
if ! command -v Xvfb > /dev/null 2>&1; then
  echo "with_display: Xvfb is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$dir/display" > "$dir/xvfb.log" 2>&1 &
server=$!
stop_server() {
  kill "$server" 2> /dev/null
  wait "$server" 2> /dev/null
  rm -rf "$dir"
}
trap 'stop_server; exit 143' TERM INT
if ! read -r -t 60 number < "$dir/display"; then
  echo "with_display: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  stop_server
  exit 1
fi
export DISPLAY=":$number"
# The software renderer draws on the caller's thread: these tests run side by side, one a core, and
# its own rasterizer threads would only hand tiles back and forth (a quarter more processor time).
export LP_NUM_THREADS="${LP_NUM_THREADS:-0}"
"$@" &
child=$!
trap 'kill "$child" 2> /dev/null; wait "$child" 2> /dev/null; stop_server; exit 143' TERM INT
wait "$child"
status=$?
stop_server
exit "$status"
