#!/bin/sh
# Creates the Wine prefix that the tests run in, once, and quietly: Wine's
# messages are shown only if creating it fails.
#
# usage: wine_prefix.sh PREFIX WINESERVER WINE...
# WINE is the command that runs a Windows program in PREFIX, with Wine's error
# messages on.

set -u
prefix=$1
wineserver=$2
shift 2
[ -f "$prefix/system.reg" ] && exit 0

log=$(mktemp) || exit 2
trap 'rm -f "$log"' EXIT
# wineboot returns before the server has written the registry out: wait for it.
if ! { "$@" wineboot --init && WINEPREFIX=$prefix "$wineserver" -w; } >"$log" 2>&1 ||
    [ ! -f "$prefix/system.reg" ]; then
    echo "FAIL: cannot create the Wine prefix $prefix:"
    cat "$log"
    exit 1
fi
