#!/bin/sh
# Lists the names of the presets of one kind that CMakePresets.json defines,
# as CMake reads them (hidden ones left out), one a line, in their order.
#
# usage: presets.sh workflow|package [CMAKE]
#
# CMAKE is the cmake command (default: cmake); cpack is the one beside it.

set -eu
kind=$1
cmake=${2:-cmake}
cd "$(dirname "$0")/.."
case $kind in
workflow) "$cmake" --workflow --list-presets ;;
package) "${cmake%cmake}cpack" --list-presets ;;
*) echo "presets.sh: workflow or package, not '$kind'" >&2; exit 2 ;;
esac | sed -n 's/^  "\([^"]*\)".*/\1/p'
