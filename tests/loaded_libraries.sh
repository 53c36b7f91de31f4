#!/bin/sh
# Checks that a program (ELF or PE) names no shared library outside the list
# given, so that it loads nothing it does not need. An ELF program may also
# name its own interpreter, the C library's dynamic loader (where glibc keeps
# the stack protector's guard, some targets link it as a library). With no
# list, the program must be static: no library and no interpreter at all.
#
# usage: loaded_libraries.sh OBJDUMP READELF PROGRAM [ALLOWED...]

set -u
objdump=$1
readelf=$2
program=$3
shift 3

if ! headers=$("$objdump" -p "$program"); then
    echo "FAIL: cannot read the headers of $program"
    exit 1
fi
libraries=$(printf '%s\n' "$headers" |
    sed -n -e 's/^ *NEEDED *//p' -e 's/^[[:space:]]*DLL Name: *//p')
interpreter=
if printf '%s\n' "$headers" | grep -q 'file format elf'; then
    interpreter=$("$readelf" -lW "$program" | sed -n 's/.*Requesting program interpreter: \(.*\)]$/\1/p')
fi

if [ $# -eq 0 ]; then
    status=0
    [ -z "$interpreter" ] || { echo "FAIL: $program has an interpreter: $interpreter"; status=1; }
    for library in $libraries; do
        echo "FAIL: $program needs $library"
        status=1
    done
    exit $status
fi

[ -n "$libraries" ] || { echo "FAIL: $program names no shared library at all"; exit 1; }
status=0
for library in $libraries; do
    allowed=no
    for name in "$@" "${interpreter##*/}"; do
        [ "$library" = "$name" ] && allowed=yes
    done
    if [ $allowed = no ]; then
        echo "FAIL: $program needs $library; allowed: $* ${interpreter##*/}"
        status=1
    fi
done
exit $status
