# Sourced by upgrade_check.sh: the .rpm steps, in a scratch root of their own
# (never the system's database).
# shellcheck shell=sh
# shellcheck disable=SC2154,SC2034 # upgrade_check.sh's variables, and rpm_root.sh's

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
    package old "$preset" "$release_name-[0-9]*.rpm"
    old=$found
    package old "$preset" "$release_name-devel-*.rpm"
    old="$old $found"
    package new "$preset" "$release_name-[0-9]*.rpm"
    new=$found
    package new "$preset" "$release_name-devel-*.rpm"
    new="$new $found"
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
