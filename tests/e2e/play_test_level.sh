#!/bin/bash
# "-lr -dl", the developer level list, the test level: the player stands on the planet, D held
# for a second (the input script's keydown) walks it along the surface (the picture of the
# character moves) and the log shows no error.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"

# A first run writes the settings; the letter keys (A/D) and direct drawing are then chosen there,
# as the options screen would, and the game starts again with them.
e2e_steps_to_level_list | e2e_input_script
e2e_start -lr -dl -customResolution 960:540
e2e_wait_log "DebugLevelsMenuScene - shown" 120
settings="$E2E_HOME/game_settings.cp_debug"
e2e_wait_file "$settings" 30
e2e_stop_expect_zero
python3 - "$settings" <<'PY' || e2e_fail "cannot choose the letter keys in $settings"
import re, sys
path = sys.argv[1]
text = open(path).read()
text, n = re.subn(r'("_keyboardControlType"\s*:\s*)\d+', r'\g<1>0', text)
assert n == 1
# The world shader's blur and grain soften the face's exact tone that the check below looks for:
# draw directly (graphics preset 0) so the character is found by colour.
text, n = re.subn(r'("_graphicsPreset"\s*:\s*)\d+', r'\g<1>0', text)
assert n == 1
open(path, 'w').write(text)
PY
rm -f "$(e2e_log_file)"

{
  e2e_steps_to_test_level
  cat <<'STEPS'
waitlog TestLevelLogic - ready with the player
# The player lands and the camera settles.
wait 2
shot __HOME__/before.ppm
keydown D
wait 1
keyup D
wait 0.3
shot __HOME__/after.ppm
STEPS
} | sed "s|__HOME__|$E2E_HOME|g" | e2e_input_script
e2e_start -lr -dl -customResolution 960:540
e2e_wait_log "TestLevelLogic - ready with the player" 120
e2e_wait_shot "$E2E_HOME/before.ppm" 60
e2e_wait_shot "$E2E_HOME/after.ppm" 60

python3 - "$E2E_HOME/before.ppm" "$E2E_HOME/after.ppm" <<'PY' || e2e_fail "the character did not move along the planet"
import sys

def load(path):
    data = open(path, 'rb').read()
    header, _, rest = data.partition(b'\n')
    size, _, rest = rest.partition(b'\n')
    _, _, pixels = rest.partition(b'\n')
    w, h = map(int, size.split())
    return w, h, 3, w * 3, pixels

def skin(p):
    # The character's face and hands: a warm light tone nothing else in the level has.
    r, g, b = p
    return r > 200 and 170 < g < 230 and 140 < b < 200 and r > g > b

def centre(path):
    w, h, step, line, px = load(path)
    xs, ys = [], []
    for y in range(h):
        row = y * line
        for x in range(w):
            i = row + x * step
            r, g, b = px[i], px[i + 1], px[i + 2]
            if skin((r, g, b)):
                xs.append(x)
                ys.append(y)
    if len(xs) < 5:
        sys.exit("no character on the screen (%d skin pixels)" % len(xs))
    return sum(xs) / len(xs), sum(ys) / len(ys), len(xs)

bx, by, bn = centre(sys.argv[1])
ax, ay, an = centre(sys.argv[2])
moved = ((ax - bx) ** 2 + (ay - by) ** 2) ** 0.5
print("character at (%.0f, %.0f) then (%.0f, %.0f): %.1f pixels" % (bx, by, ax, ay, moved))
sys.exit(0 if moved > 8 else 1)
PY

problems=$(tr '>' '\n' < "$(e2e_log_file)" | grep -iE "error|has no skeleton|stays inert" | grep -v "No error")
[ -z "$problems" ] || { echo "$problems" | head -5 >&2; e2e_fail "the log reports a problem"; }

e2e_stop_expect_zero
echo "PASS"
