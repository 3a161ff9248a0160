#!/usr/bin/env bash
# Runs one test of the sanitizer pass (cmake/Tests.cmake puts it before every test command of a
# sanitizer build).
# At exit LeakSanitizer stops the process's threads from a thread of its own to look for leaks. On
# some machines that thread itself crashes ("Tracer caught signal 11", then "LeakSanitizer has
# encountered a fatal error"): a fault of the tool, not a finding, and it fails a run whose tests
# passed and in which no sanitizer reported anything. Such a run goes again as it was; if the tool
# crashes once more, it goes a third time without the leak check, so that AddressSanitizer and
# UndefinedBehaviorSanitizer still judge it, and says so. A failing test, or any sanitizer's report,
# fails the test as before.
#   scripts/sanitizers/run_test.sh <command> [arguments...]
set -u
out=$(mktemp)
trap 'rm -f "$out"' EXIT

attempt() {
  "$@" 2>&1 | tee "$out"
  return "${PIPESTATUS[0]}"
}

# The leak check could not run, and nothing else went wrong.
only_the_tracer_crashed() {
  grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
    ! grep -qE "ERROR: (AddressSanitizer|LeakSanitizer):|runtime error:|\[  FAILED  \]" "$out"
}

attempt "$@" && exit 0
status=$?
only_the_tracer_crashed || exit "$status"
echo "run_test: LeakSanitizer's tracer crashed at exit (no report of any sanitizer): once more" >&2
attempt "$@" && exit 0
status=$?
only_the_tracer_crashed || exit "$status"
echo "run_test: LeakSanitizer's tracer crashed at exit again: once more without the leak check" >&2
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" attempt "$@"
