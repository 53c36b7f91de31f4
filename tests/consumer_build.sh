#!/bin/sh
# Installs a build's development files beside the program into a fresh prefix,
# checks that the program's own install holds none of them, then builds a
# project that finds them with find_package(hello-modules) and runs its
# program, which must write the transcript's first two lines.
#
# usage: consumer_build.sh CMAKE HELLO_BUILD WORK_DIR TRANSCRIPT GENERATOR PROGRAM-NAME
#                          [CMAKE-OPTION...] -- [EMULATOR...]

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
prefix=$work/prefix
build=$work/build
log=$work/log

rm -rf "$work"
mkdir -p "$work" || exit 2
if ! "$cmake" --install "$hello_build" --prefix "$prefix" >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: the program does not install"
    exit 1
fi
development=$(find "$prefix" -name '*.h' -o -name '*.cppm' -o -name '*.cmake' -o -name '*.a')
if [ -n "$development" ]; then
    printf 'FAIL: the program installs development files:\n%s\n' "$development"
    exit 1
fi
if ! "$cmake" --install "$hello_build" --prefix "$prefix" --component development >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: the development files do not install"
    exit 1
fi
if ! build_project "$cmake" "$log" "$build" -S "$here/consumer" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix"; then
    echo "FAIL: the project that uses the installed modules does not build"
    exit 1
fi
sed -n 1,2p "$transcript" >"$work/expected.txt"
sh "$here/run_case.sh" plain "$work/expected.txt" "$@" "$build/$program_name"
