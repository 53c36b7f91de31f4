#!/bin/sh
# Checks that the README's table of presets is the one that the matrix makes
# (cmake -D README=ON -P tools/matrix.cmake): a row for each workflow preset
# of CMakePresets.json, in its order, with its description, and which
# release runs it as tools/releases.cmake declares. --write puts the
# matrix's table in the README's place instead.
#
# usage: readme_presets.sh [--write] CMAKE README

set -u
write=no
if [ "${1:-}" = --write ]; then
    write=yes
    shift
fi
cmake=$1
readme=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

"$cmake" -D README=ON -P "$here/../tools/matrix.cmake" >"$work/table" || exit 2
# The README's table: from its header "| preset |" to the first line that is
# not a row; the README around it.
awk -v table="$work/readme-table" -v rest="$work/readme" -v made="$work/table" '
    /^\| preset \|/ && !seen { seen = 1; in_table = 1
        while ((getline line < made) > 0) print line > rest }
    in_table && /^\|/ { print > table; next }
    { in_table = 0; print > rest }' "$readme"
[ -f "$work/readme-table" ] || { echo "FAIL: $readme has no table whose header begins '| preset |'"; exit 1; }
if [ "$write" = yes ]; then
    cmp -s "$work/readme" "$readme" || cp "$work/readme" "$readme"
    echo "$readme: the table of presets written from the matrix"
elif ! diff -u --label "the matrix (cmake -D README=ON -P tools/matrix.cmake)" --label "$readme" \
    "$work/table" "$work/readme-table"; then
    echo "FAIL: the README's table of presets is not the matrix's: sh tests/readme_presets.sh --write cmake $readme writes it"
    exit 1
else
    echo "$(($(wc -l <"$work/table") - 2)) presets, the README's table the matrix's"
fi
