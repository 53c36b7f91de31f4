#!/bin/sh
# Checks the system calls that the program itself makes, after its C
# library's start-up: all of the transcript in one write (write or writev)
# to standard output, then closing it, then exit_group; nothing else.
#
# usage: syscalls.sh GOLDEN PROGRAM

set -u
golden=$1
program=$2
command -v strace >/dev/null || { echo "SKIPPED: strace is not installed"; exit 77; }
strace -qq -o /dev/null true 2>/dev/null || { echo "SKIPPED: strace cannot trace here (ptrace refused)"; exit 77; }

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
strace -qq -e signal=none -o "$work/trace" "$program" >"$work/out" 2>"$work/err"
status=$?
size=$(wc -c <"$golden")
# From the first write to standard output on, each call's name with its
# first argument, and what it returned.
awk '/^writev?\(1,/ { on = 1 }
     on { match($0, /^[a-z_0-9]+\([^,)]*/); call = substr($0, 1, RLENGTH)
          result = $0; sub(/.*= /, "", result); print call ")", result }' \
    "$work/trace" | sed 's/^writev(/write(/' >"$work/calls"
printf 'write(1) %s\nclose(1) 0\nexit_group(0) ?\n' "$size" >"$work/expected"
if [ "$status" -eq 0 ] && cmp -s "$golden" "$work/out" && cmp -s "$work/expected" "$work/calls"; then
    echo "after its start-up $program makes only:"
    cat "$work/calls"
    exit 0
fi
echo "FAIL: exit status $status; the system calls from its first write to standard output on:"
diff -u --label expected --label actual "$work/expected" "$work/calls"
echo "--- the whole trace:"
cat "$work/trace"
exit 1
