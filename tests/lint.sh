#!/bin/sh
# The static checks of the sources: clang-tidy and cppcheck over the build's
# compile commands (C++17, or C++20 with the named module units in a
# named-modules build), clang-format over the C++ sources, shellcheck over
# the shell scripts. Each prints one line when clean, its findings otherwise.
#
# usage: lint.sh BUILD-DIR [CLANG-TIDY]    (a build with compile_commands.json;
#                                          CLANG-TIDY that of the build's Clang)

set -u
build=$1
cd "$(dirname "$0")/.." || exit 2
[ -f "$build/compile_commands.json" ] ||
    { echo "lint.sh: no $build/compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS=ON)"; exit 2; }
clang_tidy=${2:-clang-tidy}
std=c++17
sources='src/*.cpp'
tidy_options=
if grep -qx 'HELLO_NAMED_MODULES:BOOL=ON' "$build/CMakeCache.txt"; then
    std=c++20
    sources='src/*.cpp src/*.cppm'
    # main.cpp has the modules' functions from their imports, which
    # misc-include-cleaner (clang-tidy 17 and later) takes for missing headers.
    tidy_options=--checks=-misc-include-cleaner
fi
log=$(mktemp) || exit 2
trap 'rm -f "$log"' EXIT
status=0
# check NAME COMMAND...: runs one checker, its output shown only on failure.
check() {
    name=$1
    shift
    if ! command -v "$1" >/dev/null; then
        echo "$name: FAIL: $1 is not installed"
        status=1
    elif "$@" >"$log" 2>&1; then
        echo "$name: clean"
    else
        cat "$log"
        echo "$name: FAIL"
        status=1
    fi
}
# shellcheck disable=SC2086 # $sources are patterns, $tidy_options one option or none
check clang-tidy "$clang_tidy" -p "$build" --quiet $tidy_options $sources
check cppcheck cppcheck --project="$build/compile_commands.json" --enable=all --inconclusive \
    --std=$std --error-exitcode=1 --suppress=missingIncludeSystem --inline-suppr --quiet
check clang-format clang-format --dry-run -Werror src/*.cpp src/*.cppm src/*.h tests/*.cpp tests/*/*.cpp bench/*.c
check shellcheck shellcheck -s sh -x tests/*.sh tests/release/*.sh tests/tools/*.sh tests/release/piuparts/post_install_hello tests/release/install/post_install_checks bench/startup .ci/run \
    tools/install-deps tools/debian-root tools/modules-cmake tools/deb-unpack \
    .ci/job tools/binfmt tools/release tools/verify-release tools/authenticode tools/debian-mirror \
    tools/source-tarball tools/debian-source tools/presets
exit $status
