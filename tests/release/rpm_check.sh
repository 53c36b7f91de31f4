#!/bin/sh
# Check of .rpm packages, never on the system's own database: rpmlint with
# the project's settings, then, in a scratch root that holds the folders
# every system has, installs them together, runs hello from there (its
# transcript byte for byte) and reads its manual page where the program's
# package is one of them, builds another project against the development
# files where their package is (tests/consumer_build.sh, pkg_config_build.sh),
# verifies each, erases them and checks that the root holds what it held
# before.
#
#   tests/release/rpm_check.sh PACKAGE.rpm...
#   (e.g. hello-modules-<v>.rpm hello-modules-devel-<v>.rpm)

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
rpm_work=$work release_work=$work
# shellcheck source=tests/release/rpm_root.sh
. "$release_dir/rpm_root.sh"
# rpm and rpmlint keep a database and a dictionary in the home: a scratch one.
export HOME="$work/home"
mkdir "$HOME"

fail() {
    echo "rpm check: $*"
    exit 1
}

packages=
for rpm do
    package=$(rpm -qp --qf '%{NAME}' "$rpm")
    packages="$packages $package"
    rpm -qp --qf '%{NAME} %{VERSION}-%{RELEASE} %{ARCH}, License: %{LICENSE}, Requires: [%{REQUIRES} ]Conflicts: [%{CONFLICTS} ]\n' "$rpm" |
        sed 's/rpmlib([^)]*) [^ ]* [^ ]* //g'
    # Fedora's GNU hello installs /usr/bin/hello too.
    case $package in
    *-devel) ;;
    *) rpm -qp --conflicts "$rpm" | grep -qx 'hello' || fail "$package does not conflict with hello" ;;
    esac
    rpmlint -c "$source_tree/packaging/rpmlint.toml" "$rpm" >"$work/lint" 2>&1 ||
        fail "rpmlint:$(echo; cat "$work/lint")"
    grep -q ' 0 errors, 0 warnings, ' "$work/lint" || fail "rpmlint:$(echo; cat "$work/lint")"
done

# The folders they own are their own, named as the program's package or its
# development files' (and Debian's multiarch folder and the package files'
# folders in it, which RPM systems lack); the others are the system's, made
# in the root first.
rpm_root_folders "$@"
if grep -v -E -e "/$release_name(-dev)?\$" \
    -e '^/usr/lib/[^/]*-linux-gnu[^/]*(/(cmake|cps|pkgconfig))?$' "$work/owned-folders"; then
    fail "owns a folder of the system's (above)"
fi
rpm_root --initdb
rpm_snapshot "$work/before"

# The root has no C library package: dependencies are not checked, but the
# development files' on the program's, where they have one, is.
rpm_root -i --nodeps "$@" || fail "rpm -i failed"
for package in $packages; do
    rpm_root -q --requires "$package" | grep -v -e '^rpmlib(' -e '^lib' -e '^rtld(' |
        while read -r needed _; do
            rpm_root -q "$needed" >/dev/null || fail "$package requires $needed, which is not among them"
        done
done
if [ -x "$root/usr/bin/hello" ]; then
    (cd / && release_transcript "$golden" env -i PATH=/usr/bin:/bin "$root/usr/bin/hello") ||
        fail "hello does not write its transcript (above)"
    release_manual "$root/usr/share/man/man1/hello.1.gz" || fail "hello(1) does not render cleanly (above)"
    echo "rpm check: hello runs from the root, with its manual page"
fi
case $packages in
*-devel*)
    sh "$tests_dir/consumer_build.sh" cmake "$root/usr" "$work/consumer" "$golden" "Unix Makefiles" \
        consumer -- || fail "the CMake project does not build against the development files"
    sh "$tests_dir/pkg_config_build.sh" cmake "$root/usr" "$work/pkg-config" "$golden" c++ ||
        fail "the pkg-config projects do not build against the development files"
    echo "rpm check: other projects build against the development files in the root" ;;
esac
for package in $packages; do
    rpm_root -V --nodeps "$package" || fail "rpm -V: $package's installed files differ"
done

# shellcheck disable=SC2086 # one word a package
rpm_root -e $packages || fail "rpm -e failed"
for package in $packages; do
    rpm_root -q "$package" >/dev/null && fail "rpm still knows $package"
done
rpm_snapshot "$work/after"
diff "$work/before" "$work/after" >"$work/diff" ||
    fail "files differ after the packages are erased:$(echo; cat "$work/diff")"
echo "rpm check:$packages pass rpmlint, install, verify, and erase without a trace"
