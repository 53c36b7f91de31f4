#!/bin/sh
# Upgrade check of every kind of installable package: the packages of this
# tree (new) against those of the previous version (old), the same tree with
# the latest entry of packaging/changelog taken off. Both are built here,
# each in a copy of the tree's files under build/upgrade/, with the same
# preset. Then, each step a row of a table, checked after every step:
#   .deb  (in a scratch root of this machine's release: tools/in-release)
#         upgrade, reinstall, downgrade, switch to hello-modules-static and
#         back, purge
#   .rpm  (in a scratch root) the program's and the development files' together:
#         -i, -U, --reinstall, -U --oldpackage, -e
#   NSIS  (under Wine, a prefix of its own) the new installer over the old one,
#         silently and through its pages (on an X display of its own), with
#         and without Start Menu shortcuts, then the uninstaller
# Wherever hello runs, its output is compared with tests/golden/transcript.txt
# byte for byte (CR LF on Windows).
#
#   tests/release/upgrade_check.sh [PRESET...]   (default: the presets below)
#
# (tools/in-release runs "tests/release/upgrade_check.sh --deb-steps" in that
# root: the .deb steps alone, on packages built already.)

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=tools/jobs.sh
. "$source_tree/tools/jobs.sh"
# shellcheck source=tests/release/rpm_root.sh
. "$release_dir/rpm_root.sh"
work=$source_tree/build/upgrade
# Which preset makes which kind of package.
presets=${*:-default linux-musl shared windows-x86 windows-x64}
mkdir -p "$work/logs"

fail() {
    printf 'upgrade check: %s\n' "$*"
    exit 1
}
# quiet LOG COMMAND...: runs COMMAND, its output in LOG, shown if it fails.
quiet() {
    log=$1
    shift
    "$@" >"$log" 2>&1 || { status=$?; cat "$log"; return $status; }
}

# tree VERSION: a copy of the tree's files (those git knows, as they are now)
# in build/upgrade/VERSION/src; old's changelog lacks the latest entry.
# Time stamps are kept, so a second run builds only what changed.
tree() {
    dest=$work/$1/src
    mkdir -p "$dest"
    (cd "$source_tree" && git ls-files -z | xargs -0 tar -cf - --) | tar -xf - -C "$dest"
    if [ "$1" = old ]; then
        # An entry ends at its trailer line (" -- maintainer  date") and the
        # blank line after it.
        awk 'done { print; next } /^ -- / { done = 1; getline; next }' \
            "$source_tree/packaging/changelog" >"$dest/packaging/changelog.old"
        grep -q '^[a-z0-9]' "$dest/packaging/changelog.old" ||
            fail "packaging/changelog has one entry: no previous version to upgrade from"
        mv "$dest/packaging/changelog.old" "$dest/packaging/changelog"
    fi
}

