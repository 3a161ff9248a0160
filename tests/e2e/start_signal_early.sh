#!/bin/bash
# A termination signal that comes before the window exists still ends the game through its
# ordinary shut-down, with 0; so does SIGINT once the game runs.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"
# Under the sanitizers the leak check at exit stops every thread; this test ends the game a few
# frames after its window opens, while the graphics driver's and the game's threads are still
# coming up, and the checker's own tracer can crash on a thread caught half made ("Tracer caught
# signal 11", seen on CI). The other end-to-end runs check leaks on the way out; this one keeps
# the address and undefined-behaviour checks only.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi

# Whether process $1 catches SIGTERM (bit 15 of its caught-signal mask).
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}

e2e_start -lr
waited=0
until catches_term "$E2E_PID"; do
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended before it handled signals"
  [ "$waited" -lt 2000 ] || e2e_fail "the game never installed its SIGTERM handler"
  sleep 0.005
  waited=$((waited + 1))
done
early_window=no
grep -qF "App - window created" "$(e2e_log_file)" 2>/dev/null && early_window=yes
e2e_stop_expect_zero
# Our handler, not the window system's, took it: the shut-down names it.
grep -qF "App - closing on a termination signal" "$(e2e_log_file)" ||
  e2e_fail "the early SIGTERM did not go through the game's own handler"
echo "early SIGTERM (window already open: $early_window) ended with 0"

# The lock is released with the process: a new copy starts, and SIGINT ends it with 0 too.
e2e_setup "$1"
e2e_start -lr
e2e_wait_log "App - window created" 60
kill -INT "$E2E_PID"
rc=0
wait "$E2E_PID" || rc=$?
E2E_PID=
[ "$rc" -eq 0 ] || e2e_fail "the game exited with $rc after SIGINT"
grep -qF "App - closing on a termination signal" "$(e2e_log_file)" ||
  e2e_fail "SIGINT did not go through the game's own handler"
echo "PASS"
