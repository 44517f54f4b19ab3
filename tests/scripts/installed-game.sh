#!/usr/bin/env bash
# The game installed as a package installs it (cmake --install into a
# temporary root, DESTDIR) and played by a new player from /, with a home of
# its own: the desktop entry and the metainfo pass their validators; the game
# finds its installed data, writes its log under the player's state folder and
# its settings under the config folder, and nothing anywhere else; Alt+Enter
# is remembered for the next start, which reaches the menu and quits from it.
# Exits 77 (skipped) while the build has not made the game's data yet.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -e "$build/data/Levels/level01.tuvilvl" ]; then
    echo "no data in $build yet: skipped"
    exit 77
fi
work=$(mktemp -d)
source "$here/window-session.sh"
trap 'end_session; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

root=$work/root
DESTDIR=$root cmake --install "$build" >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
installed=$root$prefix
game=$installed/bin/rozevurivi

desktop-file-validate "$installed"/share/applications/*.desktop
appstreamcli validate --no-net "$installed"/share/metainfo/*.metainfo.xml >/dev/null ||
    appstreamcli validate --no-net "$installed"/share/metainfo/*.metainfo.xml
warnings=$(man --warnings -l "$installed/share/man/man6/rozevurivi.6" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 512x512 scalable; do
    ls "$installed/share/icons/hicolor/$size/apps/" | grep -q . || fail "no $size icon"
done
[ "$("$game" --version)" = "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=/rozevurivi /p' \
    "$build/CMakeCache.txt")" ] || fail "--version"
"$game" --help | grep -q -- "--windowed" || fail "--help"
status=0
"$game" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a bad option exited with $status"

export HOME=$work/home
unset XDG_CONFIG_HOME XDG_STATE_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir "$HOME"
log=$HOME/.local/state/rozevurivi/zare-zarizu.log
settings=$HOME/.config/rozevurivi/settings.ini
touch "$work/before"
start_display 1366x768
cd /

# A first start: full screen, switched to a window, closed. The full-screen
# window covers the whole display even with no window manager to enlarge it.
start_game "$work/first.txt" "$game"
read -r width height < <(window_size)
[ "${width}x$height" = 1366x768 ] || fail "a full-screen window of ${width}x$height"
skip_intro
xdotool key alt+Return
sleep 0.5
kill -TERM "$game_pid"  # as the desktop closes a window
wait_for_exit || fail "the first run ended with status $?: $(cat "$work/first.txt")"
grep -qx "Game data: $installed/share/rozevurivi (the installed data folder beside the program)" \
    "$log" || fail "not the installed data: $(cat "$log")"
grep -q "^Screen: full screen" "$log" || fail "the first start was not full screen"
grep -q "Engine stopped" "$log" || fail "no clean shutdown in the log"
grep -qx "fullscreen = no" "$settings" || fail "the window was not remembered: $(cat "$settings")"

# The second start opens in a window that fits the desktop, reaches the menu
# and quits from it.
start_game "$work/second.txt" "$game"
grep -q "^Screen: a window of" "$log" || fail "the second start was not in a window: $(cat "$log")"
read -r width height < <(window_size)
[ "$width" -lt 1366 ] && [ "$height" -lt 768 ] || fail "a window of ${width}x$height"
skip_intro
quit_from_menu "$log"
wait_for_exit || fail "the second run ended with status $?: $(cat "$work/second.txt")"
grep -q "Engine stopped" "$log" || fail "no clean shutdown in the log"

# A start that fails (no display) with a link at the log's name writes
# nothing through it.
echo "the player's own file" >"$work/canary"
ln -sf "$work/canary" "$log"
env -u DISPLAY "$game" >/dev/null 2>&1 && fail "started without a display"
[ "$(cat "$work/canary")" = "the player's own file" ] || fail "the log was written through a link"

written=$(find "$HOME" "$root" -newer "$work/before" -type f |
    grep -v -e "^$HOME/.config/rozevurivi/settings.ini$" \
        -e "^$HOME/.local/state/rozevurivi/zare-zarizu.log$" || true)
[ -z "$written" ] || fail "written elsewhere: $written"
echo "installed, validated, started twice from /, remembered the window, quit from the menu"
