#!/usr/bin/env bash
# The real game opens its window on an X display (a private Xvfb) and is
# played the way a player plays it, with presses quicker than a frame: a bare
# key Escape skips the intro, a bare click on the menu's start item begins
# play, a bare key Up makes the hero jump, Escape goes back to the menu and a
# click on quit ends the game, which then exits by itself with status 0. The
# sound it made, written out by SDL's disk output, never reaches full scale.
# The play, recorded meanwhile, replays in the replay runner to the same end:
# as many frames, the last of them the game's quit.
# Exits 77 (skipped) while the build has not made the intro's pictures or the
# first level yet: without the level the game stops at its error box.
set -euo pipefail
game=$1
data=$2
replay=$3
if [ ! -e "$data/GameImages/Intro/rymd_1.png" ] || [ ! -e "$data/Levels/level01.tuvilvl" ]; then
    echo "no intro pictures or no first level in $data yet: skipped"
    exit 77
fi
work=$(mktemp -d)
source "$(dirname "$0")/window-session.sh"
trap 'end_session; rm -rf "$work"' EXIT
start_display 1024x768
fail() {
    echo "$*"
    cat "$work/output.txt"
    exit 1
}

# The game writes its log into its working folder when that holds its data:
# give it one of its own, and a home of its own for its settings.
mkdir "$work/game" "$work/home"
for entry in "$data"/*; do ln -s "$entry" "$work/game/"; done
rm -f "$work/game/zare-zarizu.log"
cd "$work/game"
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_STATE_HOME
game_audio=disk
export SDL_DISKAUDIOFILE=$work/sound.raw

# The highest row of the window where the hero's orange fur shows, in a band
# of the play area around where he starts, left of x 350 and below y 128.
hero_top() {
    local left top right bottom
    read -r left top < <(window_point zare-zarizu.log 150 128)
    read -r right bottom < <(window_point zare-zarizu.log 350 640)
    import -window "$window" -crop "$((right - left))x$((bottom - top))+$left+$top" \
        -depth 8 txt:- |
        awk -F'[ ,:()]+' -v top="$top" '
            NR > 1 && $3 > 200 && $4 > 90 && $4 < 190 && $5 < 100 {
                if (found == "" || $2 < found) found = $2 }
            END { print (found == "" ? 99999 : found + top) }'
}

start_game "$work/output.txt" "$game" --record "$work/play.txt"
skip_intro
point_at zare-zarizu.log 750 220  # inside the start item's box
import -window "$window" "$work/menu.png"
click
sleep 2.5  # the hero falls onto the floor
import -window "$window" "$work/play.png"
changed=$(compare -metric AE -fuzz 10% "$work/menu.png" "$work/play.png" null: 2>&1 || true)
pixels=$(identify -format "%[fx:w*h]" "$work/play.png")
[ "${changed%%.*}" -gt $((pixels * 2 / 5)) ] ||
    fail "a click on start did not begin play ($changed of $pixels pixels changed)"

standing=$(hero_top)
press_key Up
sleep 0.2
jumping=$(hero_top)
[ "$jumping" -lt $((standing - 30)) ] ||
    fail "the hero did not jump on a key Up (the top of his fur at $standing, then $jumping)"

press_key Escape
sleep 0.5
quit_from_menu zare-zarizu.log
status=0
wait_for_exit || status=$?
cat "$work/output.txt"
[ "$status" -eq 0 ] || { echo "the game exited with status $status"; exit 1; }
grep -q "Engine stopped" zare-zarizu.log || { echo "no clean shutdown in the log"; exit 1; }
# Xvfb has no direct rendering: its OpenGL would rasterise on the processor.
grep -q "Screen drawn by the software renderer" zare-zarizu.log ||
    { echo "the screen was not drawn by SDL's software renderer on Xvfb"; exit 1; }

steps=$(sed -n 's/^Frame loop: \([0-9]*\) steps.*/\1/p' zare-zarizu.log)
"$replay" --data "$data" --script "$work/play.txt" --trace "$work/trace.jsonl" ||
    fail "the recorded play did not replay"
replayed=$(wc -l <"$work/trace.jsonl")
[ "$replayed" -eq "$steps" ] || fail "the window ran $steps frames, the replay $replayed"
tail -n 1 "$work/trace.jsonl" | grep -q '"screen":0,' ||
    fail "the replay did not end with the quit: $(tail -n 1 "$work/trace.jsonl" | cut -c 1-80)"

# 16-bit stereo samples; full scale is -32768 or 32767.
read -r samples clipped loudest < <(od -An -v -td2 -w2 "$work/sound.raw" |
    awk '{ v = $1 < 0 ? -$1 : $1; if (v >= 32767) c++; if (v > m) m = v }
         END { print NR, c + 0, m + 0 }')
[ "$loudest" -gt 1000 ] || { echo "the game was silent ($samples samples)"; exit 1; }
[ "$clipped" -eq 0 ] || { echo "$clipped of $samples samples at full scale"; exit 1; }
echo "skipped the intro, started play, jumped (fur top $standing -> $jumping), quit from" \
    "the menu and exited cleanly; $samples samples heard, the loudest $loudest; the" \
    "recorded play replayed to the same quit in $steps frames"
