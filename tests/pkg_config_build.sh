#!/bin/sh
# Installs a build's program and development files into a fresh prefix, then
# builds another project against them through pkg-config, with build systems
# that no one here wrote: a plain Makefile (tests/consumer/Makefile) and
# Meson (tests/consumer/meson.build). Each program must write the
# transcript's first two lines. Given a prefix where they are installed
# already (a package's: /usr, where pkg-config looks by itself, or a root's
# usr), it builds against that.
#
# usage: pkg_config_build.sh CMAKE HELLO_BUILD|PREFIX WORK_DIR TRANSCRIPT CXX

set -u
cmake=$1
hello_build=$2
work=$3
transcript=$4
cxx=$5
here=$(cd "$(dirname "$0")" && pwd)
log=$work/log
rm -rf "$work"
mkdir -p "$work" || exit 2
if [ -f "$hello_build/CMakeCache.txt" ]; then
    prefix=$work/prefix
    for component in "" development; do
        if ! "$cmake" --install "$hello_build" --prefix "$prefix" ${component:+--component "$component"} \
            >"$log" 2>&1; then
            cat "$log"
            echo "FAIL: the program or its development files do not install"
            exit 1
        fi
    done
else
    prefix=$hello_build
fi
if [ "$prefix" != /usr ]; then
    pc=$(find "$prefix" -name hello-modules.pc)
    [ -n "$pc" ] || { echo "FAIL: no hello-modules.pc is installed"; exit 1; }
    PKG_CONFIG_PATH=$(dirname "$pc")
    export PKG_CONFIG_PATH
fi
echo "pkg-config --cflags --libs hello-modules: $(pkg-config --cflags --libs hello-modules)"
sed -n 1,2p "$transcript" >"$work/expected.txt"
status=0

mkdir "$work/make"
if make -f "$here/consumer/Makefile" CXX="$cxx" O="$work/make" >"$log" 2>&1; then
    sh "$here/run_case.sh" plain "$work/expected.txt" "$work/make/consumer" || status=1
else
    cat "$log"
    echo "FAIL: the Makefile project does not build"
    status=1
fi

if CXX=$cxx meson setup "$work/meson" "$here/consumer" >"$log" 2>&1 &&
    meson compile -C "$work/meson" >>"$log" 2>&1; then
    sh "$here/run_case.sh" plain "$work/expected.txt" "$work/meson/consumer" || status=1
else
    cat "$log"
    echo "FAIL: the Meson project does not build"
    status=1
fi
exit $status
