#!/bin/sh
# Check of an .rpm, never on the system's own database: rpmlint with the
# project's settings, then, in a scratch root that holds the folders every
# system has, installs it, runs hello from there (its transcript byte for
# byte), reads its manual page, verifies it, erases it and checks that the
# root holds what it held before.
#
#   tests/rpm_check.sh PACKAGE.rpm

set -eu
rpm=$1
here=$(cd "$(dirname "$0")" && pwd)
golden=$here/golden/transcript.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
rpm_work=$work
# shellcheck source=tests/rpm_root.sh
. "$here/rpm_root.sh"
# rpm and rpmlint keep a database and a dictionary in the home: a scratch one.
export HOME="$work/home"
mkdir "$HOME"
package=$(rpm -qp --qf '%{NAME}' "$rpm")

fail() {
    echo "rpm check: $*"
    exit 1
}

rpm -qp --qf '%{NAME} %{VERSION}-%{RELEASE} %{ARCH}, License: %{LICENSE}, Conflicts: [%{CONFLICTS} ]\n' "$rpm"
# Fedora's GNU hello installs /usr/bin/hello too.
rpm -qp --conflicts "$rpm" | grep -qx 'hello' || fail "it does not conflict with hello"
rpmlint -c "$here/../packaging/rpmlint.toml" "$rpm" >"$work/lint" 2>&1 ||
    fail "rpmlint:$(echo; cat "$work/lint")"
grep -q ' 0 errors, 0 warnings, ' "$work/lint" || fail "rpmlint:$(echo; cat "$work/lint")"

# The folders it owns are its own (and Debian's multiarch folder, which RPM
# systems lack); the others are the system's, made in the root first.
rpm_root_folders "$rpm"
if grep -v "/$package\$" "$work/owned-folders" | grep -v '^/usr/lib/[^/]*-linux-gnu[^/]*$'; then
    fail "owns a folder of the system's (above)"
fi
rpm_root --initdb
rpm_snapshot "$work/before"

rpm_root -i --nodeps "$rpm" || fail "rpm -i failed"
(cd / && env -i PATH=/usr/bin:/bin "$root/usr/bin/hello" >"$work/out" 2>"$work/err") ||
    fail "hello exited with status $?"
cmp "$golden" "$work/out" || fail "hello's transcript differs"
[ ! -s "$work/err" ] || fail "hello wrote to standard error"
env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l \
    "$root/usr/share/man/man1/hello.1.gz" >"$work/man" 2>"$work/manerr"
grep -q '^NAME' "$work/man" || fail "hello(1) does not render"
[ ! -s "$work/manerr" ] || fail "hello(1) renders with warnings: $(cat "$work/manerr")"
# The root has no C library package: dependencies are not verified.
rpm_root -V --nodeps "$package" || fail "rpm -V: installed files differ"

rpm_root -e "$package" || fail "rpm -e failed"
rpm_root -q "$package" >/dev/null && fail "rpm still knows $package"
rpm_snapshot "$work/after"
diff "$work/before" "$work/after" >"$work/diff" ||
    fail "files differ after the package is erased:$(echo; cat "$work/diff")"
echo "rpm check: $package passes rpmlint, installs, runs, verifies, and erases without a trace"
