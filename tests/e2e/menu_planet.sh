#!/bin/bash
# The main menu stands on its planet: once the menu is up, the screenshot shows the planet's
# ground as a large filled disc under the menu's objects, not the black of empty space.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

export QUILLMOOR_AUTOPRESS=0.5
commands="$E2E_HOME/commands.txt"
export QUILLMOOR_COMMANDS="$commands"
send() {
  printf '%s\n' "$@" > "$commands.tmp"
  mv "$commands.tmp" "$commands"
}

e2e_start
e2e_wait_log "GameMenuLogic - the main menu is up with 6 entries" 90
sleep 2
send "shot $E2E_HOME/menu.ppm"
e2e_wait_log "Automation - done shot $E2E_HOME/menu.ppm" 20
e2e_check_screenshot "$E2E_HOME/menu.ppm"
grep -qF "has no body Planet" "$(e2e_log_file)" && e2e_fail "the menu planet has no body"
grep -qF "has no skeleton" "$(e2e_log_file)" && e2e_fail "a menu object has no skeleton"
python3 - "$E2E_HOME/menu.ppm" <<'PY' || e2e_fail "the menu screenshot shows no planet disc"
import sys
data = open(sys.argv[1], 'rb').read()
header, _, rest = data.partition(b'\n')
size, _, rest = rest.partition(b'\n')
_, _, pixels = rest.partition(b'\n')
w, h = map(int, size.split())

def ground(x, y):
    # The planet's soil and grass: lit, warm or green, never the sky's black or blue.
    i = 3 * (y * w + x)
    r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
    return max(r, g) > 50 and b < max(r, g)

# The disc's rows: the longest unbroken run of ground in each row (every 4th pixel).
runs = []
for y in range(0, h, 8):
    best = run = 0
    for x in range(0, w, 4):
        run = run + 4 if ground(x, y) else 0
        best = max(best, run)
    runs.append(best)
wide = [r for r in runs if r > w // 4]
covered = sum(1 for y in range(0, h, 4) for x in range(0, w, 4) if ground(x, y)) / ((h // 4) * (w // 4))
print("rows with a run over a quarter of the width: %d of %d; ground covers %.0f%%" % (len(wide), len(runs), covered * 100))
sys.exit(0 if len(wide) >= len(runs) // 5 and covered > 0.08 else 1)
PY

e2e_stop_expect_zero
echo "PASS"
