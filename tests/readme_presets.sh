#!/bin/sh
# Checks that the README's table of presets has one row for each workflow
# preset, in the same order, and no row without a preset.
#
# usage: readme_presets.sh CMAKE README

set -u
cmake=$1
readme=$2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

sh "$(dirname "$0")/presets.sh" workflow "$cmake" >"$work/presets" || exit 2
# The rows of the table whose header begins "| preset |": their first cells.
awk '/^\| preset \|/ { table = 1; next }
     table && !/^\|/ { exit }
     table && /^\| `/ { cell = $2; gsub(/[` ]/, "", cell); print cell }' FS='|' "$readme" >"$work/rows"
if ! diff -u --label presets --label "README rows" "$work/presets" "$work/rows"; then
    echo "FAIL: the README's table of presets and CMakePresets.json's workflow presets differ (- a preset without a row, + a row without a preset)"
    exit 1
fi
echo "$(wc -l <"$work/rows") presets, each with its README row"
