#!/bin/sh
# Install check of .debs, as root on a Debian system without them (CI's: a
# scratch root of each release, tools/debian-root --scratch): installs them
# together; where the program's package is one of them, runs hello from PATH
# (its transcript byte for byte) and reads its manual page; where the
# development files' is, builds other projects against them as a user would,
# with no hint where they are (tests/consumer_build.sh, pkg_config_build.sh);
# then removes and purges them and checks that the file system holds the same
# files as before. apt-get does the installing and removing, and waits for
# the package lock that another process may hold; what the checks use (man-db,
# the compilers and build systems) is installed first where it is missing.
#
#   tests/release/install_check.sh PACKAGE.deb...
#   (e.g. hello-modules_<v>_amd64.deb hello-modules-dev_<v>_amd64.deb)

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
release_work=$work
trap 'rm -rf "$work"' EXIT

fail() {
    echo "install check: $*"
    exit 1
}

packages=
debs=
program=no
development=no
for deb do
    package=$(dpkg-deb -f "$deb" Package)
    packages="$packages $package"
    case $deb in /*) ;; *) deb=./$deb ;; esac
    debs="$debs $deb"
    case $package in
    *-dev) development=yes ;;
    *) program=yes ;;
    esac
    case $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) in
    '' | not-installed) ;;
    *) fail "$package is on the system already" ;;
    esac
done
if [ $program = yes ] && ! command -v man >/dev/null; then
    release_apt install --no-install-recommends man-db
fi
if [ $development = yes ]; then
    for tool in c++ cmake make pkg-config meson; do
        command -v $tool >/dev/null ||
            { release_apt install --no-install-recommends g++ cmake make pkgconf meson; break; }
    done
fi
release_snapshot "$work/before"

# shellcheck disable=SC2086 # one word a package file
release_apt install --no-install-recommends $debs
# Whatever fails from here on, the packages do not stay behind.
# shellcheck disable=SC2086 # one word a package
trap 'release_apt purge $packages 2>/dev/null; rm -rf "$work"' EXIT
for package in $packages; do
    [ -f "/usr/share/doc/$package/copyright" ] || fail "$package has no copyright file"
done
if [ $program = yes ]; then
    [ "$(command -v hello)" = /usr/bin/hello ] || fail "hello is not /usr/bin/hello"
    (cd / && release_transcript "$golden" env -i PATH=/usr/bin:/bin hello) ||
        fail "hello does not write its transcript (above)"
    [ "$(man -w hello)" = /usr/share/man/man1/hello.1.gz ] || fail "man finds no hello(1)"
    release_manual /usr/share/man/man1/hello.1.gz || fail "hello(1) does not render cleanly (above)"
    echo "install check: hello runs from PATH, with its manual page"
fi
if [ $development = yes ]; then
    sh "$tests_dir/consumer_build.sh" cmake /usr "$work/consumer" "$golden" "Unix Makefiles" consumer -- ||
        fail "the CMake project does not build against the development files"
    sh "$tests_dir/pkg_config_build.sh" cmake /usr "$work/pkg-config" "$golden" c++ ||
        fail "the pkg-config projects do not build against the development files"
    echo "install check: other projects build against the development files with $(cmake --version | head -n 1), $(c++ --version | head -n 1), meson $(meson --version)"
fi

# shellcheck disable=SC2086 # one word a package
release_apt remove $packages
release_snapshot "$work/removed"
# A package with no configuration files is gone once removed; apt-get knows
# no such package then, so only a known one is purged.
for package in $packages; do
    if dpkg-query -W "$package" >/dev/null 2>&1; then
        release_apt purge "$package" || fail "apt-get purge $package failed"
    fi
done
release_snapshot "$work/purged"
trap 'rm -rf "$work"' EXIT
for package in $packages; do
    dpkg-query -W "$package" >/dev/null 2>&1 && fail "dpkg still knows $package"
done
for state in removed purged; do
    diff "$work/before" "$work/$state" >"$work/diff" ||
        fail "files differ after the packages are $state:$(echo; cat "$work/diff")"
done
echo "install check:$packages install on Debian $(cat /etc/debian_version), and leave nothing behind"
