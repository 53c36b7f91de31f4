#!/bin/sh
# Reproducible builds: builds the commit checked out (HEAD) twice, from two
# clones at different paths, each build differing in file system (the first
# on a tmpfs, when run as root), generator (the second with Ninja), umask
# (022, 077), time zone, locale, user name and home, clock (the second runs
# under faketime, days ahead) and, when run as root, the user itself (the
# second runs as nobody). Then compares the artefacts of each configuration
# byte for byte and shows diffoscope's report of any that differ. Exit status
# 1 if any differs.
#
#   tests/release/reproducible.sh [WORK-FOLDER|- [PRESET...]]     (-: a temporary one)
#
# WORK-FOLDER defaults to a new temporary folder, the presets to every
# package preset; each is built, without its tests, and packaged. Needs git,
# faketime, setpriv, ninja, what the presets need (musl, MinGW-w64, the
# cross compilers, rpm, nsis), and diffoscope for the reports.

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
repo=$source_tree
own_work=no
if [ $# -gt 0 ] && [ "$1" != - ]; then
    work=$1
    shift
else
    [ $# -eq 0 ] || shift
    work=$(mktemp -d)
    own_work=yes
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)
chmod 755 "$work"
# Each side's folder and its clone: the second one deeper, with another name.
top_a=$work/a
src_a=$top_a/src
top_b=$work/b/a/much/longer/path
src_b=$top_b/source-tree

# The configurations: the presets given, else every package preset
# (CMakePresets.json). Compared in each: the programs and DLLs in bin/, the
# shared modules, and the packages.
presets=$*
[ -n "$presets" ] || presets=$("$repo/tools/presets" package)
artefacts='bin/* src/lib*.so.* hello-modules[-_]*'

# The musl of the other Linux targets (the linux-musl-<arch> presets' folder
# build/musl-root): the checkout's, else unpacked here once; each clone links
# to it.
musl_root=$repo/build/musl-root
for preset in $presets; do
    case $preset in
    linux-musl-*)
        if [ ! -d "$musl_root" ]; then
            musl_root=$work/musl-root
            cmake -D ROOT="$musl_root" -P "$repo/cmake/scripts/HelloMuslRoot.cmake"
        fi
        break ;;
    esac
done

# Side b runs as nobody (below): a musl folder that nobody cannot reach (the
# checkout's, in a folder that only its owner may enter) is copied here.
if [ -d "$musl_root" ] && [ -z "${SAME_USER:-}" ] && [ "$(id -u)" = 0 ] &&
    ! setpriv --reuid=nobody --regid=nogroup --clear-groups test -r "$musl_root/."; then
    rm -rf "$work/musl-root"
    cp -a "$musl_root" "$work/musl-root"
    musl_root=$work/musl-root
    echo "side b: the musl folder copied, where nobody can reach it"
fi

# Side a on a tmpfs: another file system than side b's, which lists a
# folder in another order and gives directories other sizes. Mounting needs
# root.
mkdir -p "$top_a"
tmpfs=
if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: side a on a tmpfs (mounting one needs root)"
elif mount -t tmpfs -o mode=755 hello-reproducible "$top_a" 2>"$work/mount.log"; then
    tmpfs=$top_a
    echo "side a: on a tmpfs"
else
    echo "SKIPPED: side a on a tmpfs (mount failed: $(cat "$work/mount.log"))"
fi
# Side b with Ninja, side a with CMake's default generator (Makefiles).
generator=
if command -v ninja >/dev/null; then
    generator=-GNinja
    echo "side b: Ninja"
else
    echo "SKIPPED: side b with Ninja (ninja is not installed; Debian: ninja-build)"
fi

# side SIDE: sets SIDE's folders and conditions.
side() {
    side=$1
    case $side in
    a) top=$top_a; src=$src_a; mask=022; tz=UTC; locale='LC_ALL=C.UTF-8'
       clock=; who=; gen= ;;
    b) top=$top_b; src=$src_b; mask=077
       tz=Pacific/Kiritimati; locale='LANG=C'; clock="faketime -f +3d"; who=; gen=$generator
       [ -n "${SAME_USER:-}" ] || [ "$(id -u)" != 0 ] || who="setpriv --reuid=nobody --regid=nogroup --clear-groups" ;;
    esac
}
# clone SIDE: clones HEAD into SIDE's folder.
clone() {
    side "$1"
    mkdir -p "$top"
    find "$top" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
    mkdir "$top/home"
    git clone --quiet "$repo" "$src"
    if [ -d "$musl_root" ]; then
        mkdir -p "$src/build"
        ln -s "$musl_root" "$src/build/musl-root"
    fi
    if [ -n "$who" ]; then chown -R nobody:nogroup "$top"; fi
}
# build SIDE.PRESET: builds and packages PRESET in SIDE's clone and conditions.
# shellcheck disable=SC2317,SC2329 # run_jobs calls it
build() {
    side "${1%%.*}"
    preset=${1#*.}
    # shellcheck disable=SC2086 # $who, $clock and $locale are lists of words
    # shellcheck disable=SC2016 # the inner shell expands them
    (umask $mask && cd "$src" && env -i PATH="$PATH" HOME="$top/home" USER="user-$side" \
        LOGNAME="user-$side" GENERATOR="$gen" TZ=$tz $locale $who $clock \
        sh -c 'cmake --preset "$1" $GENERATOR -DBUILD_TESTING=OFF &&
               cmake --build --preset "$1" && cpack --preset "$1"' \
        build "$preset")
}

clone a
clone b
# Both sides, every configuration, side by side: no two share a build tree.
# shellcheck source=tests/release/jobs.sh
. "$repo/tests/release/jobs.sh"
builds=
for preset in $presets; do
    builds="$builds a.$preset b.$preset"
done
# shellcheck disable=SC2086 # one word a build
run_jobs "reproducible builds" "$work/logs" build $builds ||
    { echo "reproducible: a build failed ${tmpfs:+(the tmpfs of side a stays mounted: umount $tmpfs)}"
      exit 1; }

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
# A temporary folder of the script's own goes when everything is the same;
# else the builds stay, side a's tmpfs mounted.
if [ "$status" = 0 ]; then
    [ -z "$tmpfs" ] || umount "$tmpfs"
    [ "$own_work" = yes ] && rm -rf "$work"
else
    echo "reproducible: the builds are in $work${tmpfs:+ (umount $tmpfs when done)}"
fi
exit $status
