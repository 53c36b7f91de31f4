#!/bin/sh
# Checks that the README's table of presets has one row for each workflow
# preset, in the same order, and no row without a preset; and that its
# columns of releases say which release runs which preset as the matrix
# (tools/releases.cmake) declares it.
#
# usage: readme_presets.sh CMAKE README

set -u
cmake=$1
readme=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

sh "$here/presets.sh" workflow "$cmake" >"$work/presets" || exit 2
"$cmake" -P "$here/../tools/matrix.cmake" >"$work/matrix" || exit 2
# The table whose header begins "| preset |": its header's release columns
# (after the first two), then each row's preset and release cells.
awk -F '|' 'function cells(first,   i, cell, line) {
         line = first
         for (i = 4; i < NF; i++) { cell = $i; gsub(/^ +| +$/, "", cell); line = line " " cell }
         return line
     }
     /^\| preset \|/ { table = 1; print cells("preset"); next }
     table && !/^\|/ { exit }
     table && /^\| `/ { name = $2; gsub(/[` ]/, "", name); print cells(name) }' \
    "$readme" >"$work/rows"
status=0
if ! cut -d ' ' -f 1 "$work/rows" | sed 1d | diff -u --label presets --label "README rows" "$work/presets" -; then
    echo "FAIL: the README's table of presets and CMakePresets.json's workflow presets differ (- a preset without a row, + a row without a preset)"
    status=1
elif ! diff -u --label "tools/releases.cmake" --label "README columns" "$work/matrix" "$work/rows"; then
    echo "FAIL: the README's release columns and the matrix of tools/releases.cmake differ"
    status=1
else
    echo "$(($(wc -l <"$work/rows") - 1)) presets, each with its README row; the release columns match the matrix"
fi
exit $status
