#!/bin/sh
# Install check of the Windows installer, under Wine, in a new prefix of its
# own beside the installer (nsis-check/, gone when the check passes): installs
# it silently, runs the installed hello by its path and from PATH (its
# transcript with CR LF line ends, byte for byte), uninstalls it silently as
# Add/Remove would, and checks that the prefix holds the same files, registry
# keys and PATH as before, and that Wine wrote nothing to its home.
#
#   tests/release/nsis_check.sh INSTALLER.exe    (hello-modules-<version>-win32.exe or -win64.exe)

set -eu
installer=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
package=$(basename "$installer" | sed 's/-[0-9].*//')
case $installer in
*-win64.exe) arch=win64 ;;
*) arch=win32 ;;
esac
work=$(dirname "$installer")/nsis-check
rm -rf "$work"
mkdir -p "$work/home"
prefix=$work/prefix
release_work=$work wine_home=$work/home wine_prefix=$prefix wine_arch=$arch wine_display=
export wine_home wine_prefix wine_arch wine_display

fail() {
    printf 'NSIS check: %s\n' "$*"
    exit 1
}

# reg_key KEY: whether HKLM\KEY is there, in the 32-bit view of the registry
# that the installer (a 32-bit program) writes. reg_value KEY [NAME]: its
# value NAME, or its default value.
reg_key() {
    release_wine wine reg query "HKLM\\$1" /reg:32 >/dev/null 2>&1
}
reg_value() {
    if [ $# = 2 ]; then set -- "$1" /v "$2"; else set -- "$1" /ve; fi
    release_wine wine reg query "HKLM\\$1" "$2" ${3+"$3"} /reg:32 >"$work/reg" 2>/dev/null || return 1
    tr -d '\r' <"$work/reg" | sed -n 's/^    [^ ].*    REG_[A-Z_]*    //p'
}
uninstall_key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$package"
vendor_key="Software\\$package"
path_key="System\\CurrentControlSet\\Control\\Session Manager\\Environment"
start_menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# Every file of the prefix's drive but the temporary folders: the uninstaller
# runs from a copy there, which Windows deletes at the next restart.
snapshot() {
    (cd "$prefix/drive_c" && find . | grep -v -i -e '^\./users/[^/]*/temp/' -e '^\./windows/temp/' |
        LC_ALL=C sort) >"$1"
}

{ release_wine wine wineboot --init && release_wine wineserver -w; } >"$work/wineboot.log" 2>&1 ||
    fail "cannot create the Wine prefix:$(echo; cat "$work/wineboot.log")"
path_before=$(reg_value "$path_key" PATH)
snapshot "$work/before"

release_wine wine "$installer" /S || fail "the silent install exited with status $?"
release_wine wineserver -w
reg_key "$uninstall_key" || fail "no Add/Remove entry"
folder=$(reg_value "$vendor_key\\$package") || fail "no key $vendor_key\\$package"
[ -d "$start_menu/$(reg_value "$uninstall_key" StartMenu)" ] || fail "no Start Menu folder"
awk '{ printf "%s\r\n", $0 }' "$golden" >"$work/golden"
for how in path PATH; do
    case $how in
    path) set -- wine "$folder\\bin\\hello.exe" ;;
    PATH) set -- wine cmd /c hello ;;
    esac
    (cd "$work" && release_transcript "$work/golden" release_wine "$@") ||
        fail "hello, run from $how, does not write its transcript (above)"
done

uninstaller=$(reg_value "$uninstall_key" UninstallString | sed 's/^"\(.*\)"$/\1/')
release_wine wine "$uninstaller" /S || fail "the silent uninstall exited with status $?"
release_wine wineserver -w
reg_key "$uninstall_key" && fail "the Add/Remove entry is left"
reg_key "$vendor_key" && fail "the key $vendor_key is left"
[ "$(reg_value "$path_key" PATH)" = "$path_before" ] || fail "PATH differs"
release_wine wineserver -w
snapshot "$work/after"
diff "$work/before" "$work/after" >"$work/diff" ||
    fail "files differ after the uninstall:$(echo; cat "$work/diff")"
grep -i -F "$package" "$prefix"/*.reg && fail "the registry still names $package (above)"
[ -z "$(find "$work/home" -mindepth 1)" ] || fail "Wine wrote to its home: $(find "$work/home" -mindepth 1)"
rm -rf "$work"
echo "NSIS check: $package installs silently, runs from PATH, and uninstalls without a trace"
