#!/bin/sh
# A user's install of a release, and what each tamper with it meets. Makes
# two releases with a throwaway key and certificate (tests/release/
# throwaway_keys.sh): the previous version's (the tree with the latest entry
# of packaging/changelog taken off, its default preset's packages) and this
# tree's (tools/release --previous, of every package the builds hold), serves
# them over HTTP on 127.0.0.1 only, and in fresh roots of each RELEASE
# (tools/debian-root --fresh), the releases side by side:
#   install   the README's apt lines as written, <url> the server's;
#             hello writes the transcript
#   upgrade   the previous version installed, then apt-get upgrade takes this one
#   refused   each tamper, with apt's reason, and nothing installed or changed
#             (dpkg's status the same before and after): the repository
#             signed by another key, InRelease edited after signing, a
#             Packages file edited, a .deb swapped, a Release past its
#             Valid-Until, and an edited InRelease where good lists are there
#             (apt's reasons as gpgv, on Debian 12, or sqv, from 13, give them)
# On this machine: gpgv and sqv verify SHA256SUMS and sha256sum -c every
# file, and fail an edited file or sums file; rpm -K passes every signed
# .rpm and fails a flipped byte, another key and an unsigned one;
# osslsigncode verify passes every signed installer and fails a flipped
# byte; tools/verify-release rebuilds default's and windows-x86's packages
# from the release's source, byte for byte, and fails a release whose .deb
# is not what the source builds.
#
#   tests/release/repository_check.sh [RELEASE...]   (as root; default 12)
#
# Run after the package presets' builds and packages (CI's packages stage).
# Its work is in build/repository.

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
work=$source_tree/build/repository
releases=${*:-12}

fail() {
    printf 'repository check: %s\n' "$*" >&2
    exit 1
}
# expect_failure LOG PATTERN WHAT COMMAND...: COMMAND fails, and its output
# (kept in LOG) matches PATTERN.
expect_failure() {
    log=$1 pattern=$2 what=$3
    shift 3
    if "$@" >"$log" 2>&1; then
        cat "$log"
        fail "$what: passed"
    fi
    grep -q -- "$pattern" "$log" || { cat "$log"; fail "$what: failed, but not with '$pattern'"; }
}

# flip FILE OFFSET: the byte at OFFSET, its bits inverted, so that it changes
# whatever it was.
flip() {
    byte=$(od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' ')
    # shellcheck disable=SC2059 # the format is the byte
    printf "\\$(printf %o $((255 - byte)))" | dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null
}

server_pid=
rebuild_pid=
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || :
    [ -z "$rebuild_pid" ] || kill "$rebuild_pid" 2>/dev/null || :
    for home in "$work"/keys*/gnupg "$work"/keys-expired "$work"/keys-certify "$work"/user-gnupg; do
        [ ! -d "$home" ] || gpgconf --homedir "$home" --kill gpg-agent 2>/dev/null || :
    done
}
trap cleanup EXIT
trap 'exit 1' INT TERM

rm -rf "$work"
mkdir -p "$work/site"
sh "$release_dir/throwaway_keys.sh" "$work/keys" >"$work/keys.env"
sh "$release_dir/throwaway_keys.sh" "$work/keys-other" other >"$work/keys-other.env"
keyed() {
    # shellcheck disable=SC2046 # one word an assignment
    env $(cat "$work/keys.env") "$@"
}

# The previous version: this tree less the changelog's latest entry, a commit
# of its own, its default packages.
old=$work/old
mkdir -p "$old"
(cd "$source_tree" && git ls-files -z | xargs -0 tar -cf - --) | tar -xf - -C "$old"
awk 'done { print; next } /^ -- / { done = 1; getline; next }' "$source_tree/packaging/changelog" \
    >"$old/packaging/changelog"
(cd "$old" && git init -q && git add -A && git -c user.name=check -c user.email=check@invalid \
    commit -q -m "the previous version") || fail "cannot make the previous version's tree"
