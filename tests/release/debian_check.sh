#!/bin/sh
# Builds hello's Debian source package as Debian builds it, and checks the
# result as Debian checks it. The source package is made of the commit's
# source tarball (tools/source-tarball, as a release publishes it; or
# TARBALL) by tools/debian-source; sbuild builds it in a clean chroot of the
# release (its unshare mode, from tools/debian-root --buildd), which holds
# build-essential and the Build-Depends alone. Then:
#   natively   lintian (no error, no warning: an override only with its
#              reason, in packaging/debian), blhc over the build log, and
#              the autopkgtests of packaging/debian/tests, each in a clean
#              chroot of its own; the packages' fields are CPack's
#              (--cpack DIR, the .debs of the same preset), and apt takes
#              CPack's packages to the source package's and back, in a
#              scratch root
#   --host     cross-built for ARCH (sbuild --host, the profiles cross and
#              nocheck: the tests cannot run), lintian as natively
#   --twice    only this: two builds, each in a build folder of its own
#              name, give the same bytes, the debug symbols' package included
# The packages, the build logs and the .changes stay in OUT (default:
# build/debian/<release>[-<arch>]). Run as root (sbuild's and autopkgtest's
# unshare modes map users: /etc/subuid and /etc/subgid give root a range
# here, in a mount namespace of this check's own, where they give none), or
# as a user whom those files give a range.
#
#   tests/release/debian_check.sh [--host ARCH] [--twice] [--cpack DIR] [--out OUT] RELEASE [TARBALL]

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
usage="usage: tests/release/debian_check.sh [--host ARCH] [--twice] [--cpack DIR] [--out OUT] RELEASE [TARBALL]"
host=
twice=no
steps=no
cpack=
out=
while :; do
    case ${1:-} in
    --host) host=${2:?$usage}; shift ;;
    --twice) twice=yes ;;
    --cpack) cpack=$(cd "${2:?$usage}" && pwd); shift ;;
    --out) out=${2:?$usage}; shift ;;
    --upgrade-steps) steps=yes; shift; break ;;
    -*) echo "$usage" >&2; exit 2 ;;
    *) break ;;
    esac
    shift
done

fail() {
    echo "debian check: $*"
    exit 1
}

# --upgrade-steps CPACK-DEB... -- SOURCE-DEB...: in a scratch root, CPack's
# packages upgraded to the source package's, and back, hello's transcript
# after each step; then purged, leaving nothing.
if [ "$steps" = yes ]; then
    [ -n "${HELLO_DEBIAN_ROOT:-}" ] || fail "the upgrade steps run in a root of their own"
    release_work=$(mktemp -d)
    trap 'rm -rf "$release_work"' EXIT
    from='' to=''
    while [ "$1" != -- ]; do from="$from $1"; shift; done
    shift
    to=$*
    packages=$(for deb in $from; do dpkg-deb -f "$deb" Package; done | paste -sd ' ')
    step() {
        echo "debian check: $1"
        shift
        # shellcheck disable=SC2086 # one word a package file
        release_apt install --no-install-recommends --allow-downgrades "$@"
        for deb do
            version=$(dpkg-deb -f "$deb" Version)
            installed=$(dpkg-query -W -f '${Version}' "$(dpkg-deb -f "$deb" Package)")
            [ "$installed" = "$version" ] || fail "$deb: $installed installed, not $version"
        done
        (cd / && release_transcript "$golden" hello) || fail "hello does not write its transcript (above)"
    }
    release_snapshot "$release_work/before"
    # shellcheck disable=SC2086 # one word a package file
    step "CPack's packages installed" $from
    # shellcheck disable=SC2086
    step "upgraded to the source package's" $to
    # shellcheck disable=SC2086
    step "downgraded to CPack's again" $from
    # shellcheck disable=SC2086 # one word a package
    release_apt purge $packages
    release_snapshot "$release_work/purged"
    diff "$release_work/before" "$release_work/purged" || fail "files differ after the purge (above)"
    echo "debian check: $packages: CPack's and the source package's replace each other, and leave nothing"
    exit 0
fi

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "$usage" >&2
    exit 2
fi
release=$1
codename=$(cmake -D RELEASE="$release" -D RELEASES=ON -P "$source_tree/tools/matrix.cmake" | cut -d ' ' -f 1)
machine=$(dpkg --print-architecture)
arch=${host:-$machine}
out=${out:-$source_tree/build/debian/$codename${host:+-$host}}
for tool in sbuild autopkgtest blhc lintian dpkg-source newuidmap; do
    command -v "$tool" >/dev/null ||
        fail "needs $tool (Debian: sbuild autopkgtest blhc lintian dpkg-dev uidmap; tools/install-deps --ci installs them)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The source package, of the commit's tarball unless one is given.
