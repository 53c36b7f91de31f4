#!/bin/sh
# Install check of a .deb, as root on a Debian system without the package
# (CI's: a scratch root of each release, tools/in-release --scratch):
# installs it, runs hello from PATH (its transcript byte for byte), reads
# its manual page, then removes and purges it and checks that the file
# system holds the same files as before. apt-get does the installing and
# removing, and waits for the package lock that another process may hold;
# man-db, which reads the page, is installed first where it is missing.
#
#   tests/install_check.sh PACKAGE.deb

set -eu
deb=$1
golden=$(cd "$(dirname "$0")" && pwd)/golden/transcript.txt
package=$(dpkg-deb -f "$deb" Package)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt_get ARGUMENT...: apt-get, its messages shown only if it fails.
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -qq -y "$@" \
        >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; return 1; }
}

fail() {
    echo "install check: $*"
    exit 1
}

# Every file and folder that a package could leave behind.
snapshot() {
    find /usr /etc /var/lib/dpkg/info /opt -xdev 2>/dev/null | LC_ALL=C sort >"$1"
}

command -v man >/dev/null || apt_get install --no-install-recommends man-db
case $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) in
'' | not-installed) ;;
*) fail "$package is on the system already" ;;
esac
snapshot "$work/before"

case $deb in /*) ;; *) deb=./$deb ;; esac
apt_get install --no-install-recommends "$deb"
# Whatever fails from here on, the package does not stay behind.
trap 'apt_get purge "$package" 2>/dev/null; rm -rf "$work"' EXIT
[ "$(command -v hello)" = /usr/bin/hello ] || fail "hello is not /usr/bin/hello"
(cd / && env -i PATH=/usr/bin:/bin hello >"$work/out" 2>"$work/err") ||
    fail "hello exited with status $?"
cmp "$golden" "$work/out" || fail "hello's transcript differs"
[ ! -s "$work/err" ] || fail "hello wrote to standard error"
[ "$(man -w hello)" = /usr/share/man/man1/hello.1.gz ] || fail "man finds no hello(1)"
env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings hello \
    >"$work/man" 2>"$work/manerr"
grep -q '^NAME' "$work/man" || fail "hello(1) does not render"
[ ! -s "$work/manerr" ] || fail "hello(1) renders with warnings: $(cat "$work/manerr")"
[ -f "/usr/share/doc/$package/copyright" ] || fail "no copyright file"

apt_get remove "$package"
snapshot "$work/removed"
# A package with no configuration files is gone once removed; apt-get knows
# no such package then, so only a known one is purged.
if dpkg-query -W "$package" >/dev/null 2>&1; then
    apt_get purge "$package" || fail "apt-get purge failed"
fi
snapshot "$work/purged"
trap 'rm -rf "$work"' EXIT
dpkg-query -W "$package" >/dev/null 2>&1 && fail "dpkg still knows $package"
for state in removed purged; do
    diff "$work/before" "$work/$state" >"$work/diff" ||
        fail "files differ after the package is $state:$(echo; cat "$work/diff")"
done
echo "install check: $package installs on Debian $(cat /etc/debian_version), runs, has its manual page, and leaves nothing behind"
