# Sourced by upgrade_check.sh: the .deb steps, run in a scratch root of this
# machine's release (upgrade_check.sh --deb-steps, through tools/debian-root).
# shellcheck shell=sh
# shellcheck disable=SC2154 # upgrade_check.sh's variables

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
# deb_check PRESET...: the steps, on the packages that PRESET... built; those
# of NAME-static (and the switches to it and back) only if its preset is
# there. Runs in a scratch root (tools/debian-root --scratch), nowhere else.
deb_check() {
    [ -n "${HELLO_DEBIAN_ROOT:-}" ] || fail "the .deb steps run in a root of their own"
    steps=$deb_steps
    static=$(deb_preset "$release_name-static")
    case " $* " in
    *" $static "*) ;;
    *)
        steps=$(echo "$deb_steps" | awk '$1 != "switch" && $2 != "NAME-static"')
        echo "upgrade check: .deb: no switch to $release_name-static and back: $static, which makes it, is not among the presets ($*)" ;;
    esac
    for package in "$release_name" "$release_name-static"; do
        deb_absent "$package" || fail "$package is on the system already"
    done
    release_snapshot "$tmp/deb.before"
    trap 'release_apt purge "$release_name" "$release_name-static" 2>/dev/null' EXIT
    echo "$steps" | sed "s/NAME/$release_name/" | while read -r step package version; do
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
        package "$version" "$(deb_preset "$package")" "${package}_*.deb"
        deb=$found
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