(cd "$old" && cmake --preset default && cmake --build --preset default && cpack --preset default) \
    >"$work/old-build.log" 2>&1 || { cat "$work/old-build.log"; fail "cannot build the previous version"; }
keyed "$old/tools/release" "$work/site/old" default >"$work/release.log" 2>&1 ||
    { cat "$work/release.log"; fail "tools/release: the previous version (above)"; }
keyed "$source_tree/tools/release" --previous "$work/site/old" "$work/site/new" >>"$work/release.log" 2>&1 ||
    { cat "$work/release.log"; fail "tools/release (above)"; }
sed -n 's/^release: //p' "$work/release.log"
new=$work/site/new

# What tools/release refuses, each with its reason and no folder left: no
# key, an expired one (made in 2020, for a day), one that cannot sign, one
# that expires before the repository's Valid-Until, no certificate, a dirty
# work tree, a package published already with other bytes, a package made
# before the commit.
mkdir -m 700 "$work/keys-expired" "$work/keys-certify"
faketime '2020-01-01 00:00:00' gpg --homedir "$work/keys-expired" --batch --quiet --passphrase '' \
    --quick-generate-key 'expired <expired@hello-modules.invalid>' ed25519 sign 1d 2>/dev/null
gpg --homedir "$work/keys-certify" --batch --quiet --passphrase '' \
    --quick-generate-key 'certify only <certify@hello-modules.invalid>' ed25519 cert 1d 2>/dev/null
cp -a "$work/site/old" "$work/published"
for deb in "$work/published/apt/pool/main"/*/"$release_name"/*.deb; do
    printf 'other bytes' >>"$deb"
done
refused() {
    refusal=$1 refusal_pattern=$2
    shift 2
    expect_failure "$work/refused.log" "$refusal_pattern" "tools/release, $refusal" keyed "$@"
    [ -z "$(find "$work" -maxdepth 1 -name 'refused*' -type d)" ] || fail "tools/release, $refusal: left a folder"
    echo "refused, $refusal: $(cat "$work/refused.log")"
}
cd "$old"
refused "no key" "names no GnuPG home" env HELLO_RELEASE_GNUPGHOME= HELLO_RELEASE_KEY= tools/release "$work/refused" default
refused "an expired key" "has expired" env HELLO_RELEASE_GNUPGHOME="$work/keys-expired" HELLO_RELEASE_KEY= \
    tools/release "$work/refused" default
refused "a key that cannot sign" "cannot sign" env HELLO_RELEASE_GNUPGHOME="$work/keys-certify" HELLO_RELEASE_KEY= \
    tools/release "$work/refused" default
refused "no certificate" "no code-signing certificate" env HELLO_RELEASE_CERT= tools/release "$work/refused" default
refused "a key that expires before the Valid-Until" "expires before the repository's Valid-Until" \
    env HELLO_RELEASE_VALID_DAYS=30 tools/release "$work/refused" default
refused "a package published with other bytes" "published already, with other bytes" \
    tools/release --previous "$work/published" "$work/refused" default
echo >>README.md
refused "a dirty work tree" "the work tree has changes" tools/release "$work/refused" default
git checkout -q README.md
for deb in build/default/*.deb; do
    touch -d '2000-01-01' "$deb"
done
refused "a package made before the commit" "was made before the commit" tools/release "$work/refused" default
touch build/default/*.deb
cd "$source_tree"
old_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$old/packaging/changelog")
version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$source_tree/packaging/changelog")

# The tampered repositories, each a copy of the new one's apt/ with its key.
tamper() {
    mkdir -p "$work/site/$1"
    cp -a "$new/apt" "$new/$release_name.gpg" "$work/site/$1/"
    dists=$work/site/$1/apt/dists/$release_name
}
resign() {
    gpg --homedir "$1" --batch --quiet --yes --clearsign -o "$dists/InRelease" "$dists/Release"
    gpg --homedir "$1" --batch --quiet --yes --armor --detach-sign -o "$dists/Release.gpg" "$dists/Release"
}
tamper other-key
resign "$work/keys-other/gnupg"
tamper edited-inrelease
sed -i 's/^Label: .*/Label: not the signed one/' "$dists/InRelease"
# Newer than the good one, which apt asks the server about (If-Modified-Since)
# where it has its lists already: a server that sends a changed file.
touch -d '1 minute' "$dists/InRelease"
tamper edited-packages
packages=$dists/main/binary-amd64/Packages
# The same size, which only the hashes tell apart; without its .gz, which
# apt would take first.
sed -i 's/^\(Description: \)./\1#/' "$packages"
rm "$packages.gz"
tamper swapped-deb
for deb in "$work/site/swapped-deb/apt/pool/main"/*/"$release_name/${release_name}_"*"_amd64.deb"; do
    printf 'not the signed package' >>"$deb"
done
tamper expired
# Made and signed as tools/release does, a day's validity from 2000 on.
rm "$dists/InRelease" "$dists/Release.gpg"
(cd "$dists" && faketime '2000-01-01 00:00:00' apt-ftparchive \
    -o APT::FTPArchive::Release::Suite="$release_name" -o APT::FTPArchive::Release::Codename="$release_name" \
    -o APT::FTPArchive::Release::Components=main -o APT::FTPArchive::Release::Architectures=amd64 \
    -o APT::FTPArchive::Release::ValidTime=86400 release .) >"$work/Release.expired"
mv "$work/Release.expired" "$dists/Release"
resign "$work/keys/gnupg"

# The server: on 127.0.0.1 only, on a port it chose, stopped by its PID.
: >"$work/server.log"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/site" >"$work/server.log" 2>&1 &
server_pid=$!
port=
for _ in 1 2 3 4 5 6 7 8 9 10; do
    port=$(sed -n 's/^Serving HTTP on 127\.0\.0\.1 port \([0-9]*\) .*/\1/p' "$work/server.log")
    [ -z "$port" ] || break
    sleep 0.5
