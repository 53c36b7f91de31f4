#!/bin/sh
# Checks that a program's file header is that of its target.
#
# usage: binary_header.sh READELF OBJDUMP PROGRAM elf CLASS ORDER MACHINE [FLAG]
#        binary_header.sh READELF OBJDUMP PROGRAM pe MAGIC FORMAT
#        binary_header.sh READELF OBJDUMP PROGRAM like REFERENCE
#        binary_header.sh READELF OBJDUMP PROGRAM wasm VERSION
#
# elf: readelf -h says Class CLASS (ELF32, ELF64), Data ORDER (little, big)
# endian, Machine MACHINE (a dot stands for any character) and, unless FLAG is
# - or missing, a word FLAG among the Flags. pe: a console program (Windows
# CUI) whose optional header is MAGIC (PE32, PE32+), of objdump's format
# FORMAT (pei-i386, pei-x86-64). like: the same ELF class, byte order, machine
# and flags as the program REFERENCE, which runs on the build machine. wasm:
# a WebAssembly module, its magic bytes \0asm and then VERSION as a 32-bit
# little-endian word.

set -u
readelf=$1
objdump=$2
program=$3
kind=$4
shift 4

status=0
fail() {
    printf 'FAIL: %s: %s\n' "$program" "$*"
    status=1
}
# expect TEXT LINE-PATTERN: TEXT has a line that matches the extended regex.
expect() {
    printf '%s\n' "$1" | grep -Eq "$2" || fail "no line '$2' in its header"
}
# elf_fields FILE: the Class, Data, Machine and Flags lines of its ELF header.
elf_fields() {
    "$readelf" -h "$1" | grep -E '^ *(Class|Data|Machine|Flags):'
}

case $kind in
elf)
    header=$("$readelf" -h "$program") || { echo "FAIL: $program: not an ELF file"; exit 1; }
    expect "$header" "^ *Class: *$1\$"
    expect "$header" "^ *Data: .*$2 endian"
    expect "$header" "^ *Machine: *$3\$"
    [ "${4:--}" = - ] || expect "$header" "^ *Flags: .*\\b$4\\b"
    echo "$program: $1, $2-endian, $3${4:+ $4}"
    ;;
pe)
    header=$("$objdump" -p -f "$program") || { echo "FAIL: $program: not a PE file"; exit 1; }
    expect "$header" "file format $2\$"
    expect "$header" "^Magic.*\\($(printf '%s' "$1" | sed 's/+/\\+/')\\)"
    expect "$header" '^Subsystem.*\(Windows CUI\)'
    echo "$program: $1 ($2), Windows CUI"
    ;;
like)
    expected=$(elf_fields "$1") || { echo "FAIL: cannot read $1"; exit 1; }
    actual=$(elf_fields "$program") || { echo "FAIL: $program: not an ELF file"; exit 1; }
    if [ "$expected" != "$actual" ]; then
        fail "its header is not that of the build machine's $1:"
        printf '%s\n--- expected:\n%s\n' "$actual" "$expected"
    else
        echo "$program: as the build machine's programs:"
        printf '%s\n' "$actual"
    fi
    ;;
wasm)
    header=$(od -An -tx1 -N8 "$program" | tr -d ' \n') || { echo "FAIL: cannot read $program"; exit 1; }
    version=$(printf '%08x' "$1" | sed 's/\(..\)\(..\)\(..\)\(..\)/\4\3\2\1/')
    if [ "$header" = "0061736d$version" ]; then
        echo "$program: WebAssembly module, version $1"
    else
        fail "its first bytes are '$header', not a WebAssembly module's of version $1 (0061736d$version)"
    fi
    ;;
*)
    echo "binary_header.sh: unknown kind '$kind'" >&2
    exit 2
    ;;
esac
exit $status
