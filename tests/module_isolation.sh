#!/bin/sh
# Checks that no object file given refers to a module's function or to main:
# the printing modules call nothing of the program, nor each other.
#
# usage: module_isolation.sh NM OBJECTS...
#
# OBJECTS may each be a CMake list (a;b): a module with its named form has an
# object for each.

set -u
nm=$1
shift
status=0
IFS=';'
# shellcheck disable=SC2068 # each argument is split at ';' only
for object in $@; do
    if ! undefined=$("$nm" -u -C "$object"); then
        printf 'FAIL: cannot list the symbols of %s\n' "$object"
        status=1
    elif refs=$(printf '%s\n' "$undefined" | grep -Ew 'functionA|functionB|main'); then
        printf 'FAIL: %s refers to:\n%s\n' "$object" "$refs"
        status=1
    fi
done
exit $status
