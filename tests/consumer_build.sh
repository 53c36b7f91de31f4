#!/bin/sh
# Installs a build's development files beside the program into a fresh prefix,
# checks that the program's own install holds none of them, then builds a
# project that finds them with find_package(hello-modules) and runs its
# program, which must write the transcript's first two lines; then, where a
# .cps file is installed beside the CMake package, the same project finding
# the package hello by it.
# Given a prefix where they are installed already (a package's: /usr, or a
# root's usr), it builds against that: with no hint where it is for /usr.
#
# usage: consumer_build.sh CMAKE HELLO_BUILD|PREFIX WORK_DIR TRANSCRIPT GENERATOR
#                          PROGRAM-NAME [CMAKE-OPTION...] -- [EMULATOR...]

set -u
cmake=$1
hello_build=$2
work=$3
transcript=$4
generator=$5
program_name=$6
shift 6
here=$(dirname "$0")
# shellcheck source=tests/project_build.sh
. "$here/project_build.sh"
split_options "$@"
shift $option_words
build=$work/build
log=$work/log

rm -rf "$work"
mkdir -p "$work" || exit 2
if [ -f "$hello_build/CMakeCache.txt" ]; then
    prefix=$work/prefix
    if ! "$cmake" --install "$hello_build" --prefix "$prefix" >"$log" 2>&1; then
        cat "$log"
        echo "FAIL: the program does not install"
        exit 1
    fi
    development=$(find "$prefix" -name '*.h' -o -name '*.cppm' -o -name '*.cmake' -o -name '*.a' -o -name '*.pc' -o -name '*.cps' -o -name '*.so')
    if [ -n "$development" ]; then
        printf 'FAIL: the program installs development files:\n%s\n' "$development"
        exit 1
    fi
    if ! "$cmake" --install "$hello_build" --prefix "$prefix" --component development >"$log" 2>&1; then
        cat "$log"
        echo "FAIL: the development files do not install"
        exit 1
    fi
else
    prefix=$hello_build
fi
hint=-DCMAKE_PREFIX_PATH=$prefix
[ "$prefix" != /usr ] || hint=
if ! build_project "$cmake" "$log" "$build" -S "$here/consumer" -G "$generator" ${hint:+"$hint"}; then
    echo "FAIL: the project that uses the installed modules does not build"
    exit 1
fi
grep -h '^-- hello-modules: ' "$log"
sed -n 1,2p "$transcript" >"$work/expected.txt"
sh "$here/run_case.sh" plain "$work/expected.txt" "$@" "$build/$program_name" || exit 1

# CMake 4.3 and later write hello.cps too, beside the CMake package (which
# find_package(hello-modules) read above): the same project finds the
# package hello by it, with the same target names. Natively: a cross build
# is told the CMake package's folder outright.
version=$("$cmake" --version | sed -n 's/^cmake version \([0-9]*\.[0-9]*\).*/\1/p')
major=${version%.*} minor=${version#*.}
cps=$(find "$prefix" -name hello.cps)
if [ "$prefix" != "$work/prefix" ]; then
    # A package's .cps comes from the CMake that built it, read here or not.
    echo "hello.cps: ${cps:-none} (the build's own test reads it)"
    exit 0
elif [ "$major" -lt 4 ] || { [ "$major" -eq 4 ] && [ "$minor" -lt 3 ]; }; then
    [ -z "$cps" ] || { echo "FAIL: CMake $version installed a .cps: $cps"; exit 1; }
    echo "no hello.cps: CMake $version writes none (4.3 and later do)"
    exit 0
elif [ -z "$cps" ]; then
    echo "FAIL: CMake $version installed no hello.cps"
    exit 1
elif [ $# -gt 0 ]; then
    echo "hello.cps: not read under an emulator's toolchain"
    exit 0
fi
if ! build_project "$cmake" "$log" "$work/cps-build" -S "$here/consumer" -G "$generator" \
    -DCMAKE_PREFIX_PATH="$prefix" -DPACKAGE=hello -DEXPECT_CPS=ON; then
    echo "FAIL: the project that finds the modules by hello.cps does not build"
    exit 1
fi
grep -h '^-- hello-modules: ' "$log"
sh "$here/run_case.sh" plain "$work/expected.txt" "$work/cps-build/$program_name" || exit 1
# Another compiler (CPS_OTHER_CXX: Clang, for a build by GCC) imports the
# same modules from the same .cps.
[ -n "${CPS_OTHER_CXX:-}" ] || exit 0
options=$(printf '%s\n' "$options" | grep -v '^-DCMAKE_CXX_COMPILER=')
options="$options
"
if ! build_project "$cmake" "$log" "$work/cps-other" -S "$here/consumer" -G "$generator" \
    -DCMAKE_PREFIX_PATH="$prefix" -DPACKAGE=hello -DEXPECT_CPS=ON -DCMAKE_CXX_COMPILER="$CPS_OTHER_CXX"; then
    echo "FAIL: $CPS_OTHER_CXX does not build the project that finds the modules by hello.cps"
    exit 1
fi
echo "and by $("$CPS_OTHER_CXX" --version | head -n 1):"
grep -h '^-- hello-modules: ' "$log"
sh "$here/run_case.sh" plain "$work/expected.txt" "$work/cps-other/$program_name"
