#!/bin/sh
# Upgrade check of every kind of installable package: the packages of this
# tree (new) against those of the previous version (old), the same tree with
# the latest entry of packaging/changelog taken off. Both are built here,
# each in a copy of the tree's files under build/upgrade/, with the same
# preset. Then, each step a row of a table, checked after every step, each
# kind's table and check in its own file (upgrade_deb.sh, upgrade_rpm.sh,
# upgrade_nsis.sh):
#   .deb  (in a scratch root of this machine's release: tools/debian-root)
#         upgrade, reinstall, downgrade, switch to hello-modules-static and
#         back (when linux-musl, which makes it, is among the presets), purge
#   .rpm  (in a scratch root) the program's and the development files' together:
#         -i, -U, --reinstall, -U --oldpackage, -e
#   NSIS  (under Wine, a prefix of its own) the new installer over the old one,
#         silently and through its pages (on an X display of its own), with
#         and without Start Menu shortcuts, then the uninstaller
# Wherever hello runs, its output is compared with tests/golden/transcript.txt
# byte for byte (CR LF on Windows).
#
#   tests/release/upgrade_check.sh [PRESET...]   (default: the presets below)
#
# (tools/debian-root runs "tests/release/upgrade_check.sh --deb-steps PRESET..."
# in that root: the .deb steps alone, on the packages that PRESET... built.)

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=tests/release/jobs.sh
. "$release_dir/jobs.sh"
# shellcheck source=tests/release/rpm_root.sh
. "$release_dir/rpm_root.sh"
work=$source_tree/build/upgrade
# Which preset makes which kind of package. Only those given are built: one
# who asks for default alone checks default's packages, and may not have what
# linux-musl's build needs (tools/install-deps linux-musl); the .deb steps of
# hello-modules-static are left out then, and say so.
presets=${*:-default linux-musl shared windows-x86 windows-x64}
mkdir -p "$work/logs"

fail() {
    printf 'upgrade check: %s\n' "$*"
    exit 1
}
# quiet LOG COMMAND...: runs COMMAND, its output in LOG, shown if it fails.
quiet() {
    log=$1
    shift
    "$@" >"$log" 2>&1 || { status=$?; cat "$log"; return $status; }
}

# tree VERSION: a copy of the tree's files (those git knows, as they are now)
# in build/upgrade/VERSION/src; old's changelog lacks the latest entry.
# Time stamps are kept, so a second run builds only what changed.
tree() {
    dest=$work/$1/src
    mkdir -p "$dest"
    (cd "$source_tree" && git ls-files -z | xargs -0 tar -cf - --) | tar -xf - -C "$dest"
    if [ "$1" = old ]; then
        # An entry ends at its trailer line (" -- maintainer  date") and the
        # blank line after it.
        awk 'done { print; next } /^ -- / { done = 1; getline; next }' \
            "$source_tree/packaging/changelog" >"$dest/packaging/changelog.old"
        grep -q '^[a-z0-9]' "$dest/packaging/changelog.old" ||
            fail "packaging/changelog has one entry: no previous version to upgrade from"
        mv "$dest/packaging/changelog.old" "$dest/packaging/changelog"
    fi
}

# build VERSION PRESET: that version's packages of PRESET, in
# build/upgrade/VERSION/src/build/PRESET.
build() {
    log=$work/logs/$1-$2.log
    (cd "$work/$1/src" && rm -f "build/$2/$release_name"[-_]* &&
        cmake --preset "$2" && cmake --build --preset "$2" && cpack --preset "$2") \
        >"$log" 2>&1 || { cat "$log"; fail "cannot build $1 packages of $2 (above)"; }
}
# package VERSION PRESET PATTERN: sets found to the one package of that build
# that PATTERN matches. Not printed for a $(...): a fail there would end only
# the substitution's subshell, its reason taken as the value.
package() {
    # shellcheck disable=SC2086 # $3 is a pattern
    set -- "$work/$1/src/build/$2"/$3
    if [ $# != 1 ] || [ ! -f "$1" ]; then fail "not one package: $*"; fi
    found=$1
}

# check_run GOLDEN LABEL COMMAND...: COMMAND writes GOLDEN, byte for byte,
# and nothing on standard error (release_transcript).
check_run() {
    expected=$1 label=$2
    shift 2
    release_transcript "$expected" "$@" || fail "$label: hello does not write its transcript (above)"
}
# check_files BEFORE NOW OWNED LABEL: NOW holds what BEFORE held, and what
# it holds more is in OWNED (the installed package's files).
check_files() {
    LC_ALL=C sort -u "$3" -o "$3"
    LC_ALL=C comm -23 "$1" "$2" >"$tmp/lost"
    [ ! -s "$tmp/lost" ] || fail "$4: files gone:$(echo; cat "$tmp/lost")"
    LC_ALL=C comm -13 "$1" "$2" | LC_ALL=C comm -23 - "$3" >"$tmp/extra"
    [ ! -s "$tmp/extra" ] || fail "$4: files of no installed package:$(echo; cat "$tmp/extra")"
}

# Each kind of package: its steps, and the check that takes them.
# shellcheck source=tests/release/upgrade_deb.sh
. "$release_dir/upgrade_deb.sh"
# shellcheck source=tests/release/upgrade_rpm.sh
. "$release_dir/upgrade_rpm.sh"
# shellcheck source=tests/release/upgrade_nsis.sh
. "$release_dir/upgrade_nsis.sh"

if [ "${1:-}" = --deb-steps ]; then
    tmp=$work/tmp/deb:root
    release_work=$tmp
    rm -rf "$tmp"
    mkdir -p "$tmp"
    shift
    deb_check "$@"
    exit
fi
for version in new old; do
    tree $version
done
# Every build side by side; each VERSION:PRESET job's log in build/upgrade/logs.
build_job() {
    build "${1%%:*}" "${1#*:}"
}
builds=
for preset in $presets; do
    builds="$builds old:$preset new:$preset"
done
# shellcheck disable=SC2086 # one word a build
run_jobs "upgrade check: builds" "$work/logs/jobs" build_job $builds >"$work/logs/builds.log" ||
    { cat "$work/logs/builds.log"; fail "cannot build the packages (above)"; }
# The checks side by side, each KIND:PRESET job with scratch files of its
# own; the .deb steps (hello-modules-static from linux-musl) in a root of
# their own.
check_job() {
    tmp=$work/tmp/$1
    release_work=$tmp
    rm -rf "$tmp"
    mkdir -p "$tmp"
    case ${1%%:*} in
    rpm) rpm_check "${1#*:}" ;;
    nsis) (nsis_check "${1#*:}") ;;
    deb)
        # shellcheck disable=SC2086 # one word a preset
        "$source_tree/tools/debian-root" --scratch --same-build here \
            sh "$release_dir/upgrade_check.sh" --deb-steps $presets ;;
    esac
}
checks=
for preset in $presets; do
    for kind in "$work/new/src/build/$preset/$release_name"*; do
        case $kind in
        */"$release_name"-[0-9]*.rpm) checks="$checks rpm:$preset" ;;
        *.exe) checks="$checks nsis:$preset" ;;
        */"$release_name"_*.deb) if [ "$preset" = default ]; then checks="$checks deb:$preset"; fi ;;
        esac
    done
done
[ -n "$checks" ] || fail "no check takes the packages of $presets (the .deb steps start from default's)"
# shellcheck disable=SC2086 # one word a check
run_jobs "upgrade check: checks" "$work/logs/jobs" check_job $checks
echo "upgrade check: passed"
