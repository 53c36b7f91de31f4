#!/bin/sh
# Reproducible builds: builds the commit checked out (HEAD) twice, from two
# clones at different paths, each build differing in umask, time zone,
# locale, user name and home, clock (the second runs under faketime, days
# ahead) and, when run as root, the user itself (the second runs as nobody).
# Then compares the artefacts of each configuration byte for byte and shows
# diffoscope's report of any that differ. Exit status 1 if any differs.
#
#   tests/reproducible.sh [WORK-FOLDER]    (default: a new temporary folder)
#
# Every package preset is built, without its tests, and packaged. Needs git,
# faketime, setpriv, fakeroot, what the presets need (musl, MinGW-w64, rpm,
# nsis), and diffoscope for the reports.

set -eu
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
work=${1:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
chmod 755 "$work"
# The .tar.gz and .zip record the owner of the staged files: cpack runs
# under fakeroot, when installed, to make it root whoever builds.
fakeroot=$(command -v fakeroot || true)
# Each side's folder and its clone: the second one deeper, with another name.
top_a=$work/a
src_a=$top_a/src
top_b=$work/b/a/much/longer/path
src_b=$top_b/source-tree

# The configurations: every package preset (CMakePresets.json). Compared in
# each: the programs and DLLs in bin/, the shared modules, and the packages.
presets=$(sh "$repo/tests/presets.sh" package)
artefacts='bin/* src/lib*.so.* hello-modules[-_]*'

# build SIDE: clones HEAD into SIDE's folder and builds and packages every
# configuration there, in SIDE's conditions.
build() {
    side=$1
    case $side in
    a) top=$top_a; src=$src_a; mask=022; tz=UTC; locale='LC_ALL=C.UTF-8'
       clock=; who= ;;
    b) top=$top_b; src=$src_b; mask=002
       tz=Pacific/Kiritimati; locale='LANG=C'; clock="faketime -f +3d"; who=
       [ -n "${SAME_USER:-}" ] || [ "$(id -u)" != 0 ] || who="setpriv --reuid=nobody --regid=nogroup --clear-groups" ;;
    esac
    rm -rf "$top"
    mkdir -p "$top/home"
    git clone --quiet "$repo" "$src"
    [ -n "$who" ] && chown -R nobody:nogroup "$top"
    for preset in $presets; do
        # shellcheck disable=SC2086 # $who, $clock and $locale are lists of words
        # shellcheck disable=SC2016 # the inner shell expands them
        (umask $mask && cd "$src" && env -i PATH="$PATH" HOME="$top/home" USER="user-$side" \
            LOGNAME="user-$side" FAKEROOT="$fakeroot" TZ=$tz $locale $who $clock \
            sh -c 'cmake --preset "$1" -DBUILD_TESTING=OFF && cmake --build --preset "$1" &&
                   $FAKEROOT cpack --preset "$1"' \
            build "$preset") >"$top/$preset.log" 2>&1 ||
            { cat "$top/$preset.log"; echo "reproducible: build $side of $preset failed"; exit 1; }
    done
}

build a
build b

status=0
for preset in $presets; do
    for pattern in $artefacts; do
        for one in "$src_a/build/$preset"/$pattern; do
            [ -f "$one" ] || continue
            relative=${one#"$src_a/build/"}
            other=$src_b/build/$relative
            if cmp -s "$one" "$other"; then
                echo "same:    $relative"
            else
                echo "DIFFERS: $relative"
                command -v diffoscope >/dev/null && diffoscope "$one" "$other" | head -60
                status=1
            fi
        done
    done
done
# A temporary folder of the script's own goes when everything is the same.
[ "$status" = 0 ] && [ -z "${1:-}" ] && rm -rf "$work"
[ "$status" = 0 ] || echo "reproducible: the builds are in $work"
exit $status
