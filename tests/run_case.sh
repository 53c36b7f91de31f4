#!/bin/sh
# Runs a program as a user would, under one named set of conditions, and checks
# its standard output, standard error and exit status byte for byte.
#
# usage: run_case.sh CASE GOLDEN COMMAND [ARGUMENT...]
#
# COMMAND is the program, or an emulator followed by the program. GOLDEN is the
# output expected when the run succeeds; its line end (LF or CR LF) is also the
# one expected on standard error. Exit status 77 means the case cannot run
# here (the reason is printed).
#
# Environment:
#   REASON_REQUIRED=1  a write error must give the system's reason
#   STDOUT_FAULT       the stdout_fault helper, for the pipe and fsize cases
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
# Cases that expect status 1 and one "hello: write error: <reason>" line whose
# reason names the fault (the reason may be missing unless REASON_REQUIRED=1):
#   stdout-full      stdout is /dev/full
#   stdout-closed    stdout closed
#   stdout-readonly  stdout open for reading only
#   stdout-fsize     a file-size limit of 32 bytes, SIGXFSZ ignored
#   pipe-full        stdout a full non-blocking pipe
#   pipe-ignored     stdout a pipe without a reader, SIGPIPE ignored
#   pipe-blocked     stdout a pipe without a reader, SIGPIPE blocked
#   pipe-nosignal    stdout a pipe without a reader, on a system without
#                    SIGPIPE (Windows: msvcrt's EINVAL for ERROR_NO_DATA;
#                    WASI: EPIPE)
#   inject-eio, inject-enospc, inject-eintr, inject-eagain, inject-ebadf
#                    strace makes the write (write or writev) to stdout fail
#   inject-epipe-ignored  ... with EPIPE, SIGPIPE ignored
#   inject-close     strace makes closing stdout fail with EIO
# Cases that expect death by SIGPIPE and empty stderr:
#   pipe             stdout a pipe without a reader
#   inject-epipe     strace makes the write fail with EPIPE and sends SIGPIPE
# Case that expects status 1 and nothing on stderr:
#   inject-stderr    strace makes the writes to stdout and to stderr fail

set -u

case_name=$1
golden=$2
shift 2

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
out=$work/stdout
err=$work/stderr
: >"$out"
: >"$err"

cr=$(printf '\r')
eol=''
if grep -q "$cr" "$golden"; then
    eol=$cr
fi

skip() {
    printf 'SKIPPED: %s\n' "$*"
    exit 77
}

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

# Runs the command with its stdout on a real fault set up by the helper;
# stdout and stderr are the caller's.
run_fault() {
    [ -n "${STDOUT_FAULT:-}" ] || { echo "run_case.sh: STDOUT_FAULT is not set" >&2; exit 2; }
    "$STDOUT_FAULT" "$@"
    status=$?
}

# sigpipe_ignored_across_exec: whether a program that the fault helper starts
# with SIGPIPE ignored has it ignored, as POSIX has exec keep it: a shell in
# hello's place, which SIGPIPE sent to itself must not end. qemu-user,
# emulating the shells and the helper, does not pass it on (seen on an
# emulated arm64 Debian: hello ended by SIGPIPE, status 141).
sigpipe_ignored_across_exec() {
    # shellcheck disable=SC2016 # the inner shell expands $$
    [ "$( (trap '' PIPE && "$STDOUT_FAULT" broken-pipe sh -c 'kill -PIPE $$; echo kept >&2') 2>&1)" = kept ]
}

# inject TRACED-PATH... -- STRACE-INJECTION COMMAND...: runs the command under
# strace, with the injection applied only to calls on the paths given.
inject() {
    command -v strace >/dev/null || skip "strace is not installed"
    strace -qq -o /dev/null true 2>/dev/null || skip "strace cannot trace here (ptrace refused)"
    # Rewrites "PATH... -- INJECTION COMMAND..." in place as
    # "-P PATH... -e inject=INJECTION COMMAND...": every word stays one word.
    state=paths
    for word do
        shift
        case $state in
        paths) if [ "$word" = -- ]; then state=injection; else set -- "$@" -P "$word"; fi ;;
        injection) set -- "$@" -e "inject=$word"; state=program ;;
        program) set -- "$@" "$word" ;;
        esac
    done
    run strace -qq -o /dev/null "$@"
}