# build VERSION PRESET: that version's packages of PRESET, in
# build/upgrade/VERSION/src/build/PRESET.
build() {
    log=$work/logs/$1-$2.log
    (cd "$work/$1/src" && rm -f "build/$2/$release_name"[-_]* &&
        cmake --preset "$2" && cmake --build --preset "$2" && cpack --preset "$2") \
        >"$log" 2>&1 || { cat "$log"; fail "cannot build $1 packages of $2 (above)"; }
}
# package VERSION PRESET PATTERN: the one package of that build that PATTERN
# matches.
package() {
    # shellcheck disable=SC2086 # $3 is a pattern
    set -- "$work/$1/src/build/$2"/$3
    if [ $# != 1 ] || [ ! -f "$1" ]; then fail "not one package: $*"; fi
    echo "$1"
}

# check_run GOLDEN LABEL COMMAND...: COMMAND writes GOLDEN, byte for byte,
# and nothing on standard error (release_transcript).
check_run() {
    expected=$1 label=$2
    shift 2
    release_transcript "$expected" "$@" || fail "$label: hello does not write its transcript (above)"
}
# check_files BEFORE NOW OWNED LABEL: NOW holds what BEFORE held, and what
# it holds more is in OWNED (the installed package's files).
check_files() {
    LC_ALL=C sort -u "$3" -o "$3"
    LC_ALL=C comm -23 "$1" "$2" >"$tmp/lost"
    [ ! -s "$tmp/lost" ] || fail "$4: files gone:$(echo; cat "$tmp/lost")"
    LC_ALL=C comm -13 "$1" "$2" | LC_ALL=C comm -23 - "$3" >"$tmp/extra"
    [ ! -s "$tmp/extra" ] || fail "$4: files of no installed package:$(echo; cat "$tmp/extra")"
}

# .deb: each row a step through apt-get, then what must be installed (NAME
# the packages' name).
#   step       package      version
deb_steps='
install    NAME         old
upgrade    NAME         new
reinstall  NAME         new
downgrade  NAME         old
switch     NAME-static  new
downgrade  NAME-static  old
upgrade    NAME-static  new
switch     NAME         new
purge      NAME         all'
deb_preset() {
    case $1 in "$release_name") echo default ;; "$release_name-static") echo linux-musl ;; esac
}
deb_status() {
    dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null || true
}
# deb_absent PACKAGE: not installed, and no file of it left (config-files).
deb_absent() {
    case $(deb_status "$1") in '' | not-installed) return 0 ;; *) return 1 ;; esac
}
# Runs in a scratch root (tools/in-release --scratch), nowhere else.
deb_check() {
    [ -n "${HELLO_IN_RELEASE:-}" ] || fail "the .deb steps run in a root of their own"
    for package in "$release_name" "$release_name-static"; do
        deb_absent "$package" || fail "$package is on the system already"
    done
    release_snapshot "$tmp/deb.before"
    trap 'release_apt purge "$release_name" "$release_name-static" 2>/dev/null' EXIT
    echo "$deb_steps" | sed "s/NAME/$release_name/" | while read -r step package version; do
        [ -n "$step" ] || continue
        label=".deb: $step $package $version"
        if [ "$step" = purge ]; then
            release_apt purge "$package" || fail "$label: apt-get failed"
            for other in "$release_name" "$release_name-static"; do
                deb_absent "$other" || fail "$label: $other is left ($(deb_status "$other"))"
            done
            release_snapshot "$tmp/deb.now"
            diff "$tmp/deb.before" "$tmp/deb.now" >"$tmp/diff" ||
                fail "$label: files differ:$(echo; cat "$tmp/diff")"
            echo "upgrade check: $label: nothing left"
            continue
        fi
        deb=$(package "$version" "$(deb_preset "$package")" "${package}_*.deb")
        case $step in
        reinstall) set -- --reinstall ;;
        downgrade) set -- --allow-downgrades ;;
        *) set -- ;;
        esac
        release_apt install --no-install-recommends "$@" "$deb" || fail "$label: apt-get failed"
        [ "$(dpkg-query -W -f '${Version}' "$package")" = "$(dpkg-deb -f "$deb" Version)" ] ||
            fail "$label: not that version installed"
        for other in "$release_name" "$release_name-static"; do
            [ "$other" = "$package" ] || deb_absent "$other" ||
                fail "$label: $other is left ($(deb_status "$other"))"
        done
        if ! dpkg -V "$package" >"$tmp/verify" || [ -s "$tmp/verify" ]; then
            fail "$label: dpkg -V:$(echo; cat "$tmp/verify")"
        fi
        [ "$(command -v hello)" = /usr/bin/hello ] || fail "$label: hello is not /usr/bin/hello"
        check_run "$golden" "$label" env -i PATH=/usr/bin:/bin hello
        release_snapshot "$tmp/deb.now"
        { dpkg -L "$package"; ls /var/lib/dpkg/info/"$package".*; } >"$tmp/owned"
        check_files "$tmp/deb.before" "$tmp/deb.now" "$tmp/owned" "$label"
        echo "upgrade check: $label: $(dpkg-query -W "$package"), runs, verifies, nothing else left"
    done
    trap - EXIT
}

