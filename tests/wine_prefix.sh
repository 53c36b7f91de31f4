#!/bin/sh
# Creates the Wine prefix that the tests run in, once, and quietly: Wine's
# messages are shown only if creating it fails.
#
# usage: wine_prefix.sh PREFIX WINESERVER... -- WINE...
# WINESERVER is the command that runs PREFIX's server, WINE the one that runs
# a Windows program in PREFIX, with Wine's error messages on.

set -u
prefix=$1
shift
wineserver=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    wineserver="$wineserver$(printf '%s\n' "$1")
"
    shift
done
[ "${1:-}" = -- ] || { echo "usage: wine_prefix.sh PREFIX WINESERVER... -- WINE..." >&2; exit 2; }
shift
[ -f "$prefix/system.reg" ] && exit 0

log=$(mktemp) || exit 2
trap 'rm -f "$log"' EXIT
# wineboot returns before the server has written the registry out: wait for it.
# shellcheck disable=SC2086 # $wineserver holds one word a line
if ! { "$@" wineboot --init && (IFS='
' && exec $wineserver -w); } >"$log" 2>&1 ||
    [ ! -f "$prefix/system.reg" ]; then
    echo "FAIL: cannot create the Wine prefix $prefix:"
    cat "$log"
    exit 1
fi
