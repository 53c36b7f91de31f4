#!/bin/sh
# Builds the same sources with the same settings but without named modules,
# and checks that the program, stripped, is byte for byte the one that the
# named-modules build made: importing the modules costs nothing.
#
# usage: same_program.sh CMAKE SOURCE BUILD WORK_DIR GENERATOR STRIP PROGRAM [CMAKE-OPTION...]
#
# PROGRAM is the program's path relative to BUILD; the classic build puts it
# in the same place under WORK_DIR.

set -u
cmake=$1
source=$2
build=$3
work=$4
generator=$5
strip=$6
program=$7
shift 7

rm -rf "$work"
log=$work.log
if ! { "$cmake" -S "$source" -B "$work" -G "$generator" -DHELLO_NAMED_MODULES=OFF \
    -DBUILD_TESTING=OFF "$@" && "$cmake" --build "$work" --target hello; } >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: the build without named modules fails"
    exit 1
fi
# strip from binutils 2.44 on (Debian 13's MinGW-w64) writes the time into a
# PE header it rewrites, unless SOURCE_DATE_EPOCH gives one: the same for both.
SOURCE_DATE_EPOCH=0
export SOURCE_DATE_EPOCH
"$strip" -o "$work/named.stripped" "$build/$program" &&
    "$strip" -o "$work/classic.stripped" "$work/$program" || exit 1
if ! cmp "$work/named.stripped" "$work/classic.stripped"; then
    echo "FAIL: $program differs from the build without named modules"
    exit 1
fi
echo "$program: the same with and without named modules"
