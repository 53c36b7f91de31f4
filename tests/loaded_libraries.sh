#!/bin/sh
# Checks that a program (ELF, PE or WebAssembly) names no shared library
# outside the list given, so that it loads nothing it does not need. An ELF
# program may also name its own interpreter, the C library's dynamic loader
# (where glibc keeps the stack protector's guard, some targets link it as a
# library). With no list, the program must be static: no library and no
# interpreter at all.
#
# usage: loaded_libraries.sh OBJDUMP READELF PROGRAM [ALLOWED...]
#        loaded_libraries.sh --imports COMMAND... -- PROGRAM [ALLOWED...]
#
# --imports: PROGRAM is a WebAssembly module, whose libraries are the modules
# it imports from; COMMAND PROGRAM lists its imports, "MODULE NAME KIND" a line.

set -u
interpreter=
if [ "$1" = --imports ]; then
    shift
    # Rewrites "COMMAND... -- PROGRAM ALLOWED..." in place as "COMMAND...",
    # keeping PROGRAM and the names allowed (which hold no spaces) aside.
    state=words
    program=
    allowed=
    for word do
        shift
        case $state in
        words) if [ "$word" = -- ]; then state=program; else set -- "$@" "$word"; fi ;;
        program) program=$word; state=allowed ;;
        allowed) allowed="$allowed $word" ;;
        esac
    done
    if ! imports=$("$@" "$program"); then
        echo "FAIL: cannot list the imports of $program"
        exit 1
    fi
    libraries=$(printf '%s\n' "$imports" | sed -n 's/^\([^ ]*\) .*/\1/p' | sort -u)
    for library in $libraries; do
        echo "$program imports from $library:" \
            "$(printf '%s\n' "$imports" | awk -v from="$library" '$1 == from { printf "%s ", $2 }')"
    done
    # shellcheck disable=SC2086 # $allowed is a list of names
    set -- $allowed
else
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
    if printf '%s\n' "$headers" | grep -q 'file format elf'; then
        interpreter=$("$readelf" -lW "$program" | sed -n 's/.*Requesting program interpreter: \(.*\)]$/\1/p')
    fi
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