done
[ -n "$port" ] || { cat "$work/server.log"; fail "the HTTP server did not start"; }
url=http://127.0.0.1:$port

# readme_block N WHAT: the README's lines of the Nth block whose marker names
# this check: apt's, dnf's, the sums'.
readme_block() {
    awk -v want="$1" '/repository_check.sh runs these lines/ { n++; on = (n == want); next }
        on && /^    / { sub(/^    /, ""); print; seen = 1; next }
        on && seen && !/^$/ { exit }' "$source_tree/README.md" >"$work/readme-$1"
    [ -s "$work/readme-$1" ] || fail "README.md has no $2 lines for this check"
    cat "$work/readme-$1"
}
readme_lines=$(readme_block 1 apt)
dnf_lines=$(readme_block 2 dnf)
sums_lines=$(readme_block 3 SHA256SUMS)

# The script each root runs: the step, the release's address, the README's
# lines, the transcript, the two versions, and for the step "refused" after
# good lists, the link in the site that the server serves them through.
cat >"$work/in-root.sh" <<'EOF'
set -eu
step=$1 url=$2 readme=$3 golden=$4 old_version=$5 version=$6 switch=${7:-}
apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -q -y "$@"
}
apt update >/dev/null
apt install --no-install-recommends curl >/dev/null
# readme_lines URL: the README's lines, <url> filled. A root whose apt
# checks no Release's Valid-Until (testing's, whose archive here is past it)
# checks the release's, as a user's apt does.
readme_lines() {
    printf '%s\n' "$readme" | sed "s|<url>|$1|g" >/tmp/readme.sh
    if apt-config dump | grep -qx 'Acquire::Check-Valid-Until "false";'; then
        sed -i 's|^Signed-By: .*|&\nCheck-Valid-Until: yes|' /tmp/readme.sh
    fi
}
# The README's lines to the install, or to the update only.
setup() {
    readme_lines "$url"
    [ "$1" = all ] || sed -i '/^apt-get install /d' /tmp/readme.sh
    DEBIAN_FRONTEND=noninteractive sh -e /tmp/readme.sh
}
case $step in
install)
    setup all </dev/null
    hello >/tmp/out
    cmp /tmp/out "$golden"
    dpkg-query -W -f '${Version}\n' hello-modules | grep -qx "$version"
    echo "installed $version; the transcript as expected" ;;
