#!/bin/sh
# The Depends that cmake/cpack/HelloCPackDepends.cmake derives from the binaries'
# version needs (for a .deb of another architecture, where dpkg-shlibdeps
# cannot run) is the one that dpkg-shlibdeps computes from libc6's symbols
# file. Checked on a native build's installed tree.
#
# usage: deb_depends.sh CMAKE SCRIPT READELF LIBC ROOT

set -u
cmake=$1
script=$2
readelf=$3
libc=$4
root=$5
command -v dpkg-shlibdeps >/dev/null ||
    { echo "SKIPPED: dpkg-shlibdeps is not installed (Debian: dpkg-dev)"; exit 77; }

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
# The tree as a package's: dpkg-shlibdeps resolves $ORIGIN, and knows the
# package's own libraries, inside the folder that holds DEBIAN. It reads the
# source package's debian/control.
cp -R "$root" "$work/package" && mkdir "$work/package/DEBIAN" "$work/debian" &&
    : >"$work/debian/control" || exit 2
# shellcheck disable=SC2016 # the inner shell expands them
binaries=$(cd "$work" && find package -type f \
    -exec sh -c '"$0" -h "$1" >/dev/null 2>&1' "$readelf" {} \; -print)
[ -n "$binaries" ] || { echo "FAIL: no ELF file in $root"; exit 1; }
# shellcheck disable=SC2086 # $binaries is a list of paths without spaces
if ! expected=$(cd "$work" && dpkg-shlibdeps -O $binaries 2>"$work/err"); then
    echo "FAIL: dpkg-shlibdeps failed:"
    cat "$work/err"
    exit 1
fi
expected=${expected#shlibs:Depends=}
if ! derived=$("$cmake" -D CPACK_TEMPORARY_DIRECTORY="$work/package" -D HELLO_READELF="$readelf" \
        -D HELLO_LIBC_SONAME="$libc" -P "$script" 2>&1); then
    echo "FAIL: $script failed:"
    echo "$derived"
    exit 1
fi
if [ "$derived" != "$expected" ]; then
    echo "FAIL: derived Depends '$derived', dpkg-shlibdeps gives '$expected'"
    exit 1
fi
echo "Depends: $derived, as dpkg-shlibdeps gives"
