#!/bin/sh
# Checks that a .deb's Installed-Size is the one that dpkg-gencontrol
# computes for the package's tree, as Debian's own packages get it.
#
#   tests/release/installed_size.sh PACKAGE.deb

set -eu
deb=$1
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
changelog=$source_tree/packaging/changelog
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
package=$(dpkg-deb -f "$deb" Package)
source=$(sed -n '1s/ .*//p' "$changelog")
mkdir "$work/debian"
dpkg-deb --extract "$deb" "$work/debian/$package"
cp "$changelog" "$work/debian/changelog"
printf 'Source: %s\nMaintainer: %s\n\nPackage: %s\nArchitecture: any\nDescription: %s\n x\n' \
    "$source" "$(dpkg-deb -f "$deb" Maintainer)" "$package" "$package" >"$work/debian/control"
expected=$(cd "$work" && dpkg-gencontrol -p"$package" -P"debian/$package" -O 2>/dev/null |
    sed -n 's/^Installed-Size: //p')
actual=$(dpkg-deb -f "$deb" Installed-Size)
if [ "$actual" != "$expected" ]; then
    echo "installed size: $deb says $actual KiB, dpkg-gencontrol $expected"
    exit 1
fi
echo "installed size: $actual KiB, as dpkg-gencontrol counts it"
