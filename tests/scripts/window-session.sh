# Sourced by the scripts that play the real game in a window: a private Xvfb,
# the game started in the background, its window found, and the player's
# hands (keys pressed and buttons clicked as quickly as a player does).
# Needs $work, a temporary folder the caller removes. The game's sound goes to
# SDL's audio driver $game_audio, dummy unless the caller sets it.

xvfb=
game_pid=
window=

# The game may be gone already; the display must go whatever happened.
end_session() {
    if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    game_pid=
    xvfb=
}

# start_display WIDTHxHEIGHT
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
}

# start_game OUTPUT COMMAND... runs the game in the background, output to OUTPUT,
# and waits for its window.
start_game() {
    local output=$1
    shift
    SDL_AUDIODRIVER=${game_audio:-dummy} "$@" >"$output" 2>&1 &
    game_pid=$!
    # SDL opens a first window under the title and closes it again while it
    # starts, and xdotool stops on an X error when its window vanishes: take
    # the newest window of the title once it has stayed a while.
    window=
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --name "The Rozevurivi of Kobi" 2>/dev/null | tail -n 1) || true
        sleep 0.3
        if [ -n "$found" ] && xdotool getwindowname "$found" >/dev/null 2>&1; then
            window=$found
            break
        fi
    done
    [ -n "$window" ] || { echo "no game window appeared"; cat "$output"; exit 1; }
    sleep 1
}

# A press and a click with no hold: the game sees one even when it comes and
# goes between two frames.
press_key() { xdotool key "$1"; }
click() { xdotool click 1; }

# window_point LOG X Y prints where a point of the game's 1024x768 screen
# shows in the window (scaled to fit, centred), the window being as large as
# the game's log said when it opened.
window_point() {
    local size width height
    size=$(sed -n 's/^Screen: .* \([0-9]*x[0-9]*\).*/\1/p' "$1" | head -n 1)
    [ -n "$size" ] || { echo "no window size in $1" >&2; return 1; }
    width=${size%x*}
    height=${size#*x}
    awk -v w="$width" -v h="$height" -v x="$2" -v y="$3" 'BEGIN {
        s = w / 1024 < h / 768 ? w / 1024 : h / 768
        printf "%d %d\n", (w - 1024 * s) / 2 + x * s, (h - 768 * s) / 2 + y * s }'
}

# window_size prints the game window's width and height on the display.
window_size() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p'
}

# point_at LOG X Y moves the pointer to a point of the game's screen.
point_at() {
    local x y
    read -r x y < <(window_point "$@") || return 1
    xdotool mousemove --window "$window" "$x" "$y"
    sleep 0.3
}

# Escape skips the intro; the skip fades the screen to black from where the
# intro stands.
skip_intro() { press_key Escape; sleep 2; }
# quit_from_menu LOG: a click inside the menu's quit item.
quit_from_menu() { point_at "$1" 750 400; click; }

# wait_for_exit: the game's exit status once it has ended by itself; fails
# when it does not end.
wait_for_exit() {
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "the game did not end"
        return 1
    fi
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    return "$status"
}
