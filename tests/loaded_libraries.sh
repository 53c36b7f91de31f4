#!/bin/sh
# Checks that a program (ELF or PE) names no shared library outside the list
# given, so that it loads nothing it does not need.
#
# usage: loaded_libraries.sh OBJDUMP PROGRAM ALLOWED...

set -u
objdump=$1
program=$2
shift 2

if ! headers=$("$objdump" -p "$program"); then
    echo "FAIL: cannot read the headers of $program"
    exit 1
fi
libraries=$(printf '%s\n' "$headers" |
    sed -n -e 's/^ *NEEDED *//p' -e 's/^[[:space:]]*DLL Name: *//p')
[ -n "$libraries" ] || { echo "FAIL: $program names no shared library at all"; exit 1; }

status=0
for library in $libraries; do
    allowed=no
    for name in "$@"; do
        [ "$library" = "$name" ] && allowed=yes
    done
    if [ $allowed = no ]; then
        echo "FAIL: $program needs $library; allowed: $*"
        status=1
    fi
done
exit $status
