#!/bin/sh
# Lists the names of the presets of one kind that CMakePresets.json defines,
# as CMake reads them (hidden ones left out), one a line, in their order; or
# prints the cmake command that one configure preset needs.
#
# usage: presets.sh workflow|package [CMAKE]
#        presets.sh cmake PRESET
#
# CMAKE is the cmake command (default: cmake); cpack is the one beside it.
# A preset that sets HELLO_NAMED_MODULES=ON needs CMake 3.28 or later: the
# one tools/modules-cmake names; any other takes the system's cmake.

set -eu
kind=$1
cd "$(dirname "$0")/.."
if [ "$kind" = cmake ]; then
    # cmake -N prints the preset's variables, inherited ones included.
    if cmake --preset "$2" -N 2>/dev/null | grep -qx '  HELLO_NAMED_MODULES="ON"'; then
        tools/modules-cmake
    else
        command -v cmake
    fi
    exit
fi
cmake=${2:-cmake}
case $kind in
workflow) set -- "$cmake" --workflow ;;
package) set -- "${cmake%cmake}cpack" ;;
*) echo "presets.sh: workflow, package or cmake, not '$kind'" >&2; exit 2 ;;
esac
# A lister that fails, or lists none, is an error: no list is not "no presets".
if ! listed=$("$@" --list-presets); then
    echo "presets.sh: $1 cannot list the $kind presets" >&2
    exit 1
fi
names=$(printf '%s\n' "$listed" | sed -n 's/^  "\([^"]*\)".*/\1/p')
[ -n "$names" ] || { echo "presets.sh: $1 lists no $kind preset" >&2; exit 1; }
printf '%s\n' "$names"
