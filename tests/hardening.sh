#!/bin/sh
# Checks that a program holds the hardening that its platform declares, and
# prints what it holds.
#
# usage: hardening.sh READELF NM OBJDUMP PROGRAM PROBE-OBJECT [EXPECTED...]
#
# EXPECTED names what it must hold, each of which must show. Windows
# (PE) programs:
#   aslr        DllCharacteristics DYNAMIC_BASE
#   nx          DllCharacteristics NX_COMPAT
# ELF programs:
#   pie         position-independent (ELF type DYN)
#   relro       a GNU_RELRO segment and immediate binding (BIND_NOW or NOW)
#   fortify     PROBE-OBJECT calls the checked snprintf (__snprintf_chk)
#   stack-protector  PROBE-OBJECT refers to __stack_chk_fail
# PROBE-OBJECT is a function with a local array built with the program's
# flags, which doc/hardening.md says why.
# The stack is never executable. A WebAssembly module has none of ELF's
# properties: only the probe's (fortify, stack-protector) can show.

set -u
readelf=$1
nm=$2
objdump=$3
program=$4
probe=$5
shift 5
has() { printf '%s\n' "$1" | grep -Eq "$2"; }

# check HOLDS EXPECTED...: fails for each EXPECTED that HOLDS does not name.
check() {
    holds=$1
    shift
    echo "$program holds:${holds:- nothing that was looked for}"
    for property in "$@"; do
        case " $holds " in
        *" $property "*) ;;
        *) echo "FAIL: $program does not hold $property"; status=1 ;;
        esac
    done
}

status=0
# What the probe holds, whatever the program's format.
if ! probe_symbols=$("$nm" "$probe"); then
    echo "FAIL: cannot read $probe"
    exit 1
fi
probe_holds=
# (glibc for ppc64el with IEEE long double names it __snprintf_chkieee128.)
has "$probe_symbols" ' U __snprintf_chk(ieee128)?$' && probe_holds="$probe_holds fortify"
has "$probe_symbols" ' U __stack_chk_fail' && probe_holds="$probe_holds stack-protector"

if headers=$("$objdump" -p "$program" 2>/dev/null) && has "$headers" 'file format pei-'; then
    holds=
    has "$headers" '^[[:space:]]+DYNAMIC_BASE' && holds="$holds aslr"
    has "$headers" '^[[:space:]]+NX_COMPAT' && holds="$holds nx"
    check "$holds$probe_holds" "$@"
    exit $status
fi

if [ "$(od -An -tx1 -N4 "$program" | tr -d ' \n')" = 0061736d ]; then
    echo "$program: a WebAssembly module, no ELF properties; its probe refers to:" \
        "$(printf '%s\n' "$probe_symbols" | sed -n 's/^ *U //p' | tr '\n' ' ')"
    check "$probe_holds" "$@"
    exit $status
fi

if ! header=$("$readelf" -hW "$program") || ! segments=$("$readelf" -lW "$program") ||
    ! dynamic=$("$readelf" -dW "$program"); then
    echo "FAIL: cannot read $program"
    exit 1
fi
holds=
has "$header" '^ *Type: *DYN ' && holds="$holds pie"
has "$segments" '^ *GNU_RELRO ' && has "$dynamic" '\(FLAGS\) .*BIND_NOW|\(FLAGS_1\) .* NOW' &&
    holds="$holds relro"
check "$holds$probe_holds" "$@"
if has "$segments" '^ *GNU_STACK .* RWE '; then
    echo "FAIL: $program has an executable stack"
    status=1
fi
exit $status
