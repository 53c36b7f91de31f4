#!/bin/sh
# The docs as tests: every command block of the given Markdown pages runs as
# written, in the pages' order, in a fresh root of a Debian release
# (tools/debian-root --fresh: nothing installed but what the blocks install)
# and on a fresh copy of this tree, or is marked as not run, with why. A
# block is a run of lines indented by four spaces or more (after a blank
# line), or a fenced one. A comment on the line before it says how it runs:
#
#   (none)                           each line is a command, run as root in the
#                                    release's root; a line ending in \ goes on
#   <!-- not run: REASON -->         an illustration, a sample or a command that
#                                    needs what a check cannot have
#   <!-- on the build machine -->    run outside the root, as root, on this
#                                    machine (a block of tools/debian-root lines)
#   <!-- fill: TEXT=VALUE ... -->    (before one of the above, or alone) a
#                                    placeholder filled as a reader would
#   <!-- status: N -->               the exit status of the block's "$ "
#                                    commands, where the page says it is not 0
#
# In a block whose lines begin with "$ ", those are the commands and the
# lines after each are what it writes (standard output and error together),
# compared byte for byte, and its exit status is 0 or the marker's. A block that names a preset (--preset NAME) that
# the release's matrix leaves out (tools/matrix.cmake) is left out there,
# with the matrix's reason. A command that fails, an output that differs, a
# block neither run nor marked, or a marker that is not one of these, fails
# the check.
#
#   tests/doc_commands.sh list PAGE...
#   tests/doc_commands.sh check [--machine] RELEASE WORK PAGE...   (as root)
#
# list prints each block's place and how it runs. check copies the tree as it
# is (a clone with the work tree's files over it) into WORK/clone, then runs
# the blocks there; those of the build machine only with --machine (once a
# run of CI, not once a release). (tools/debian-root runs "doc_commands.sh run DIR" in the
# root: the commands that check wrote into DIR.)

set -eu
here=$(cd "$(dirname "$0")/.." && pwd)

fail() {
    printf 'doc commands: %s\n' "$*" >&2
    exit 1
}

