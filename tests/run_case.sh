#!/bin/sh
# Runs a program as a user would, under one named set of conditions, and checks
# its standard output, standard error and exit status byte for byte.
#
# usage: run_case.sh CASE GOLDEN COMMAND [ARGUMENT...]
#
# COMMAND is the program, or an emulator followed by the program. GOLDEN is the
# output expected when the run succeeds; its line end (LF or CR LF) is also the
# one expected on standard error.
#
# Cases that expect GOLDEN on stdout, empty stderr and status 0:
#   plain          no changes
#   args-options   option-like arguments
#   args-empty     empty arguments
#   args-bytes     non-UTF-8 bytes, a newline, printf directives, escapes
#   args-many      2000 arguments (Windows caps a command line at 32767 characters)
#   env-empty      an empty environment
#   stdin-closed   standard input closed
#   stdin-noise    standard input full of random bytes
# Cases that expect status 1 and one "hello: write error[: reason]" line (the
# reason required when REASON_REQUIRED=1 is in the environment):
#   stdout-full    stdout is /dev/full
#   stdout-closed  stdout closed
#   pipe-ignored   COMMAND puts stdout on a broken pipe; SIGPIPE ignored
# Case that expects death by SIGPIPE and empty stderr:
#   pipe           COMMAND puts stdout on a broken pipe

set -u

case_name=$1
golden=$2
shift 2

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
out=$work/stdout
err=$work/stderr
: >"$out"

cr=$(printf '\r')
eol=''
if grep -q "$cr" "$golden"; then
    eol=$cr
fi

# Runs the command with stdout and stderr captured; sets status.
run() {
    "$@" >"$out" 2>"$err"
    status=$?
}

# Runs the command with stderr captured and stdout as the caller redirects it.
run_stdout_elsewhere() {
    "$@" 2>"$err"
    status=$?
}

expect=transcript
case $case_name in
plain) run "$@" ;;
args-options) run "$@" --help -h -v --version -- - --=x -0 /? ;;
args-empty) run "$@" '' '' '' ;;
args-bytes)
    run "$@" "$(printf '\377\376\200')" "$(printf 'two\nlines')" \
        '%s%n%d%x' "$(printf '\033[2J\007')" ' ' ;;
args-many) run "$@" $(seq -f 'argument-%g' 2000) ;;
env-empty) run env -i "$@" ;;
stdin-closed) run "$@" <&- ;;
stdin-noise)
    head -c 65536 /dev/urandom >"$work/noise"
    run "$@" <"$work/noise" ;;
stdout-full) expect=write-error; run_stdout_elsewhere "$@" >/dev/full ;;
stdout-closed) expect=write-error; run_stdout_elsewhere "$@" >&- ;;
pipe-ignored) expect=write-error; trap '' PIPE; run "$@" ;;
pipe) expect=sigpipe; run "$@" ;;
*) echo "run_case.sh: unknown case '$case_name'" >&2; exit 2 ;;
esac

failed=0
fail() {
    printf 'FAIL: %s\n' "$*"
    failed=1
}

case $expect in
transcript)
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ -s "$err" ] && fail "standard error is not empty"
    cmp -s "$golden" "$out" || fail "standard output differs from $golden"
    ;;
write-error)
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    lines=$(wc -l <"$err")
    if [ "$lines" -ne 1 ] || [ "$(tail -c 1 "$err" | od -An -c)" != '  \n' ]; then
        fail "standard error is not exactly one line"
    fi
    reason='(: .+)?'
    [ "${REASON_REQUIRED:-0}" = 1 ] && reason=': .+'
    grep -Eqx "hello: write error$reason$eol" "$err" ||
        fail "standard error is not a write error report"
    grep -q Success "$err" && fail "the reported reason is a success"
    ;;
sigpipe)
    if [ "$status" -le 128 ] || [ "$(kill -l "$status")" != PIPE ]; then
        fail "exit status $status, expected death by SIGPIPE"
    fi
    [ -s "$err" ] && fail "standard error is not empty"
    ;;
esac

if [ "$failed" -ne 0 ]; then
    echo "--- expected stdout:"; od -c "$golden"
    echo "--- stdout:"; od -c "$out"
    echo "--- stderr:"; od -c "$err"
    exit 1
fi