# .rpm: each row a step in a scratch root (never the system's database),
# then the version that must be installed.
#   step       version  rpm options
rpm_steps='
install    old  -i
upgrade    new  -U
reinstall  new  --reinstall
downgrade  old  -U --oldpackage
upgrade    new  -U
erase      all  -e'
rpm_check() {
    preset=$1 scratch=$work/rpm-$1
    rm -rf "$scratch"
    mkdir -p "$scratch/home" "$scratch/root"
    root=$scratch/root rpm_work=$scratch
    # This job's own: rpm keeps a database in the home.
    export HOME="$scratch/home"
    # Each version's program and development files, which go together.
    old="$(package old "$preset" "$release_name-[0-9]*.rpm") $(package old "$preset" "$release_name-devel-*.rpm")"
    new="$(package new "$preset" "$release_name-[0-9]*.rpm") $(package new "$preset" "$release_name-devel-*.rpm")"
    # shellcheck disable=SC2086 # one word a package
    names=$(rpm -qp --qf '%{NAME} ' $new)
    # The folders that neither version owns are the system's: made first.
    # shellcheck disable=SC2086 # one word a package
    rpm_root_folders $old $new
    rpm_root --initdb
    rpm_snapshot "$scratch/before"
    echo "$rpm_steps" | while read -r step version options; do
        [ -n "$step" ] || continue
        label=".rpm ($preset): $step $version"
        if [ "$step" = erase ]; then
            # shellcheck disable=SC2086 # $options and $names are lists
            rpm_root $options $names || fail "$label: rpm failed"
            for name in $names; do
                ! rpm_root -q "$name" >/dev/null || fail "$label: rpm still knows $name"
            done
            rpm_snapshot "$scratch/now"
            diff "$scratch/before" "$scratch/now" >"$tmp/diff" ||
                fail "$label: files differ:$(echo; cat "$tmp/diff")"
            echo "upgrade check: $label: nothing left"
            continue
        fi
        eval rpms=\$"$version"
        # The root has no C library package: dependencies are not checked.
        # shellcheck disable=SC2086,SC2154 # $options and $rpms are lists
        rpm_root $options --nodeps $rpms || fail "$label: rpm failed"
        # shellcheck disable=SC2086 # one word a package
        [ "$(rpm_root -q $names)" = "$(rpm -qp $rpms)" ] ||
            fail "$label: not those versions installed: $(rpm_root -q $names)"
        # shellcheck disable=SC2086 # one word a package
        rpm_root -V --nodeps $names || fail "$label: rpm -V: installed files differ"
        check_run "$golden" "$label" env -i PATH=/usr/bin:/bin "$root/usr/bin/hello"
        [ "$(sed -n 's/^Version: //p' "$root"/usr/lib/*/pkgconfig/"$release_name".pc)" = \
            "$(rpm -qp --qf '%{VERSION}' "${rpms%% *}")" ] || fail "$label: the .pc file is not of that version"
        rpm_snapshot "$scratch/now"
        # shellcheck disable=SC2086 # one word a package
        rpm_root -ql $names | sed 's|^|.|' >"$tmp/owned"
        check_files "$scratch/before" "$scratch/now" "$tmp/owned" "$label"
        # shellcheck disable=SC2086 # one word a package
        echo "upgrade check: $label: $(rpm_root -q $names | paste -sd ' '), runs, verifies, nothing else left"
    done
}
# NSIS: each row how both versions' installers run, the new one over the
# old one, then the uninstaller, in one prefix: with those options, or
# "pages": through their pages, taking each default (nsis_pages). A case
# that ends in no-shortcuts makes no Start Menu folder.
#   case                run
nsis_cases='
shortcuts           /S
no-shortcuts        /S /NOSHORTCUTS
pages-shortcuts     pages
pages-no-shortcuts  pages'
nsis_check() {
    preset=$1 scratch=$work/nsis-$1
    old=$(package old "$preset" "$release_name-*.exe")
    new=$(package new "$preset" "$release_name-*.exe")
    case $new in *-win64.exe) arch=win64 ;; *) arch=win32 ;; esac
    version=$(basename "$new" | sed "s/^$release_name-\(.*\)-win[0-9]*\.exe$/\1/")
    rm -rf "$scratch"
    mkdir -p "$scratch/home"
    prefix=$scratch/prefix
    # release_wine's prefix, of this check's own.
    wine_home=$scratch/home wine_prefix=$prefix wine_arch=$arch wine_display=
    export wine_home wine_prefix wine_arch wine_display
    quiet "$scratch/wineboot.log" release_wine wine wineboot --init || fail "cannot create a Wine prefix"
    release_wine wineserver -w
    # A failed case may leave an installer waiting on a page.
    trap 'release_wine wineserver -k 2>/dev/null; [ -z "${xvfb:-}" ] || kill "$xvfb"' EXIT
    nsis_display
    awk '{ printf "%s\r\n", $0 }' "$golden" >"$scratch/golden"
    nsis_paths >"$scratch/path.before"
    nsis_snapshot "$scratch/before"
    echo "$nsis_cases" | while read -r case options; do
        [ -n "$case" ] || continue
        label="NSIS ($preset, $case)"
        for installer in "$old" "$new"; do
            if [ "$options" = pages ]; then
                nsis_pages "$installer" "$case" "$label"
            else
                # shellcheck disable=SC2086 # $options is a list of options
                release_wine wine "$installer" $options || fail "$label: $installer exited with status $?"
            fi
            release_wine wineserver -w
        done
        entries=$(reg_query "HKLM\\$uninstall" | grep -c -i "\\\\$release_name") || true
        [ "$entries" = 1 ] || fail "$label: $entries Add/Remove entries"
        shown=$(reg_value "HKLM\\$uninstall\\$release_name" DisplayVersion)
        [ "$shown" = "$version" ] || fail "$label: Add/Remove shows version $shown"
        folder=$(reg_value "HKLM\\Software\\$release_name\\$release_name" '') ||
            fail "$label: no install folder in the registry"
        on_path=$(nsis_paths | tr ';' '\n' | grep -c -i -x -F "$folder\\bin") || true
        [ "$on_path" = 1 ] || fail "$label: $folder\\bin is on PATH $on_path times"
        menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$release_name"
        case $case in
        *no-shortcuts) [ ! -e "$menu" ] || fail "$label: a Start Menu folder" ;;
        *) [ -d "$menu" ] || fail "$label: no Start Menu folder" ;;
        esac
        (cd "$scratch" && check_run "$scratch/golden" "$label, by its path" \
            release_wine wine "$folder\\bin\\hello.exe")
        (cd "$scratch" && check_run "$scratch/golden" "$label, from a console" \
            release_wine wine cmd /c hello)
        uninstaller=$(reg_value "HKLM\\$uninstall\\$release_name" UninstallString | tr -d '"')
        release_wine wine "$uninstaller" /S || fail "$label: the uninstaller exited with status $?"
        release_wine wineserver -w
        ! reg_query "HKLM\\$uninstall\\$release_name" >/dev/null 2>&1 || fail "$label: the Add/Remove entry is left"
        ! reg_query "HKLM\\Software\\$release_name" >/dev/null 2>&1 || fail "$label: the vendor's key is left"
        nsis_paths | diff "$scratch/path.before" - >"$tmp/diff" ||
            fail "$label: PATH differs after the uninstall:$(echo; cat "$tmp/diff")"
        nsis_snapshot "$scratch/now"
        diff "$scratch/before" "$scratch/now" >"$tmp/diff" ||
            fail "$label: files differ after the uninstall:$(echo; cat "$tmp/diff")"
        ! grep -i -F "$release_name" "$prefix"/*.reg || fail "$label: the registry still names $release_name (above)"
        echo "upgrade check: $label: one Add/Remove entry of $version, bin on PATH once, hello runs from a console; the uninstaller leaves nothing"
    done
    release_wine wineserver -w
    trap - EXIT
    kill "$xvfb"
    [ -z "$(find "$scratch/home" -mindepth 1)" ] || fail "Wine wrote to its home"
    rm -rf "$scratch"
}
# Seconds that a page, or the X server, may take to show on a loaded machine.
nsis_timeout=300
# nsis_display: an X server of the check's own (Xvfb, on a free display:
# xvfb its process, xdisplay its name), and the helper that reads a window's
# texts, built by the preset's compiler.
nsis_display() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    xvfb=$!
    poll "$nsis_timeout" grep -q . "$scratch/display" ||
        fail "Xvfb did not start:$(echo; cat "$scratch/xvfb.log")"
    xdisplay=:$(cat "$scratch/display")
    compiler=$(sed -n 's/^HELLO_MINGW_CXX:FILEPATH=//p' "$work/new/src/build/$preset/CMakeCache.txt")
    quiet "$scratch/wine_window.log" "$compiler" -O2 -static -o "$scratch/wine_window.exe" \
        "$release_dir/wine_window.cpp" || fail "cannot build tests/release/wine_window.cpp"
}
# poll SECONDS COMMAND...: until COMMAND succeeds, at most SECONDS.
poll() {
    deadline=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
# nsis_pages INSTALLER CASE LABEL: runs INSTALLER on the X display as a
# user who presses Enter (the default button) on each page once it shows:
# yes to uninstalling an installed version first, and, for a no-shortcuts
# CASE, Tab to "Do not create shortcuts" and Space to tick it first. The
# rest of the check runs with no display, as the silent cases do.
nsis_pages() {
    page_label=$3
    installed=$(reg_value "HKLM\\$uninstall\\$release_name" UninstallString) || true
    wine_display=$xdisplay
    release_wine wine "$1" >"$scratch/installer.log" 2>&1 &
    installer_pid=$!
    [ -z "$installed" ] || nsis_press 'is already installed' Return
    nsis_press "Welcome to $release_name Setup" Return
    nsis_press 'License Agreement' Return
    nsis_press 'Install Options' Return
    nsis_press 'Choose Install Location' Return
    case $2 in
    *no-shortcuts) nsis_press 'Choose Start Menu Folder' Tab Tab space Return ;;
    *) nsis_press 'Choose Start Menu Folder' Return ;;
    esac
    nsis_press "Completing $release_name Setup" Return
    poll "$nsis_timeout" nsis_ended || fail "$page_label: $1 did not end after its last page"
    wait "$installer_pid" || fail "$page_label: $1 exited with status $?"
    wine_display=
}
nsis_ended() {
    ! kill -0 "$installer_pid" 2>/dev/null
}
# nsis_press TEXT KEY...: once a window shows TEXT (the page's heading),
# KEY... to the installer's window.
nsis_press() {
    text=$1
    shift
    release_wine wine "$scratch/wine_window.exe" "$text" "$nsis_timeout" >"$scratch/shown" ||
        fail "$page_label: no window shows \"$text\"; shown:$(echo; tr -d '\r' <"$scratch/shown")$(nsis_state)"
    poll "$nsis_timeout" nsis_window || fail "$page_label: no X window for \"$text\""
    if ! DISPLAY=$wine_display xdotool windowfocus "$window" || ! DISPLAY=$wine_display xdotool key "$@"; then
        fail "$page_label: cannot press $* on \"$text\""
    fi
}
# nsis_state: whether the installer and the X server still run, and what
# they wrote, for a page that does not show.
nsis_state() {
    echo
    if kill -0 "$installer_pid" 2>/dev/null; then echo "the installer runs"; else echo "the installer has ended"; fi
    if kill -0 "$xvfb" 2>/dev/null; then echo "Xvfb runs"; else echo "Xvfb has ended"; fi
    echo "the installer's output:"
    tail -n 20 "$scratch/installer.log"
    echo "Xvfb's output:"
    tail -n 20 "$scratch/xvfb.log"
}
nsis_window() {
    window=$(DISPLAY=$wine_display xdotool search --onlyvisible --name "^$release_name Setup" | head -n 1)
    [ -n "$window" ]
}
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'
# reg_query KEY: the key, in the 32-bit view that the installer writes.
# reg_value KEY NAME: its value NAME ('' for the default value).
reg_query() {
    release_wine wine reg query "$1" /reg:32 >"$scratch/reg" 2>/dev/null || return 1
    tr -d '\r' <"$scratch/reg"
}
reg_value() {
    if [ -z "$2" ]; then set -- "$1" /ve; else set -- "$1" /v "$2"; fi
    release_wine wine reg query "$1" "$2" ${3+"$3"} /reg:32 2>/dev/null | tr -d '\r' |
        sed -n 's/^    [^ ].*    REG_[A-Z_]*    //p' | grep .
}
# The system's and the user's PATH, one line each ("-" where unset).
nsis_paths() {
    for key in 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' 'HKCU\Environment'; do
        reg_value "$key" PATH || echo -
    done
}
# Every file of the drive but the temporary folders, where the uninstaller
# runs from a copy that Windows deletes at the next restart.
nsis_snapshot() {
    (cd "$prefix/drive_c" && find . | grep -v -i -e '^\./users/[^/]*/temp/' -e '^\./windows/temp/' |
        LC_ALL=C sort) >"$1"
}

