#!/bin/sh
# What an editor sees: clangd, the one of the build's own Clang, checks each
# of the project's sources in the build's compile database (src/, named
# module units included) as it would on opening it, with the project's
# clang-tidy settings; any error, a clang-tidy finding among them, fails.
#
# usage: clangd_check.sh CLANGD BUILD-DIR SOURCE-DIR [CLANGD-OPTION...]

set -u
clangd=$1
build=$2
source_dir=$3
shift 3
command -v "$clangd" >/dev/null || { echo "FAIL: $clangd is not installed (Debian: $(basename "$clangd"))"; exit 1; }
[ -f "$build/compile_commands.json" ] || { echo "FAIL: no $build/compile_commands.json"; exit 1; }
# Each "file" of the database that lies in src/, once.
files=$(sed -n 's|^ *"file": "\(.*\)",\{0,1\}$|\1|p' "$build/compile_commands.json" |
    grep "^$source_dir/src/" | LC_ALL=C sort -u)
[ -n "$files" ] || { echo "FAIL: no source of $source_dir/src in $build/compile_commands.json"; exit 1; }
log=$(mktemp) || exit 2
trap 'rm -f "$log"' EXIT
status=0
for file in $files; do
    if "$clangd" "$@" --compile-commands-dir="$build" --check="$file" >"$log" 2>&1; then
        echo "${file#"$source_dir"/}: $(sed -n 's/^I\[[^]]*\] //; s/^All checks completed, /clangd: /p' "$log")"
    else
        grep '^E\[' "$log"
        echo "FAIL: ${file#"$source_dir"/}: $(sed -n 's/^I\[[^]]*\] All checks completed, //p' "$log")"
        status=1
    fi
done
exit $status
