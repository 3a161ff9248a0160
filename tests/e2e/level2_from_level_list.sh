#!/bin/bash
# "-lr -dl", the developer level list: level 2's entry starts level 2, the hero falls out of the
# light and is got up with Up, and a screenshot shows the hero standing on the planet's ground. The keys go through the
# X server (xdotool), as a keyboard's do; each one only once the game has marked in its log
# (the input script's waits) that it is ready for it, so a loaded machine only makes it slower.
source "$(dirname "$0")/e2e_common.bash"
e2e_need_display "$@"
e2e_setup "$1"
command -v xdotool >/dev/null || { echo "SKIP: no xdotool"; exit 0; }
command -v xwd >/dev/null || { echo "SKIP: no xwd"; exit 0; }

# Presses "x" (nothing anywhere else) until the logo has let the developer level list show.
reach_level_list() {
  e2e_wait_log "App - window created" 60
  window=""
  for _ in $(seq 1 50); do
    window=$(xdotool search --pid "$E2E_PID" 2>/dev/null | tail -1)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || e2e_fail "no window of the game"
  for _ in $(seq 1 180); do
    grep -qF "DebugLevelsMenuScene - shown" "$(e2e_log_file)" 2>/dev/null && break
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended before the level list"
    xdotool key --window "$window" x
    sleep 0.5
  done
  e2e_wait_log "DebugLevelsMenuScene - shown" 5
}

# A first run writes the settings; direct drawing (graphics preset 0) is then chosen there, so
# that the hero is found on the screenshot by the colour of his hood.
e2e_start -lr -dl -customResolution 960:540
reach_level_list
settings="$E2E_HOME/game_settings.cp_debug"
e2e_wait_file "$settings" 30
e2e_stop_expect_zero
python3 - "$settings" <<'PY' || e2e_fail "cannot choose direct drawing in $settings"
import re, sys
path = sys.argv[1]
text = open(path).read()
text, n = re.subn(r'("_graphicsPreset"\s*:\s*)\d+', r'\g<1>0', text)
assert n == 1
open(path, 'w').write(text)
PY
rm -f "$(e2e_log_file)"

# The list runs: the menu planet, level 1, level 2, ... Level 2 is two steps down from the first.
e2e_input_script <<'STEPS'
waitscene DebugLevelsMenuScene
waitmenu 0
mark ready for key 1
waitmenu 1
mark ready for key 2
waitmenu level2
mark ready for key 3
waitlog Level2Logic - set up, the arrival runs
# The hero comes out of the light, falls in from over the ground two and a half seconds into the
# level and lies where he lands; Up gets him to his feet, and his fade-in (a second) is over.
wait 4
mark ready for key 4
waitstate Player 18
mark the hero is up
# Long enough for a last Up's glance upwards to be over and the view back on him.
wait 2
mark the hero stands
STEPS
e2e_start -lr -dl -customResolution 960:540
reach_level_list

number=0
for key in Down Down Return; do
  number=$((number + 1))
  e2e_wait_log "AutomationInputScript - mark ready for key $number" 120
  xdotool key --window "$window" "$key"
done
e2e_wait_log "Level2Logic - set up, the arrival runs" 120
e2e_wait_log "AutomationInputScript - mark ready for key 4" 120
# Up until he is on his feet: a press while he still lands does nothing.
for _ in $(seq 1 120); do
  grep -qF "AutomationInputScript - mark the hero is up" "$(e2e_log_file)" 2>/dev/null && break
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended before the hero stood"
  xdotool key --window "$window" Up
  sleep 0.5
done
e2e_wait_log "AutomationInputScript - mark the hero stands" 240
xwd -root -silent > "$E2E_HOME/level2.xwd" || e2e_fail "cannot take a screenshot"

python3 - "$E2E_HOME/level2.xwd" <<'PY' || e2e_fail "the screenshot does not show the hero on his planet"
import struct, sys

data = open(sys.argv[1], 'rb').read()
f = struct.unpack('>25I', data[:100])
header, w, h = f[0], f[4], f[5]
step, line, ncolors = f[11] // 8, f[12], f[19]
px = data[header + ncolors * 12:]

def colour(x, y):
    i = y * line + x * step
    return px[i + 2], px[i + 1], px[i]

def hood(p):
    # The hero's rust-red hood: a tone nothing else in the level has (the evening sky is paler,
    # the lamps' and levers' reds darker in green).
    r, g, b = p
    return 160 < r < 235 and 60 < g < 120 and 30 < b < 80 and r - g > 70

def ground(p):
    # The planet's grass (green) and soil (a dark warm brown), never the sky's pale evening glow.
    r, g, b = p
    return (g > r and g > b and g > 80) or (150 > r > g > b and r > 60)

hoods = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if hood(colour(x, y))]
if len(hoods) < 3:
    sys.exit("no hero on the screen (%d hood pixels)" % len(hoods))
fx = sum(x for x, _ in hoods) / len(hoods)
fy = sum(y for _, y in hoods) / len(hoods)
# Ground within a band round the hero: he stands on the planet, not in empty space.
near = [(x, y) for y in range(max(0, int(fy) - 150), min(h, int(fy) + 150), 4)
        for x in range(max(0, int(fx) - 150), min(w, int(fx) + 150), 4)]
share = sum(1 for x, y in near if ground(colour(x, y))) / max(1, len(near))
print("hero at (%.0f, %.0f), %d hood pixels; ground round him %.0f%%" % (fx, fy, len(hoods), share * 100))
# The view stands high over him as he arrives: his ground is a strip under his feet, a tenth of
# the band or so, and nothing of it in a void.
sys.exit(0 if share > 0.05 else 1)
PY

grep -qF "Loading from - " "$(e2e_log_file)" && ! grep -F "Loading from - " "$(e2e_log_file)" | tail -1 | grep -qF "lvl2.json" \
  && e2e_fail "the entry did not load level 2"

e2e_stop_expect_zero
echo "PASS"
