#!/bin/sh
# Checks that the tools which fetch from Debian's archive take its address
# from this machine's apt sources, or from $HELLO_MIRROR, and name the
# address when it fails: in a private mount namespace whose /etc/apt is a
# copy with other sources, addresses on 127.0.0.1 where nothing listens.
# Then that each stable release's root has its updates and security suites,
# and another's (testing's) neither.
#
#   sh tests/tools/archive_check.sh
#
# Runs as root (a mount namespace of its own); exits 77 where it cannot.

set -eu
cd "$(dirname "$0")/../.."
if [ "${1:-}" != --inside ]; then
    unshare --mount --propagation private true 2>/dev/null ||
        { echo "SKIPPED: no mount namespace of its own here (root needed)"; exit 77; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    unshare --mount --propagation private sh "$0" --inside "$work"
    # The roots, as made from this machine's sources: a stable release's
    # (updates yes in tools/releases.cmake) with its updates suite, and its
    # security suite where the sources name the security archive; another's
    # with neither.
    security=$(tools/debian-mirror --security 2>/dev/null) || security=
    releases=$(cmake -D RELEASES=ON -P tools/matrix.cmake)
    [ -n "$releases" ] || { echo "FAIL: tools/matrix.cmake names no release"; exit 1; }
    echo "$releases" | while read -r codename name suite _ updates; do
        tools/debian-root --scratch "$name" cat /etc/apt/sources.list >"$work/sources"
        if [ "$updates" = yes ] && [ -n "$security" ]; then
            what="its updates and security suites"
            grep -qx "deb .* $suite-updates main" "$work/sources" &&
                grep -qx "deb $security $suite-security main" "$work/sources"
        elif [ "$updates" = yes ]; then
            what="its updates suite and, as the sources name no security archive, no security suite"
            grep -qx "deb .* $suite-updates main" "$work/sources" && ! grep -q -- '-security' "$work/sources"
        else
            what="no stable release's suites"
            ! grep -q -- '-security\|-updates' "$work/sources"
        fi || { echo "FAIL: the root of $name ($codename) should have $what, and has:"; cat "$work/sources"; exit 1; }
        echo "PASS: the root of $name has $what"
    done
    exit 0
fi
work=$2
fails=0
# expect WHAT STATUS TEXT COMMAND...: COMMAND exits STATUS and its output
# holds TEXT.
expect() {
    what=$1 status=$2 text=$3
    shift 3
    got=0
    "$@" >"$work/out" 2>&1 || got=$?
    if [ "$got" != "$status" ] || ! grep -qF -- "$text" "$work/out"; then
        echo "FAIL: $what: status $got (not $status), and this, which should hold '$text':"
        sed 's/^/  /' "$work/out"
        fails=$((fails + 1))
    else
        echo "PASS: $what"
    fi
}
# sources FILE TEXT: /etc/apt's sources are FILE (relative to /etc/apt) with
# TEXT, alone.
sources() {
    rm -rf "$work/apt"
    cp -a /etc/apt "$work/apt"
    rm -f "$work/apt/sources.list" "$work/apt/sources.list.d/"*
    printf '%s\n' "$2" >"$work/apt/$1"
    mount --bind "$work/apt" /etc/apt
}
unsources() {
    umount /etc/apt
}

main=http://127.0.0.1:9/debian
other=http://127.0.0.1:9/elsewhere
sources sources.list.d/debian.sources "Types: deb
URIs: $main
Suites: bookworm bookworm-updates
Components: main

Types: deb
URIs: $main-security
Suites: bookworm-security
Components: main"
expect "deb822 sources: the archive" 0 "$main" tools/debian-mirror
expect "deb822 sources: the security archive" 0 "$main-security" tools/debian-mirror --security
expect "tools/deb-unpack tries the sources' archive" 1 "of $main)" tools/deb-unpack "$work/unpacked" hello
expect "tools/debian-root tries the sources' archive" 1 "cannot fetch $main/dists/" tools/debian-root --scratch 13 true
expect "HELLO_MIRROR: tools/deb-unpack" 1 "of $other)" env HELLO_MIRROR=$other tools/deb-unpack "$work/unpacked" hello
expect "HELLO_MIRROR: tools/debian-root" 1 "cannot fetch $other/dists/" env HELLO_MIRROR=$other tools/debian-root 13 true
unsources

sources sources.list "deb [arch=amd64] $other/ trixie main
deb $main-security/ trixie-security main"
expect "one-line sources: the archive" 0 "$other" tools/debian-mirror
expect "one-line sources: the security archive" 0 "$main-security" tools/debian-mirror --security
unsources

# Another vendor's archive is not Debian's, whatever its suite's name.
sources sources.list.d/vendor.sources "Types: deb
URIs: $other
Suites: nodistro
Components: main"
expect "no Debian archive: an error that names HELLO_MIRROR" 1 "set HELLO_MIRROR" tools/debian-mirror
expect "no security archive: an error that names HELLO_SECURITY_MIRROR" 1 "set HELLO_SECURITY_MIRROR" \
    tools/debian-mirror --security
expect "no Debian archive: tools/deb-unpack stops" 1 "set HELLO_MIRROR" tools/deb-unpack "$work/unpacked" hello
expect "no security archive: a stable root says it goes without" 1 "takes no security updates" \
    env HELLO_MIRROR=$main tools/debian-root 13 true
unsources
[ "$fails" = 0 ]
