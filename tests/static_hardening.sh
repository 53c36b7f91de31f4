#!/bin/sh
# Checks the hardening that a static program can show. That it loads nothing
# at all (no interpreter, no library) is loaded_libraries.sh's check.
#
# usage: static_hardening.sh READELF NM PROGRAM [musl]
#
# Checked: position-independent (ELF type DYN), a GNU_RELRO segment with
# immediate binding (BIND_NOW or NOW), a stack that is not executable and,
# but with musl (which has no _FORTIFY_SOURCE), the checked output functions:
# a static link takes from the C library only what is called, so
# __printf_chk is there only if the program's own code calls it. The stack
# protector cannot be told from the program: the C library's own code brings
# __stack_chk_fail into every static link, and a function without an array
# gets no canary.

set -u
readelf=$1
nm=$2
program=$3
libc=${4:-glibc}

status=0
fail() {
    printf 'FAIL: %s: %s\n' "$program" "$*"
    status=1
}

if ! header=$("$readelf" -hW "$program") || ! segments=$("$readelf" -lW "$program") ||
    ! dynamic=$("$readelf" -dW "$program") || ! symbols=$("$nm" "$program"); then
    echo "FAIL: cannot read $program"
    exit 1
fi
has() { printf '%s\n' "$1" | grep -Eq "$2"; }

has "$header" '^ *Type: *DYN ' || fail "not position-independent (ELF type is not DYN)"
has "$segments" '^ *GNU_RELRO ' || fail "has no RELRO segment"
has "$dynamic" '\(FLAGS\) .*BIND_NOW|\(FLAGS_1\) .* NOW' || fail "does not bind immediately"
has "$segments" '^ *GNU_STACK .* RWE ' && fail "has an executable stack"
if [ "$libc" != musl ]; then
    has "$symbols" ' T __printf_chk$' || fail "calls no checked printf (_FORTIFY_SOURCE)"
fi
exit $status
