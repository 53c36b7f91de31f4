#!/bin/sh
# Builds the program by hand, with no build system, as the README shows, and
# checks that it writes the transcript: first with one command over all of
# src/*.cpp, then with one compile per module and a link.
#
# usage: hand_build.sh CXX SOURCE-DIR WORK-DIR GOLDEN PROGRAM-NAME [EMULATOR...]
#
# CXX_TARGET_OPTIONS, if set, are the options that every compile and link
# gives CXX for the build's target (clang's --target and --sysroot).

set -u
cxx=$1
src=$2
work=$3
golden=$4
program=$5
shift 5
here=$(dirname "$0")

rm -rf "$work"
mkdir -p "$work/one" "$work/separate" || exit 2
target=${CXX_TARGET_OPTIONS:-}
flags="$target -std=c++17 -Wall -Wextra -Werror"
status=0
# build NAME COMMAND...: runs the build command in NAME's folder.
build() {
    name=$1
    shift
    echo "$name: $*"
    if ! (cd "$work/$name" && "$@") >"$work/$name.log" 2>&1; then
        cat "$work/$name.log"
        echo "FAIL: the $name build does not compile"
        status=1
        return 1
    fi
}
# shellcheck disable=SC2086 # $flags and $target are lists of options
if build one "$cxx" $flags "$src"/*.cpp -o "$program"; then
    sh "$here/run_case.sh" plain "$golden" "$@" "$work/one/$program" || status=1
fi
compiled=yes
for module in main other3 otherModule; do
    # shellcheck disable=SC2086 # $flags is a list of options
    build separate "$cxx" $flags -c "$src/$module.cpp" -o "$module.o" || compiled=no
done
# shellcheck disable=SC2086 # $target is a list of options
if [ $compiled = yes ] && build separate "$cxx" $target main.o other3.o otherModule.o -o "$program"; then
    sh "$here/run_case.sh" plain "$golden" "$@" "$work/separate/$program" || status=1
fi
exit $status