expect=transcript
reason=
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
stdout-full) reason='No space left on device'; run_stdout_elsewhere "$@" >/dev/full ;;
stdout-closed) reason='Bad file descriptor'; run_stdout_elsewhere "$@" >&- ;;
stdout-readonly) reason='Bad file descriptor'; run_stdout_elsewhere "$@" 1</dev/null ;;
stdout-fsize)
    # The limit holds for every file the program writes: stderr goes to a pipe.
    reason='File too large'
    { run_fault fsize 32 "$@" 2>&1 >"$out"; echo "$status" >"$work/status"; } | cat >"$err"
    status=$(cat "$work/status") ;;
pipe-full) reason='Resource temporarily unavailable'; run_fault full-pipe "$@" 2>"$err" ;;
pipe-ignored)
    reason='Broken pipe'
    sigpipe_ignored_across_exec ||
        skip "an ignored SIGPIPE is not kept across an exec here (qemu-user's limit): the case cannot ignore hello's"
    trap '' PIPE
    run_fault broken-pipe "$@" 2>"$err" ;;
pipe-blocked) reason='Broken pipe'; run_fault broken-pipe-blocked "$@" 2>"$err" ;;
pipe-nosignal) reason='Invalid argument|Broken pipe'; run_fault broken-pipe "$@" 2>"$err" ;;
pipe) expect=sigpipe; run_fault broken-pipe "$@" 2>"$err" ;;
inject-eio) reason='Input/output error|I/O error'; inject "$out" -- write,writev:error=EIO "$@" ;;
inject-enospc) reason='No space left on device'; inject "$out" -- write,writev:error=ENOSPC "$@" ;;
inject-eintr) reason='Interrupted system call'; inject "$out" -- write,writev:error=EINTR "$@" ;;
inject-eagain) reason='Resource temporarily unavailable'; inject "$out" -- write,writev:error=EAGAIN "$@" ;;
inject-ebadf) reason='Bad file descriptor'; inject "$out" -- write,writev:error=EBADF "$@" ;;
inject-epipe) expect=sigpipe; inject "$out" -- write,writev:error=EPIPE:signal=SIGPIPE "$@" ;;
inject-epipe-ignored)
    reason='Broken pipe'
    trap '' PIPE
    inject "$out" -- write,writev:error=EPIPE "$@" ;;
inject-close) reason='Input/output error|I/O error'; inject "$out" -- close:error=EIO "$@" ;;
inject-stderr) expect=silent-failure; inject "$out" "$err" -- write,writev:error=EIO "$@" ;;
*) echo "run_case.sh: unknown case '$case_name'" >&2; exit 2 ;;
esac
[ -n "$reason" ] && expect=write-error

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
    if [ "$(wc -l <"$err")" -ne 1 ] || [ "$(tail -c 1 "$err" | od -An -tx1 | tr -d ' ')" != 0a ]; then
        fail "standard error is not exactly one line"
    fi
    pattern="hello: write error: ($reason)"
    [ "${REASON_REQUIRED:-0}" = 1 ] || pattern="hello: write error(: ($reason))?"
    grep -Eqx "$pattern$eol" "$err" || fail "standard error does not match: $pattern"
    grep -q Success "$err" && fail "the reported reason is a success"
    ;;
sigpipe)
    if [ "$status" -le 128 ] || [ "$(kill -l "$status")" != PIPE ]; then
        fail "exit status $status, expected death by SIGPIPE"
    fi
    [ -s "$err" ] && fail "standard error is not empty"
    ;;
silent-failure)
    [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
    [ -s "$err" ] && fail "standard error is not empty"
    ;;
esac

[ "$failed" -eq 0 ] && exit 0

# Line ends and trailing spaces made visible: $ ends a line, ^M is a carriage
# return, and other control bytes show in ^ or M- notation.
cat -A "$golden" >"$work/expected.shown"
cat -A "$out" >"$work/stdout.shown"
if [ "$expect" = transcript ] && cmp -s "$golden" "$out"; then
    echo "--- standard output: as expected"
elif [ "$expect" = transcript ]; then
    echo "--- standard output: expected (-) and actual (+), \$ marks each line end"
    diff -u --label expected --label actual "$work/expected.shown" "$work/stdout.shown"
else
    echo "--- standard output ($(wc -c <"$out") bytes), \$ marks each line end:"
    printf '%s\n' "$(cat "$work/stdout.shown")"
fi
echo "--- standard error:"
cat "$err"
exit 1
