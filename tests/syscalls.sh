#!/bin/sh
# Checks the system calls that the program itself makes, after its C
# library's start-up: all of the transcript in one write (write or writev)
# to standard output, then closing it, then exit_group; nothing else. On a
# pipe, or on a terminal (a pseudo-terminal of util-linux's script, whose
# output ends its lines with CR LF).
#
# usage: syscalls.sh GOLDEN PROGRAM [pipe|terminal]

set -u
golden=$1
program=$2
output=${3:-pipe}
command -v strace >/dev/null || { echo "SKIPPED: strace is not installed"; exit 77; }
strace -qq -o /dev/null true 2>/dev/null || { echo "SKIPPED: strace cannot trace here (ptrace refused)"; exit 77; }

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
case $output in
pipe)
    strace -qq -e signal=none -o "$work/trace" "$program" >"$work/out" 2>"$work/err"
    status=$? ;;
terminal)
    command -v script >/dev/null || { echo "FAIL: script is not installed (Debian: bsdutils)"; exit 1; }
    # script runs its command with the shell, which is told the paths in
    # its environment.
    # shellcheck disable=SC2016 # the inner shell expands them
    trace=$work/trace program=$program SHELL=/bin/sh \
        script -q -e -c 'strace -qq -e signal=none -o "$trace" "$program"' /dev/null \
        </dev/null >"$work/out.crlf" 2>"$work/err"
    status=$?
    tr -d '\r' <"$work/out.crlf" >"$work/out" ;;
*) echo "usage: syscalls.sh GOLDEN PROGRAM [pipe|terminal]"; exit 2 ;;
esac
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
