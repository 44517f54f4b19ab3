#!/usr/bin/env bash
# The real game opens its window on an X display (a private Xvfb) and is left
# the way a player leaves it: Escape skips the intro, a click on the menu's
# quit item ends the game, which then exits by itself with status 0.
# Exits 77 (skipped) while the build has not made the intro's pictures or the
# first level yet: without the level the game stops at its error box.
set -euo pipefail
game=$1
data=$2
if [ ! -e "$data/GameImages/Intro/rymd_1.png" ] || [ ! -e "$data/Levels/level01.tuvilvl" ]; then
    echo "no intro pictures or no first level in $data yet: skipped"
    exit 77
fi
work=$(mktemp -d)
xvfb=
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The game writes its log into its working folder: give it one of its own.
mkdir "$work/game"
for entry in "$data"/*; do ln -s "$entry" "$work/game/"; done
rm -f "$work/game/zare-zarizu.log"
cd "$work/game"
SDL_AUDIODRIVER=dummy "$game" >"$work/output.txt" 2>&1 &
pid=$!

# SDL opens a first window under the title and closes it again while it
# starts, and xdotool stops on an X error when its window vanishes: take the
# newest window of the title once it has stayed a while.
window=
for _ in $(seq 100); do
    found=$(xdotool search --name "The Rozevurivi of Kobi" 2>/dev/null | tail -n 1) || true
    sleep 0.3
    if [ -n "$found" ] && xdotool getwindowname "$found" >/dev/null 2>&1; then
        window=$found
        break
    fi
done
[ -n "$window" ] || { echo "no game window appeared"; cat "$work/output.txt"; exit 1; }
sleep 1

# The game reads keys and buttons as held once a frame: hold each a while.
hold_key() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; }
click() { xdotool mousedown 1; sleep 0.3; xdotool mouseup 1; }

hold_key Escape
sleep 2  # the skip fades the screen to black from where the intro stands
xdotool mousemove --window "$window" 750 400  # inside the quit item's box
sleep 0.3
click

status=0
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not quit after the click on quit"; cat "$work/output.txt"; exit 1
fi
wait "$pid" || status=$?
pid=
cat "$work/output.txt"
[ "$status" -eq 0 ] || { echo "the game exited with status $status"; exit 1; }
grep -q "Engine stopped" zare-zarizu.log || { echo "no clean shutdown in the log"; exit 1; }
# Xvfb has no direct rendering: its OpenGL would rasterise on the processor.
grep -q "Screen drawn by the software renderer" zare-zarizu.log ||
    { echo "the screen was not drawn by SDL's software renderer on Xvfb"; exit 1; }
echo "skipped the intro, quit from the menu, exited cleanly"
