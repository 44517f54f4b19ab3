#!/usr/bin/env bash
# The real game opens its window on an X display (a private Xvfb), runs its
# frames, and shuts down cleanly when asked to stop.
set -euo pipefail
game=$1
data=$2
work=$(mktemp -d)
xvfb=
cleanup() {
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

if ! timeout 30 xdotool search --sync --name "The Rozevurivi of Kobi" >/dev/null; then
    echo "no game window appeared"; cat "$work/output.txt"; exit 1
fi
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
cat "$work/output.txt"
[ "$status" -eq 0 ] || { echo "the game exited with status $status"; exit 1; }
grep -q "Engine stopped" zare-zarizu.log || { echo "no clean shutdown in the log"; exit 1; }
echo "window opened and closed cleanly"
