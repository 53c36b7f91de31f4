#!/bin/sh
# Install check of .debs with Debian's piuparts, as root: in a chroot of
# RELEASE made for it (tools/debian-root --piuparts: the release's minbase
# variant, its updates, and what the checks use), piuparts installs them
# together, removes and purges them, and fails on a file that they leave
# behind or change, and on a process left running. Once they are installed,
# our own checks run there (tests/release/install/post_install_checks): the
# copyright files, hello from PATH with its transcript and manual page, and
# other projects built against the development files. --arch ARCH: a chroot
# of another Debian architecture, whose programs QEMU runs (tools/binfmt
# registers it).
#
#   tests/release/install_check.sh [--arch ARCH] RELEASE PACKAGE.deb...
#   (e.g. 13 hello-modules_<v>_amd64.deb hello-modules-dev_<v>_amd64.deb)
#   tests/release/install_check.sh [--arch ARCH] --prepare RELEASE
#
# RELEASE: a codename or name of tools/releases.cmake. --prepare makes the
# release's chroot tarball, if it is not there, and checks nothing (CI makes
# it beside the builds).

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
usage="usage: tests/release/install_check.sh [--arch ARCH] [--prepare] RELEASE [PACKAGE.deb...]"
arch=
if [ "${1:-}" = --arch ]; then
    arch=${2:?$usage}
    shift 2
fi
prepare=no
if [ "${1:-}" = --prepare ]; then
    prepare=yes
    shift
    [ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
else
    [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
fi
release=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the checks use: man-db, the compilers and build systems.
tools=man-db,g++,cmake,make,pkgconf,meson
line=$(cmake -D RELEASE="$release" -D RELEASES=ON -P "$source_tree/tools/matrix.cmake")
codename=$(echo "$line" | cut -d ' ' -f 1)
options="-d $codename"
[ "$(echo "$line" | cut -d ' ' -f 4)" = yes ] || options="$options --no-check-valid-until"
[ -z "$arch" ] || options="$options --arch $arch"
tarball=$("$source_tree/tools/debian-root" --piuparts "$tools" ${arch:+--arch "$arch"} "$release")
[ "$prepare" = no ] || exit 0

mkdir "$work/scripts"
cp "$release_dir/install/post_install_checks" "$work/scripts/"
tar -C "$source_tree" -cf "$work/scripts/post_checks.tar" tests
debs=
for deb do
    debs="$debs $(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"
    dpkg-deb -f "$deb" Package
done >"$work/scripts/post_packages"
# The chroot keeps the tarball's sources: the release with its updates.
# Any install there leaves debconf's working folder tmp.ci (apt's hook,
# dpkg-preconfigure, makes it), which is not the packages' doing.
# shellcheck disable=SC2086 # $options and $debs are lists
piuparts $options --basetgz "$tarball" --keep-sources-list --no-upgrade-test \
    --ignore=/var/cache/debconf/tmp.ci/ --scriptsdir "$work/scripts" --tmpdir "$work" $debs \
    >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
# What the checks said, and piuparts's verdict; piuparts passes as well
# where it ran no script (one it did not take for post_install's).
grep -E '^  (PASS|FAIL)|(PASS|FAIL): ' "$work/log" | sed 's/^[0-9.ms]* [A-Z]*: //; s/^  //'
grep -q '^  PASS: the install checks ran$' "$work/log" ||
    { cat "$work/log"; echo "install check: piuparts ran no tests/release/install/post_install_checks (the log: above)"; exit 1; }
