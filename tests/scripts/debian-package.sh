#!/usr/bin/env bash
# The Debian package of the build (cpack -G DEB): its dependencies come from
# the libraries the game links (dpkg-shlibdeps), it holds the install's files,
# and the game runs from its unpacked tree: it answers, and finds its data
# there (it goes on as far as the display, which the test leaves out).
# Exits 77 (skipped) while the build has not made the game's data yet.
set -euo pipefail
build=$1
if [ ! -e "$build/data/Levels/level01.tuvilvl" ]; then
    echo "no data in $build yet: skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.txt" ||
    fail "cpack: $(cat "$work/cpack.txt")"
package=$(ls "$work"/rozevurivi_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libvorbisfile3; do
    [[ "$depends" == *"$library "* ]] || fail "no $library in the dependencies: $depends"
done
[[ "$depends" != *libvorbisenc* ]] || fail "a dependency the game does not use: $depends"
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "not in the games section"

dpkg-deb -x "$package" "$work/tree"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
tree=$work/tree$prefix
for file in bin/rozevurivi share/rozevurivi/Levels/level01.tuvilvl share/man/man6/rozevurivi.6 \
    share/applications/org.rozevurivi.Rozevurivi.desktop \
    share/metainfo/org.rozevurivi.Rozevurivi.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.rozevurivi.Rozevurivi.svg; do
    [ -e "$tree/$file" ] || fail "no $file in the package"
done
"$tree/bin/rozevurivi" --version | grep -q "^rozevurivi " || fail "--version"
mkdir "$work/home"
status=0
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" SDL_AUDIODRIVER=dummy \
    "$tree/bin/rozevurivi" >"$work/start.txt" 2>&1) || status=$?
[ "$status" -eq 1 ] && grep -q "No display found" "$work/start.txt" ||
    fail "the unpacked game: $(cat "$work/start.txt")"
grep -q "^Game data: $tree/share/rozevurivi " "$work/home/.local/state/rozevurivi/zare-zarizu.log" ||
    fail "not the package's data"
echo "packaged $(basename "$package"): $depends"
