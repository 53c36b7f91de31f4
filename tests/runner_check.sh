#!/bin/sh
# The build's runner delivers what the cases of run_case.sh give hello:
# arguments (an empty one, spaces, quotes, a backslash, option-like words),
# a variable of the environment, and standard input, checked on
# runner_probe, which prints what it got. (A Windows program's lines end in
# CR LF: the CRs are left out.)
#
# usage: runner_check.sh [RUNNER...] PROBE

set -u
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
printf 'line one\nline two\n' >"$work/input"
cat >"$work/expected" <<'END'
argument one
argument two\x20words
argument 
argument a"b
argument c\x5cd
argument --help
argument -
environment value\x20with\x20spaces
input 18
END
# The empty argument prints as "argument " with its space.
HELLO_RUNNER_PROBE='value with spaces' "$@" one 'two words' '' 'a"b' 'c\d' --help - \
    <"$work/input" >"$work/out.raw" 2>"$work/err"
status=$?
tr -d '\r' <"$work/out.raw" >"$work/out"
if [ "$status" -eq 0 ] && cmp -s "$work/expected" "$work/out"; then
    echo "the runner delivers the arguments, the environment and standard input:"
    cat "$work/out"
    exit 0
fi
echo "FAIL: status $status; what the program got, against what it was given:"
diff -u --label given --label got "$work/expected" "$work/out"
cat "$work/err"
exit 1