upgrade)
    setup update
    apt install "hello-modules=$old_version" >/dev/null
    dpkg-query -W -f '${Version}\n' hello-modules | grep -qx "$old_version"
    apt upgrade >/dev/null
    dpkg-query -W -f '${Version}\n' hello-modules | grep -qx "$version"
    hello | cmp - "$golden"
    echo "upgraded $old_version -> $version; the transcript as expected" ;;
refused)
    # Lists from the good repository first, at the same address, where the
    # step says so: then the server's link is turned to the tampered one.
    if [ -n "$switch" ]; then
        tampered=$(readlink "$switch")
        ln -sfn new "$switch"
        setup update >/dev/null
        ln -sfn "$tampered" "$switch"
    fi
    before=$(sha256sum /var/lib/dpkg/status)
    readme_lines "$url"
    status=0
    DEBIAN_FRONTEND=noninteractive sh -e /tmp/readme.sh >/tmp/log 2>&1 || status=$?
    cat /tmp/log
    [ "$status" != 0 ] || { echo "the tampered repository installed"; exit 1; }
    [ "$(sha256sum /var/lib/dpkg/status)" = "$before" ] || { echo "dpkg's status changed"; exit 1; }
    ! command -v hello >/dev/null || { echo "hello is installed"; exit 1; }
    echo "refused; dpkg's status as it was" ;;
esac
EOF

# in_root RELEASE STEP FOLDER [SWITCH]: the step in a fresh root of RELEASE,
# with this tree's build/ (where the site is).
in_root() {
    "$source_tree/tools/debian-root" --fresh --same-build "$1" sh "$work/in-root.sh" "$2" "$url/$3" \
        "$readme_lines" "$golden" "$old_version" "$version" ${4:+"$4"}
}
# apt_checks RELEASE: the install, the upgrade and each tamper on RELEASE.
apt_checks() {
    release=$1
    echo "=== Debian $release"
    log=$work/$release
    mkdir -p "$log"
    in_root "$release" install new >"$log/install.log" 2>&1 ||
        { cat "$log/install.log"; fail "Debian $release: the README's install"; }
    tail -n 1 "$log/install.log"
    in_root "$release" upgrade new >"$log/upgrade.log" 2>&1 ||
        { cat "$log/upgrade.log"; fail "Debian $release: the upgrade"; }
    tail -n 1 "$log/upgrade.log"
    while read -r case pattern; do
        if [ "$case" = edited-after-good ]; then
            ln -sfn edited-inrelease "$work/site/switch-$release"
            set -- "switch-$release" "$work/site/switch-$release"
        else
            set -- "$case"
        fi
        in_root "$release" refused "$@" >"$log/$case.log" 2>&1 ||
            { cat "$log/$case.log"; fail "Debian $release: $case: not refused as it should be"; }
        grep -Eq -- "$pattern" "$log/$case.log" ||
            { cat "$log/$case.log"; fail "Debian $release: $case: refused, but not with '$pattern'"; }
        echo "$case: refused ($pattern)"
    done <<'EOF'
other-key NO_PUBKEY|Missing key
edited-inrelease BADSIG|Message has been manipulated
edited-packages Hash Sum mismatch
swapped-deb unexpected size
expired is expired
edited-after-good BADSIG|Message has been manipulated
EOF
}
# Built again from the release's own source, in fresh roots: the same bytes.
# Then a release whose .deb is not what its source builds, its sums signed
# anew: the rebuild tells.
# It runs beside the checks below, which take other roots; its report
# comes last.
rebuild_checks() {
    echo "=== rebuilt from the release's source"
    "$source_tree/tools/verify-release" --keyring "$new/$release_name.gpg" "$new" default windows-x86 \
        >"$work/rebuild-verify.log" 2>&1 || { cat "$work/rebuild-verify.log"; fail "tools/verify-release"; }
    grep -e '^same:' -e '^verify-release:' "$work/rebuild-verify.log"
    altered=$work/altered
    cp -a "$new" "$altered"
    deb=$(sed -n "s/^default: .* \(${release_name}_[^ ]*_amd64\.deb\).*/\1/p" "$altered/PRESETS")
    printf 'x' >>"$altered/$deb"
    (cd "$altered" && sed "s|^[0-9a-f]*  $deb\$|$(sha256sum "$deb")|" SHA256SUMS >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS)
    gpg --homedir "$work/keys/gnupg" --batch --quiet --yes --armor --detach-sign -o "$altered/SHA256SUMS.asc" \
        "$altered/SHA256SUMS"
    expect_failure "$work/verify-altered.log" "apt/'s $deb is not the release's" \
        "a release whose apt pool holds another .deb: tools/verify-release" \
        "$source_tree/tools/verify-release" --keyring "$new/$release_name.gpg" "$altered" default
    echo "a release whose apt pool holds another $deb: tools/verify-release fails"
    cp "$altered/$deb" "$(find "$altered/apt/pool" -name "$deb")"
    expect_failure "$work/verify-altered.log" "DIFFERS: $deb" "a release of another .deb: tools/verify-release" \
        "$source_tree/tools/verify-release" --keyring "$new/$release_name.gpg" "$altered" default
    echo "a release whose $deb its source does not build: tools/verify-release fails (DIFFERS: $deb)"
}
rebuild_checks >"$work/rebuild.log" 2>&1 &
rebuild_pid=$!

