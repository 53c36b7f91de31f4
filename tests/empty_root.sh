#!/bin/sh
# Runs a static program in an empty root, a folder holding only the program,
# under one case of run_case.sh: it needs no file of the system at all.
#
# usage: empty_root.sh CASE GOLDEN PROGRAM [EMULATOR]
#
# EMULATOR, for a program of another processor, is a static program too
# (QEMU's qemu-<name>-static): the root holds it as well, and it runs the
# program there.
#
# The root is entered with chroot(8) where that is allowed (root), else
# with unshare(1) in a user namespace of its own. Where neither is allowed,
# the test is skipped (status 77).

set -u
case_name=$1
golden=$2
program=$3
emulator=${4:-}

# By full path: run_case.sh may run the command with an empty environment.
chroot=$(command -v chroot)
unshare=$(command -v unshare)
if [ -n "$chroot" ] && "$chroot" / true 2>/dev/null; then
    enter=$chroot
elif [ -n "$unshare" ] && "$unshare" --map-root-user true 2>/dev/null; then
    enter="$unshare --map-root-user --root"
else
    echo "SKIPPED: neither chroot nor a user namespace (unshare -r) is allowed here"
    exit 77
fi

root=$(mktemp -d) || exit 2
trap 'rm -rf "$root"' EXIT
cp "$program" "$root/hello" || exit 2
run=/hello
if [ -n "$emulator" ]; then
    cp "$emulator" "$root/emulator" || exit 2
    run="/emulator /hello"
fi
# shellcheck disable=SC2086 # $enter and $run are commands and their options
sh "$(dirname "$0")/run_case.sh" "$case_name" "$golden" $enter "$root" $run
