#!/bin/sh
# Creates the Wine prefix that the tests run in, once, and quietly: Wine's
# messages are shown only if creating it fails. Then starts its server for
# as long as the tests run (wine.server-stop ends it), and begins the
# server's session with a program of its own:
# - A server that ends three seconds after its last program, as Wine's does
#   by itself, may end as the next program connects, which then fails ("wine
#   client error ... Connection reset by peer", seen on a loaded machine).
# - The first program of a session starts "wineboot --init", which starts
#   Wine's services: they inherit that program's standard streams and hold
#   them until the server ends, and wineboot writes its own errors there
#   (the Run key's menu builder, disabled here: "err:wineboot:process_run_key
#   ..."). Seen: a fresh prefix, then hello run 12 times at once, the Wine
#   error channel on: one run's standard error held wineboot's line. Here
#   the session's boot writes into this script's log, not into a case's.
#
# usage: wine_prefix.sh PREFIX WINESERVER... -- WINE...
# WINESERVER is the command that runs PREFIX's server, WINE the one that runs
# a Windows program in PREFIX, as the tests do.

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

log=$(mktemp) || exit 2
trap 'rm -f "$log"' EXIT
# wineboot returns before the server has written the registry out: wait for it.
# shellcheck disable=SC2086 # $wineserver holds one word a line
if [ ! -f "$prefix/system.reg" ] && { ! { "$@" wineboot --init && (IFS='
' && exec $wineserver -w); } >"$log" 2>&1 || [ ! -f "$prefix/system.reg" ]; }; then
    echo "FAIL: cannot create the Wine prefix $prefix:"
    cat "$log"
    exit 1
fi
# The server goes to the background by itself, its streams not the test's.
# shellcheck disable=SC2086 # $wineserver holds one word a line
(IFS='
' && exec $wineserver -p) </dev/null >/dev/null 2>&1 || { echo "FAIL: cannot start the prefix's server"; exit 1; }
# cmd returns once wineboot has signalled the boot done.
if ! "$@" cmd /c exit 0 </dev/null >"$log" 2>&1; then
    echo "FAIL: cannot begin the server's session in $prefix:"
    cat "$log"
    exit 1
fi
