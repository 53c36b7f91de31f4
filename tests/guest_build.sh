#!/bin/sh
# Builds a parent project that takes hello in as a subproject and links
# otherModule, and checks that it got that module, with the module's header
# and not the other's, and none of hello's tests, packaging or install rules;
# then runs its program, which must write the transcript's second line.
#
# usage: guest_build.sh CMAKE HELLO_SOURCE BUILD_DIR TRANSCRIPT GENERATOR PROGRAM-NAME
#                       [CMAKE-OPTION...] -- [EMULATOR...]
#
# PROGRAM-NAME is the parent's program's file name: guest, guest.exe, guest.wasm.

set -u
cmake=$1
source=$2
build=$3
transcript=$4
generator=$5
program_name=$6
shift 6
here=$(dirname "$0")
# shellcheck source=tests/project_build.sh
. "$here/project_build.sh"
split_options "$@"
shift $option_words

rm -rf "$build"
log=$build.log
if ! build_project "$cmake" "$log" "$build" -S "$here/guest" -G "$generator" -DHELLO_SOURCE_DIR="$source"; then
    echo "FAIL: the parent project does not build"
    exit 1
fi

status=0
for unwanted in CPackConfig.cmake hello/CTestTestfile.cmake hello/tests; do
    if [ -e "$build/$unwanted" ]; then
        echo "FAIL: the subproject made $unwanted in its parent's build"
        status=1
    fi
done
if ! "$cmake" --install "$build" --prefix "$build/root" >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: the parent project does not install"
    status=1
elif [ -n "$(find "$build/root" ! -type d 2>/dev/null)" ]; then
    echo "FAIL: the subproject installs into its parent's prefix:"
    find "$build/root" ! -type d
    status=1
fi
if "$cmake" --build "$build" --target other_header_probe >"$log" 2>&1; then
    echo "FAIL: a target that links otherModule can include other3.h"
    status=1
elif ! grep -Eq "[\"' ]other3\.h'?:? (No such file|file not found)" "$log"; then
    cat "$log"
    echo "FAIL: the probe of other3.h failed for another reason"
    status=1
fi

sed -n 2p "$transcript" >"$build/expected.txt"
sh "$here/run_case.sh" plain "$build/expected.txt" "$@" "$build/$program_name" || status=1
exit $status
