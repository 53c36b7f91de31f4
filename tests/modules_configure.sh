#!/bin/sh
# Checks that a configure with HELLO_NAMED_MODULES=ON stops, saying what to
# use instead, where modules cannot be built: CMake before 3.28, a compiler
# that cannot scan modules, a generator without module support.
#
# usage: modules_configure.sh SOURCE WORK_DIR CMAKE CXX OLD_CMAKE OLD_CXX
#
# CMAKE and CXX can build modules; OLD_CMAKE and OLD_CXX cannot ("-" leaves
# its case out).

set -u
source=$1
work=$2
cmake=$3
cxx=$4
[ $# -eq 6 ] || { echo "usage: modules_configure.sh SOURCE WORK_DIR CMAKE CXX OLD_CMAKE OLD_CXX" >&2; exit 2; }
old_cmake=$5
old_cxx=$6
rm -rf "$work"
status=0
# CASE CMAKE GENERATOR COMPILER MESSAGE: the configure must fail with MESSAGE
# (an underscore in GENERATOR stands for a space).
while read -r case command generator compiler message; do
    if [ "$command" = - ] || [ "$compiler" = - ]; then
        echo "$case: left out, no such tool here"
        continue
    fi
    generator=$(printf '%s' "$generator" | tr _ ' ')
    log=$work/$case.log
    mkdir -p "$work"
    if "$command" -S "$source" -B "$work/$case" -G "$generator" -DHELLO_NAMED_MODULES=ON \
        -DCMAKE_CXX_COMPILER="$compiler" >"$log" 2>&1; then
        echo "FAIL: $case: the configure succeeds"
        status=1
    elif ! tr -s ' \n' ' ' <"$log" | grep -qF "$message"; then
        cat "$log"
        echo "FAIL: $case: the configure fails without saying '$message'"
        status=1
    else
        echo "$case: stops with '$message'"
    fi
done <<EOF_CASES
old-cmake $old_cmake Ninja $cxx needs CMake 3.28 or later
old-compiler $cmake Ninja $old_cxx Use Clang 16 or later
makefiles $cmake Unix_Makefiles $cxx Use Ninja
EOF_CASES
exit $status
