#!/bin/sh
# Reproducible builds, by Debian's reprotest: the commit checked out (HEAD,
# cloned) built twice, each package preset configured without its tests,
# built and packaged (tests/release/reproducible_build.sh), the second build
# varying what reprotest varies (the build path, the clock, the time zone,
# the locale, the umask, the home, the file order, the kernel's name, the
# number of CPUs, the environment, PATH) and what it does not, which the
# build script varies itself: Ninja against Makefiles, and as root the user
# (nobody builds the first). Then each preset's artefacts (the programs and
# DLLs in bin/, the shared modules, the packages) are compared byte for
# byte; reprotest shows diffoscope's report of any that differ. Exit status
# 1 if any differs.
#
#   tests/release/reproducible.sh [WORK-FOLDER|- [PRESET...]]     (-: a temporary one)
#
# WORK-FOLDER defaults to a new temporary folder, the presets to every
# package preset. Needs git, reprotest (with faketime and disorderfs, and
# /dev/fuse for the file order), setpriv, ninja, what the presets need
# (musl, MinGW-w64, the cross compilers, rpm, nsis), and diffoscope.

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
presets=$*
[ -n "$presets" ] || presets=$("$repo/tools/presets" package)
for tool in reprotest faketime disorderfs ninja; do
    command -v "$tool" >/dev/null ||
        { echo "reproducible: needs $tool (Debian: reprotest faketime disorderfs ninja-build)"; exit 1; }
done

# The tree: HEAD, with the musl of the other Linux targets (the
# linux-musl-<arch> presets' build/musl-root, the checkout's, else unpacked
# here once) where the second build's user can read it.
rm -rf "$work/source" "$work/artefacts"
git clone --quiet "$repo" "$work/source"
musl_root=$repo/build/musl-root
case " $presets " in
*" linux-musl-"*)
    if [ ! -d "$musl_root" ] || { [ "$(id -u)" = 0 ] &&
        ! setpriv --reuid=nobody --regid=nogroup --clear-groups test -r "$musl_root/."; }; then
        if [ -d "$musl_root" ]; then
            cp -a "$musl_root" "$work/musl-root"
        else
            cmake -D ROOT="$work/musl-root" -P "$repo/cmake/scripts/HelloMuslRoot.cmake"
        fi
        musl_root=$work/musl-root
    fi
    mkdir -p "$work/source/build"
    ln -s "$musl_root" "$work/source/build/musl-root" ;;
esac

# reprotest's work goes to a folder that the second build's user may pass.
mkdir -p "$work/tmp"
chmod 1777 "$work/tmp"
# The file order is disorderfs's, a FUSE file system.
fileorder=
if [ ! -c /dev/fuse ]; then
    fileorder=,-fileordering
    echo "reproducible: the file order is not varied: this machine has no /dev/fuse, which disorderfs needs"
fi
status=0
# The host's name is not varied: that needs sudo for unshare, and nothing
# of it reaches the build. The user is the build script's own variation.
# shellcheck disable=SC2086 # $presets is a list of words
TMPDIR=$work/tmp reprotest --min-cpus "$(nproc)" \
    --vary=-domain_host,-user_group$fileorder --vary=environment.variables+=HELLO_REPRODUCIBLE_SECOND=1 \
    --source-root "$work/source" --store-dir "$work/artefacts" \
    "sh tests/release/reproducible_build.sh $presets" artefacts >"$work/reprotest.log" 2>&1 ||
    status=$?
grep -v '^CPack\|^-- ' "$work/reprotest.log" | tail -n 200
if [ "$status" = 0 ]; then
    echo "reproducible: every artefact of $(echo "$presets" | wc -w) presets the same in both builds"
    [ "$own_work" = no ] || rm -rf "$work"
else
    echo "reproducible: a build differs or failed (reprotest's log: $work/reprotest.log)"
    exit 1
fi
