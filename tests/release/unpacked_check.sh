#!/bin/sh
# Checks a .deb of another architecture, which cannot be installed here: its
# hello, unpacked, run under the emulator of the build that made it
# (emulator.sh in the build folder), writes the transcript byte for byte.
#
#   tests/release/unpacked_check.sh PACKAGE.deb BUILD-DIR

set -u
deb=$1
build=$2
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root" || exit 1
if ! sh "$tests_dir/run_case.sh" plain "$golden" \
    sh "$build/emulator.sh" "$work/root/usr/bin/hello"; then
    echo "unpacked check: $deb: its hello does not write the transcript"
    exit 1
fi
echo "unpacked check: $deb: its hello writes the transcript under $(sed -n 's/^exec //p' "$build/emulator.sh" | cut -d"'" -f2)"
