#!/bin/sh
# Installs, upgrades and purges .debs with Debian's piuparts, in chroots of
# its own: installed together on the first release given, then, for each
# further one, still there after the system's upgrade to it, then purged.
# After the install and each upgrade, hello runs there
# (tests/release/piuparts/post_*_hello). The .debs are offered in a repository of
# their own, so that piuparts installs them on the first release before the
# upgrade. Run as root.
#
#   tests/release/piuparts.sh PACKAGE.deb... RELEASE...     (e.g. bookworm trixie)
#
# Releases are codenames or names of tools/releases.cmake; one whose
# Release file is past its Valid-Until date is fetched all the same.

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/repo"
debs=
while [ $# -gt 0 ]; do
    case $1 in *.deb) ;; *) break ;; esac
    deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    debs="$debs $deb"
    cp "$deb" "$work/repo/"
    shift
done
[ -n "$debs" ] || { echo "usage: tests/release/piuparts.sh PACKAGE.deb... RELEASE..."; exit 2; }
cp -L "$release_dir"/piuparts/post_* "$work/"
cp "$golden" "$work/post_transcript.golden"
(cd "$work/repo" && dpkg-scanpackages --multiversion . >Packages 2>/dev/null)
# piuparts's options for each release: its codename (piuparts takes
# "testing" for the testing of its own release's day), and whether apt
# checks its Valid-Until.
options=
for release in "$@"; do
    line=$(cmake -D RELEASE="$release" -D RELEASES=ON -P "$source_tree/tools/matrix.cmake")
    options="$options -d $(echo "$line" | cut -d ' ' -f 1)"
    [ "$(echo "$line" | cut -d ' ' -f 4)" = yes ] || options="$options --no-check-valid-until"
done
# The releases as released: piuparts writes a release's sources as
# "MIRROR RELEASE", which its security suite (RELEASE-security) is not.
mirror=$("$source_tree/tools/debian-mirror")
# A bookworm chroot takes trixie's base-files only with merged /usr; the
# base system's own upgrade leaves debconf's tmp.ci behind.
# shellcheck disable=SC2086 # $options and $debs are lists
piuparts $options --merged-usr --ignore=/var/cache/debconf/tmp.ci/ \
    --mirror "$mirror" --scriptsdir "$work" \
    --bindmount "$work/repo" --extra-repo "deb [trusted=yes] file://$work/repo ./" \
    --tmpdir "$work" $debs >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
# What the checks said, and piuparts's verdicts; piuparts passes as well
# where it ran no script, so hello's transcript must have been checked after
# the install and, with a release to upgrade to, after the upgrade.
grep -E '^  (hello writes|the reference|FAIL)|(PASS|FAIL): ' "$work/log" | sed 's/^[0-9.ms]* [A-Z]*: //; s/^  //'
for phase in install ${2:+distupgrade}; do
    grep -q "^  hello writes its transcript on .* ($phase)\$" "$work/log" ||
        { cat "$work/log"; echo "piuparts check: hello's transcript was not checked after the $phase (the log: above)"; exit 1; }
done
