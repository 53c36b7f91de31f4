# Sourced by the release checks (tests/release/*.sh), which check the
# packages as a user's system takes them, apart from the build's CTest
# cases: where things are, the package's name, and the steps that more than
# one check takes. A function's scratch files go to $release_work, which the
# caller sets (a folder of its own).
# shellcheck shell=sh
# shellcheck disable=SC2034,SC2154 # the callers' variables, and the ones set for them

release_dir=$(cd "$(dirname "$0")" && pwd)
tests_dir=$(dirname "$release_dir")
source_tree=$(dirname "$tests_dir")
# The transcript, byte for byte, and the packages' name, as the build takes
# it from the changelog's latest entry.
golden=$tests_dir/golden/transcript.txt
release_name=$(sed -n '1s/ .*//p' "$source_tree/packaging/changelog")

# release_apt ARGUMENT...: apt-get, its messages shown only if it fails. It
# waits up to 15 minutes for the package lock that another process may hold.
release_apt() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -qq -y "$@" \
        >"$release_work/apt.log" 2>&1 || { cat "$release_work/apt.log"; return 1; }
}

# release_snapshot FILE: every file and folder that a .deb could leave behind,
# sorted, in FILE.
release_snapshot() {
    find /usr /etc /var/lib/dpkg/info /opt -xdev 2>/dev/null | LC_ALL=C sort >"$1"
}

# release_transcript GOLDEN COMMAND...: COMMAND writes GOLDEN byte for byte,
# nothing on standard error, and exits 0 (run_case.sh's plain case, as the
# tests run hello); what it did instead is shown.
# COMMAND may be release_wine: run_case.sh runs it through a shell that
# reads this file.
release_transcript() {
    release_expected=$1
    shift
    if [ "$1" = release_wine ]; then
        shift
        # shellcheck disable=SC2016 # the inner shell expands them
        set -- sh -c '. "$0" && release_wine "$@"' "$release_dir/lib.sh" "$@"
    fi
    sh "$tests_dir/run_case.sh" plain "$release_expected" "$@" >"$release_work/transcript.log" 2>&1 ||
        { cat "$release_work/transcript.log"; return 1; }
}

# release_manual PAGE: the installed manual page renders as lintian renders
# it, without a warning (man_page.sh, as the test doc.manual checks the
# build's).
release_manual() {
    sh "$tests_dir/man_page.sh" "$1" >"$release_work/manual.log" 2>&1 ||
        { cat "$release_work/manual.log"; return 1; }
}

# release_wine COMMAND...: COMMAND (wine, wineserver) in the prefix
# $wine_prefix of architecture $wine_arch, with $wine_home as its home,
# silent, with the toolchain's overrides; on the X display $wine_display
# where one is set. The caller exports the four. Silent, unlike the tests'
# Wine: each step here waits for the server to end (wineserver -w), so the
# next program begins a session, whose boot writes Wine's errors into that
# program's standard error (tests/wine_prefix.sh says more).
release_wine() {
    # The Windows toolchain's DLL overrides, which the tests run with.
    release_wine_overrides=$(cmake -D WINE=ON -P "$source_tree/tools/matrix.cmake")
    [ -n "$release_wine_overrides" ] ||
        { echo "lib.sh: windows-cross.cmake sets no WINEDLLOVERRIDES" >&2; return 2; }
    env -i PATH="$PATH" HOME="$wine_home" WINEPREFIX="$wine_prefix" WINEARCH="$wine_arch" \
        WINEDEBUG=-all WINEDLLOVERRIDES="$release_wine_overrides" \
        ${wine_display:+"DISPLAY=$wine_display"} "$@"
}
