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
source "$(dirname "$0")/window-session.sh"
trap 'end_session; rm -rf "$work"' EXIT
start_display 1024x768

# The game writes its log into its working folder when that holds its data:
# give it one of its own, and a home of its own for its settings.
mkdir "$work/game" "$work/home"
for entry in "$data"/*; do ln -s "$entry" "$work/game/"; done
rm -f "$work/game/zare-zarizu.log"
cd "$work/game"
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_STATE_HOME

start_game "$work/output.txt" "$game"
skip_intro
quit_from_menu zare-zarizu.log
status=0
wait_for_exit || status=$?
cat "$work/output.txt"
[ "$status" -eq 0 ] || { echo "the game exited with status $status"; exit 1; }
grep -q "Engine stopped" zare-zarizu.log || { echo "no clean shutdown in the log"; exit 1; }
echo "skipped the intro, quit from the menu, exited cleanly"