# The releases side by side, each in fresh roots of its own; their reports
# in the releases' order.
pids=
for release in $releases; do
    (apt_checks "$release") >"$work/apt-$release.log" 2>&1 &
    pids="$pids $!"
done
apt_failed=
for release in $releases; do
    # shellcheck disable=SC2086 # one word a process
    set -- $pids
    pid=$1
    shift
    pids=$*
    wait "$pid" || apt_failed="$apt_failed $release"
    cat "$work/apt-$release.log"
done
[ -z "$apt_failed" ] || fail "apt on Debian$apt_failed (above)"

# dnf (Debian's), in an installroot of its own, the README's lines with
# its paths: the release installed; then the rpm repository signed by
# another key, its metadata edited after signing, its .rpms unsigned, an
# .rpm flipped: each refused, nothing installed, the rpm database as it
# was. The installroot holds a package that provides what the program's
# needs of the system (what a Fedora system has).
echo "=== dnf"
system=$work/system-rpm
mkdir -p "$system"
{
    printf 'Name: hello-check-system\nVersion: 1\nRelease: 1\nLicense: MIT\nBuildArch: noarch\n'
    printf 'Summary: what a system provides to the packages\n'
    for rpm in "$new"/rpm/*.rpm; do rpm -qp --requires "$rpm" 2>/dev/null; done |
        grep -v '^rpmlib(' | sort -u | sed 's/^/Provides: /'
    printf '%%description\nWhat a system provides to the packages.\n%%files\n'
} >"$system/hello-check-system"
rpmbuild -bb --define "_topdir $system" "$system/hello-check-system" >"$system/log" 2>&1 ||
    { cat "$system/log"; fail "cannot build the system's package for dnf"; }
dnf_tamper() {
    mkdir -p "$work/site/$1"
    cp -a "$new/rpm" "$new/$release_name.asc" "$work/site/$1/"
    repodata=$work/site/$1/rpm/repodata
}
dnf_tamper dnf-other-key
gpg --homedir "$work/keys-other/gnupg" --batch --quiet --yes --armor --detach-sign \
    -o "$repodata/repomd.xml.asc" "$repodata/repomd.xml"
dnf_tamper dnf-edited-metadata
sed -i 's|<revision>[0-9]*</revision>|<revision>1</revision>|' "$repodata/repomd.xml"
dnf_tamper dnf-unsigned
cp "$new"/*.rpm "$work/site/dnf-unsigned/rpm/"
createrepo_c --quiet "$work/site/dnf-unsigned/rpm" >/dev/null
gpg --homedir "$work/keys/gnupg" --batch --quiet --yes --armor --detach-sign \
    -o "$repodata/repomd.xml.asc" "$repodata/repomd.xml"
dnf_tamper dnf-flipped
for rpm in "$work/site/dnf-flipped/rpm"/*.rpm; do
    flip "$rpm" $(($(stat -c %s "$rpm") - 100))
done
# dnf_step FOLDER: the README's dnf lines against the site's FOLDER, in a
# new installroot.
dnf_step() {
    root=$work/dnf/$1
    rm -rf "$root" "$work/dnf-cache"
    mkdir -p "$root/etc/yum.repos.d"
    rpm --root "$root" -i "$system"/RPMS/noarch/*.rpm 2>/dev/null
    rpm --root "$root" -qa | sort >"$work/dnf/$1.before"
    printf '%s\n' "$dnf_lines" | sed -e "s|<url>|$url/$1|g" -e "s|/etc/yum.repos.d|$root&|" \
        -e "s|^dnf |dnf --installroot=$root --setopt=reposdir=$root/etc/yum.repos.d --setopt=cachedir=$work/dnf-cache --releasever=/ -y |" \
        >"$work/dnf/$1.sh"
    sh -e "$work/dnf/$1.sh"
}
mkdir -p "$work/dnf"
dnf_step new >"$work/dnf/new.log" 2>&1 || { cat "$work/dnf/new.log"; fail "dnf: the README's install"; }
release_work=$work/dnf
release_transcript "$golden" "$work/dnf/new/usr/bin/hello" || fail "dnf: the installed hello"
echo "dnf installs $(rpm --root "$work/dnf/new" -q hello-modules); the transcript as expected"
while read -r case pattern; do
    expect_failure "$work/dnf/$case.log" "$pattern" "dnf: $case" dnf_step "$case"
    rpm --root "$work/dnf/$case" -qa | sort | cmp -s - "$work/dnf/$case.before" ||
        fail "dnf: $case: the rpm database changed"
    echo "$case: refused ($pattern)"
done <<'EOF'
dnf-other-key repomd.xml GPG signature verification error
dnf-edited-metadata repomd.xml GPG signature verification error
dnf-unsigned is not signed
dnf-flipped checksum doesn't match
EOF

# The files: their sums and signatures, as a user checks them.
echo "=== the release's files"
check=$work/files
cp -a "$new" "$check"
# A user's GnuPG home of its own, which gpg --show-keys may make.
mkdir -m 700 "$work/user-gnupg"
(cd "$check" && printf '%s\n' "$sums_lines" | GNUPGHOME=$work/user-gnupg sh -e) >"$work/sums.log" 2>&1 ||
    { cat "$work/sums.log"; fail "the README's lines for SHA256SUMS"; }
sqv --keyring "$check/$release_name.asc" "$check/SHA256SUMS.asc" "$check/SHA256SUMS" >/dev/null ||
    fail "sqv does not verify SHA256SUMS"
first=$(sed -n '1s/^[0-9a-f]*  //p' "$check/SHA256SUMS")
printf 'x' >>"$check/$first"
expect_failure "$work/edited-file.log" FAILED "an edited $first: sha256sum -c" \
    sh -c "cd '$check' && sha256sum -c --quiet SHA256SUMS"
# The first sum's first digit, another digit whatever it was.
sed -i '1{s/^0/X/;s/^[1-9a-f]/0/;s/^X/1/}' "$check/SHA256SUMS"
expect_failure "$work/edited-sums.log" BAD "an edited SHA256SUMS: gpgv" \
    gpgv --keyring "$check/$release_name.gpg" "$check/SHA256SUMS.asc" "$check/SHA256SUMS"
expect_failure "$work/edited-sums-sqv.log" "" "an edited SHA256SUMS: sqv" \
    sqv --keyring "$check/$release_name.asc" "$check/SHA256SUMS.asc" "$check/SHA256SUMS"
echo "SHA256SUMS: gpgv and sqv verify it, sha256sum -c every file; an edited file and an edited SHA256SUMS fail"

# The .rpms, with signature checking on, in an rpm database of its own.
rpmdb=$work/rpmdb
mkdir -p "$rpmdb"
rpmkeys --root "$rpmdb" --import "$new/$release_name.asc"
for rpm in "$new"/rpm/*.rpm; do
    rpm --root "$rpmdb" -K --define '_pkgverify_level signature' "$rpm" >/dev/null ||
        fail "rpm -K: ${rpm##*/}"