# blocks PAGE...: every block of the pages, on lines of fields split by a
# tab: "block PAGE LINE KIND FILLS STATUS" (KIND run, machine or not-run;
# FILLS the fill marker's TEXT=VALUE words; STATUS the status marker's, or
# 0), then "line LINE TEXT" for each of its lines
# (continuations joined), unindented. A marker that the check does not know
# is an error.
blocks() {
    awk -v tab='	' '
        function marker(text) {
            sub(/^ *<!-- */, "", text); sub(/ *-->$/, "", text)
            if (text ~ /^fill: /) { fills = substr(text, 7); return }
            if (text ~ /^status: [0-9]+$/) { status = substr(text, 9); return }
            if (text ~ /^not run: ./) { kind = "not-run"; return }
            if (text == "on the build machine") { kind = "machine"; return }
            printf "%s:%d: not a marker of the docs check: <!-- %s -->\n", FILENAME, FNR, text > "/dev/stderr"
            bad = 1
        }
        function begin() {
            print "block" tab FILENAME tab FNR tab kind tab fills tab status
            inblock = 1; joined = ""
        }
        function finish() {
            if (joined != "") print "line" tab start tab joined
            inblock = 0; kind = "run"; fills = ""; status = 0; joined = ""
        }
        function add(text) {
            if (joined == "") start = FNR
            if (text ~ /\\$/) { joined = joined substr(text, 1, length(text) - 1); return }
            joined = joined text
            print "line" tab start tab joined
            joined = ""
        }
        FNR == 1 { kind = "run"; fills = ""; status = 0; inblock = 0; fence = 0; blank = 1 }
        fence {
            if ($0 ~ /^ *```/) { fence = 0; finish(); blank = 0; next }
            add($0); next
        }
        /^ *```/ { begin(); fence = 1; next }
        inblock && /^    +[^ ]/ { sub(/^ +/, ""); add($0); next }
        inblock && /^$/ { next }
        inblock { finish() }
        /^ *<!-- .* -->$/ { marker($0); blank = 1; next }
        blank && /^    +[^ ]/ { begin(); sub(/^ +/, ""); add($0); blank = 0; next }
        { blank = ($0 ~ /^$/) }
        /^[^<]/ && !inblock { kind = "run"; fills = ""; status = 0 }
        END { if (bad) exit 1 }
    ' "$@"
}

case ${1:-} in
list)
    shift
    parsed=$(blocks "$@") || exit 1
    printf '%s\n' "$parsed" | awk -F '	' '$1 == "block" { print $2 ":" $3 ": " $4 ($5 != "" ? " (fill: " $5 ")" : "") }'
    exit
    ;;
run)
    # The commands that check wrote, in order: NNN.cmd, its place NNN.where
    # and, where compared, its output NNN.out and exit status NNN.status.
    dir=$2
    [ -n "$(ls "$dir")" ] || fail "no commands in $dir"
    for command in "$dir"/*.cmd; do
        where=$(cat "${command%.cmd}.where")
        printf '$ %s\n' "$(cat "$command")"
        started=$(date +%s)
        if [ -f "${command%.cmd}.out" ]; then
            status=0
            sh -c "$(cat "$command")" >"${command%.cmd}.got" 2>&1 </dev/null || status=$?
            diff -u --label "$where: as the page shows" --label "as it ran" \
                "${command%.cmd}.out" "${command%.cmd}.got" || fail "$where: the output differs (above)"
            [ "$status" = "$(cat "${command%.cmd}.status")" ] ||
                fail "$where: exit status $status, not $(cat "${command%.cmd}.status") as the page says"
        else
            sh -c "set -e; $(cat "$command")" </dev/null || fail "$where: failed: $(cat "$command")"
        fi
        echo "=== $where: $(($(date +%s) - started))s"
    done
    exit
    ;;
check) ;;
*) echo "usage: tests/doc_commands.sh list PAGE... | check [--machine] RELEASE WORK PAGE..." >&2; exit 2 ;;
esac

shift
on_machine=no
[ "$1" != --machine ] || { on_machine=yes; shift; }
release=$1
work=$2
shift 2
[ $# -gt 0 ] || fail "no page to check"
cd "$here"
line=$(cmake -D RELEASE="$release" -D RELEASES=ON -P tools/matrix.cmake)
codename=${line%% *}
matrix=$(cmake -D RELEASE="$codename" -P tools/matrix.cmake)
parsed=$(blocks "$@") || fail "a page has a marker the check does not know (above)"

# The tree as a reader has it: cloned, with this work tree's files over it.
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
git clone --quiet --no-hardlinks "$here" "$work/clone"
git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf - -- | tar -xf - -C "$work/clone"
inside=$work/clone/build/releases/$codename/doc-commands
machine=$work/machine
mkdir -p "$inside" "$machine"

# Each command into the folder of where it runs; a block left out, or not
# run, said so.
printf '%s\n' "$parsed" | matrix=$matrix awk -F '	' -v inside="$inside" -v machine="$machine" -v release="$release" '
    BEGIN {
        n = split(ENVIRON["matrix"], lines, "\n")
        for (i = 1; i <= n; i++) {
            split(lines[i], w, " ")
            name = w[2]; sub(/\/.*/, "", name)
            if (w[1] == "run") runs[name] = 1
            reason = lines[i]; sub(/^[^ ]+ [^ ]+ ?/, "", reason)
            if (w[1] == "skip") skips[name] = reason
        }
    }
    function emit(file, text) { printf "%s\n", text > file; close(file) }
    # flush: the block held, each line a command (its output after it, for
    # "$ " lines), unless the block is left out.
    function flush(    i, rest, name, dir, base, out) {
        if (held == "") return
        if (kind == "not-run") { print where ": not run (marked)"; held = ""; return }
        for (i = 1; i <= nlines; i++) {
            rest = text[i]
            while (match(rest, /--preset [^ ]+/)) {
                name = substr(rest, RSTART + 9, RLENGTH - 9)
                rest = substr(rest, RSTART + RLENGTH)
                if ((name in skips) && !(name in runs)) {
                    print where ": left out on Debian " release ": " name " (" skips[name] ")"
                    held = ""
                    return
                }
            }
        }
        dir = kind == "machine" ? machine : inside
        out = ""
        for (i = 1; i <= nlines; i++) {
            if (out != "" && text[i] !~ /^\$ /) { printf "%s\n", text[i] >> out; close(out); continue }
            base = sprintf("%s/%03d", dir, ++count)
            emit(base ".where", page ":" at[i])
            if (text[i] ~ /^\$ /) {
                emit(base ".cmd", substr(text[i], 3))
                emit(base ".status", status)
                out = base ".out"; printf "" > out; close(out)
            } else
                emit(base ".cmd", text[i])
        }
        held = ""
    }
    $1 == "block" {
        flush()
        page = $2; where = $2 ":" $3; kind = $4; nfill = split($5, fill, " "); status = $6
        held = where; nlines = 0
        next
    }
    $1 == "line" {
        line = $3
        for (i = 1; i <= nfill; i++) {
            eq = index(fill[i], "=")
            key = substr(fill[i], 1, eq - 1); value = substr(fill[i], eq + 1)
            # Each place once, left to right: a value may hold its key.
            done = ""
            while ((pos = index(line, key)) > 0) {
                done = done substr(line, 1, pos - 1) value
                line = substr(line, pos + length(key))
            }
            line = done line
        }
        text[++nlines] = line; at[nlines] = $2
    }
    END { flush() }
'

echo "=== in a fresh root of Debian $release"
"$work/clone/tools/debian-root" --fresh "$release" sh -c "cd '$work/clone' && sh tests/doc_commands.sh run build/doc-commands" ||
    fail "on Debian $release: failed (above)"
if [ "$on_machine" = yes ] && [ -n "$(ls "$machine")" ]; then
    echo "=== on the build machine"
    (cd "$work/clone" && sh tests/doc_commands.sh run "$machine") || fail "on the build machine: failed (above)"
fi