if [ $# -eq 2 ]; then
    tarball=$2
else
    tarball=$(cd "$source_tree" && tools/source-tarball HEAD "$work/source")
fi
dsc=$("$source_tree/tools/debian-source" "$tarball" "$out/source")
distribution=$(dpkg-parsechangelog -l "$source_tree/packaging/debian/changelog" -S Distribution)
chroot=$("$source_tree/tools/debian-root" --buildd "$codename")

# as_mapper COMMAND...: COMMAND where the user has a range of subordinate ids;
# for root without one, a range given in a private mount namespace.
as_mapper() {
    user=$(id -un)
    if grep -q "^$user:" /etc/subuid 2>/dev/null && grep -q "^$user:" /etc/subgid 2>/dev/null; then
        "$@"
    elif [ "$(id -u)" = 0 ]; then
        echo "root:100000:65536" >"$work/subid"
        # shellcheck disable=SC2016 # the inner shell expands them
        unshare --mount --propagation private sh -c \
            'mount --bind "$0" /etc/subuid && mount --bind "$0" /etc/subgid && exec "$@"' "$work/subid" "$@"
    else
        fail "/etc/subuid and /etc/subgid give $user no range of ids (usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user, as root)"
    fi
}

# summary DIR FIELD: FIELD of the build's summary (successful, pass, ...).
summary() {
    sed -n '/^| Summary /,$p' "$1/sbuild.log" | sed -n "s/^$2: //p"
}
# build DIR [SBUILD-OPTION...]: sbuild's build of the source package in DIR;
# its summary must say so.
build() {
    dir=$1
    shift
    mkdir -p "$dir"
    if ! as_mapper sbuild --chroot-mode=unshare --chroot="$chroot" --dist="$distribution" \
        --build-dir="$dir" --no-run-piuparts --nolog "$@" "$dsc" >"$dir/sbuild.log" 2>&1; then
        tail -n 80 "$dir/sbuild.log"
        fail "sbuild failed on Debian $codename for $arch (the log: $dir/sbuild.log)"
    fi
    [ "$(summary "$dir" Status)" = successful ] ||
        { tail -n 80 "$dir/sbuild.log"; fail "sbuild's build failed on Debian $codename for $arch"; }
}
# The tools' own (their lintian, autopkgtest, ...), in the chroot; lintian
# fails on a warning too.
lintian="--run-lintian --lintian-opts=--fail-on=error,warning"
if [ "$twice" = yes ]; then
    build "$out"
    build "$work/again"
    debs=$(find "$out" -maxdepth 1 -name "*_$arch.deb" | LC_ALL=C sort)
    [ -n "$debs" ] || fail "no .debs in $out"
    for deb in $debs; do
        cmp -s "$deb" "$work/again/${deb##*/}" || {
            ! command -v diffoscope >/dev/null || diffoscope "$deb" "$work/again/${deb##*/}" | head -n 60
            fail "${deb##*/}: a second build gives other bytes (above)"
        }
    done
    echo "debian check: two builds give the same bytes: $(for deb in $debs; do echo "${deb##*/}"; done | paste -sd ' ')"
    exit 0
elif [ -n "$host" ]; then
    # shellcheck disable=SC2086 # $lintian is a list of options
    build "$out" --host="$host" --profiles=cross,nocheck $lintian
else
    # shellcheck disable=SC2086 # $lintian is a list of options
    build "$out" $lintian --run-autopkgtest --autopkgtest-root-args= \
        --autopkgtest-opts="-U -- unshare --arch $arch --tarball $chroot"
fi
lintian_said=$(sed -n '/^Running lintian/,/^+---/p' "$out/sbuild.log" | grep -E '^[EW]: ' || true)
if [ "$(summary "$out" Lintian)" != pass ] || [ -n "$lintian_said" ]; then
    sed -n '/^Running lintian/,/^+---/p' "$out/sbuild.log"
    fail "lintian: not clean (above)"
fi
echo "debian check: sbuild built hello-modules on Debian $codename for $arch; lintian is clean"
if [ -z "$host" ]; then
    [ "$(summary "$out" Autopkgtest)" = pass ] ||
        { sed -n '/^autopkgtest$/,/^+---/p' "$out/sbuild.log" | tail -n 80; fail "autopkgtest: not passed (above)"; }
    sed -n '/^autopkgtest$/,/^+---/p' "$out/sbuild.log" | sed -n 's/^\([a-z-]*\)  *\(PASS\|SKIP\)\b.*/debian check: autopkgtest \1: \2/p' |
        sort -u
fi
blhc --all "$out/sbuild.log" || fail "blhc: the build log shows flags missing (above)"
echo "debian check: blhc: every compile and link has the build flags"
debs=$(find "$out" -maxdepth 1 -name "*_$arch.deb" | LC_ALL=C sort)
[ -n "$debs" ] || fail "no .debs in $out"

# Against CPack's packages of the same preset: the same control fields, but
# the version (a Debian revision) and what each tool adds.
if [ -n "$cpack" ]; then
    from='' to=''
    for deb in $debs; do
        package=$(dpkg-deb -f "$deb" Package)
        case $package in *-dbgsym) continue ;; esac
        other=$(find "$cpack" -maxdepth 1 -name "${package}_*_$arch.deb" | head -n 1)
        [ -n "$other" ] || fail "CPack made no $package in $cpack"
        for field in Package Architecture Maintainer Section Priority Depends Conflicts Replaces Description; do
            [ "$(dpkg-deb -f "$deb" "$field")" = "$(dpkg-deb -f "$other" "$field")" ] ||
                fail "$package: $field is '$(dpkg-deb -f "$deb" "$field")' here, '$(dpkg-deb -f "$other" "$field")' in CPack's $other"
        done
        from="$from $other" to="$to $deb"
    done
    echo "debian check: the packages' fields are CPack's, but for the version"
    # shellcheck disable=SC2086 # one word a package file
    "$source_tree/tools/debian-root" --scratch --same-build "$codename" sh tests/release/debian_check.sh --upgrade-steps \
        $from -- $to
fi
echo "debian check: the packages are in $out"