done
rpm=$(find "$new/rpm" -name '*.rpm' | head -n 1)
cp "$rpm" "$work/flipped.rpm"
flip "$work/flipped.rpm" $(($(stat -c %s "$work/flipped.rpm") - 100))
expect_failure "$work/flipped-rpm.log" "NOT OK" "a flipped byte: rpm -K" \
    rpm --root "$rpmdb" -K --define '_pkgverify_level signature' "$work/flipped.rpm"
other_db=$work/rpmdb-other
mkdir -p "$other_db"
gpg --homedir "$work/keys-other/gnupg" --batch --armor --export >"$work/other.asc"
rpmkeys --root "$other_db" --import "$work/other.asc"
expect_failure "$work/other-rpm.log" "NOT OK" "another key: rpm -K" \
    rpm --root "$other_db" -K --define '_pkgverify_level signature' "$rpm"
unsigned=$(find "$new" -maxdepth 1 -name '*.rpm' | head -n 1)
expect_failure "$work/unsigned-rpm.log" "NOT OK" "an unsigned .rpm: rpm -K" \
    rpm --root "$rpmdb" -K --define '_pkgverify_level signature' "$unsigned"
echo ".rpm: rpm -K passes each signed one; a flipped byte, another key and an unsigned one fail"

# The installers' Authenticode signatures.
cert=$work/keys/cert.pem
for installer in "$new"/*.exe; do
    [ -f "$installer" ] || continue
    osslsigncode verify -CAfile "$cert" -in "$installer" >"$work/verify.log" 2>&1 ||
        { cat "$work/verify.log"; fail "osslsigncode verify: ${installer##*/}"; }
    cp "$installer" "$work/flipped.exe"
    flip "$work/flipped.exe" 4096
    expect_failure "$work/flipped-exe.log" MISMATCH "a flipped byte: osslsigncode verify ${installer##*/}" \
        osslsigncode verify -CAfile "$cert" -in "$work/flipped.exe"
done
for zip in "$new"/*.zip; do
    unzip -Z1 "$zip" | grep -q -E '[.](exe|dll)$' || continue
    rm -rf "$work/unzipped"
    mkdir "$work/unzipped"
    (cd "$work/unzipped" && unzip -q "$zip")
    find "$work/unzipped" -type f \( -name '*.exe' -o -name '*.dll' \) >"$work/pe-files"
    while read -r pe; do
        osslsigncode verify -CAfile "$cert" -in "$pe" >"$work/verify.log" 2>&1 ||
            { cat "$work/verify.log"; fail "osslsigncode verify: ${pe##*/} of ${zip##*/}"; }
    done <"$work/pe-files"
done
echo "installers and the programs of the .zips: osslsigncode verify passes each; a flipped byte fails"

wait "$rebuild_pid" || { cat "$work/rebuild.log"; fail "the rebuild from the release's source (above)"; }
cat "$work/rebuild.log"
echo "repository check: passed"