if [ "${1:-}" = --deb-steps ]; then
    tmp=$work/tmp/deb:root
    release_work=$tmp
    rm -rf "$tmp"
    mkdir -p "$tmp"
    deb_check
    exit
fi
for version in new old; do
    tree $version
done
# Every build side by side; each VERSION:PRESET job's log in build/upgrade/logs.
build_job() {
    build "${1%%:*}" "${1#*:}"
}
builds=
for preset in $presets; do
    builds="$builds old:$preset new:$preset"
done
# shellcheck disable=SC2086 # one word a build
run_jobs "upgrade check: builds" "$work/logs/jobs" build_job $builds >"$work/logs/builds.log" ||
    { cat "$work/logs/builds.log"; fail "cannot build the packages (above)"; }
# The checks side by side, each KIND:PRESET job with scratch files of its
# own; the .deb steps (hello-modules-static from linux-musl) in a root of
# their own.
check_job() {
    tmp=$work/tmp/$1
    release_work=$tmp
    rm -rf "$tmp"
    mkdir -p "$tmp"
    case ${1%%:*} in
    rpm) rpm_check "${1#*:}" ;;
    # Wine, on a loaded machine, has once shown no window at all for five
    # minutes: a check that fails is run once more, in a prefix of its own,
    # after its first log. (In the background, so that set -e holds in it.)
    nsis)
        (nsis_check "${1#*:}") &
        wait $! || { echo "upgrade check: NSIS (${1#*:}) once more"; nsis_check "${1#*:}"; } ;;
    deb)
        codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
        "$source_tree/tools/in-release" --scratch --same-build "$codename" \
            sh "$release_dir/upgrade_check.sh" --deb-steps ;;
    esac
}
checks=
for preset in $presets; do
    for kind in "$work/new/src/build/$preset/$release_name"*; do
        case $kind in
        */"$release_name"-[0-9]*.rpm) checks="$checks rpm:$preset" ;;
        *.exe) checks="$checks nsis:$preset" ;;
        */"$release_name"_*.deb) if [ "$preset" = default ]; then checks="$checks deb:$preset"; fi ;;
        esac
    done
done
# shellcheck disable=SC2086 # one word a check
run_jobs "upgrade check: checks" "$work/logs/jobs" check_job $checks
echo "upgrade check: passed"
