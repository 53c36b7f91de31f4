# Sourced by upgrade_check.sh: the Windows installer's cases, under Wine in
# a prefix of their own, through its pages on an X display of its own.
# shellcheck shell=sh
# shellcheck disable=SC2154 # upgrade_check.sh's variables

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
    package old "$preset" "$release_name-*.exe"
    old=$found
    package new "$preset" "$release_name-*.exe"
    new=$found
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
        shown=$(reg_value "HKLM\\$uninstall\\$release_name" DisplayVersion) || true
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
