#!/bin/sh
# Makes one package preset's packages (cpack, with the cmake that its
# configure preset needs) and checks each: a .deb's fields, lintian at its
# most pedantic, its installed size, and for another architecture its
# program unpacked and run under the emulator of its build; an .rpm (with
# the program's, for the development files'), an NSIS installer, a .tar.gz
# or a .zip by its own check. The program's packages hold no development
# files; the development files' .zip holds what the build installs as the
# development component. (The .debs of this machine's architecture are
# installed on every release by CI's next stage.) CI runs it on the first
# release that runs the preset.
#
#   tests/release/package_check.sh PRESET

set -eu
# shellcheck source=tests/release/lib.sh
. "$(dirname "$0")/lib.sh"
cd "$source_tree"
machine=$(dpkg --print-architecture)
preset=$1
# Only this run's packages: a reused tree may hold those of another version.
rm -f build/"$preset"/"$release_name"[-_]*
cmake=$(tools/presets cmake "$preset")
"${cmake%cmake}cpack" --preset "$preset" >/dev/null
# A build with development packages makes one beside each of the program's
# .deb, .rpm and .zip (HelloPackaging.cmake): a build that makes none fails.
if grep -qx 'set(hello_development_packages ON)' "build/$preset/HelloCPackOptions.cmake"; then
    for package in build/"$preset"/"$release_name"_*.deb build/"$preset"/"$release_name"-[0-9]*.rpm \
        build/"$preset"/"$release_name"-[0-9]*.zip; do
        [ -f "$package" ] || continue
        development=$(echo "$package" | sed -e "s|/${release_name}_\([^/]*[.]deb\)\$|/${release_name}-dev_\1|" \
            -e "s|/${release_name}-\([0-9][^/]*[.]rpm\)\$|/${release_name}-devel-\1|" \
            -e "s|/${release_name}-\([0-9][^/]*[.]zip\)\$|/${release_name}-dev-\1|")
        [ -f "$development" ] || { echo "CI: no $development beside $package"; exit 1; }
    done
fi
# no_development_files PACKAGE MEMBER...: fails if a member of the
# program's PACKAGE is a development file.
no_development_files() {
    listed=$1
    shift
    found=$(printf '%s\n' "$@" | grep -E '[.](h|cppm|cmake|a|pc|cps)$|[.]so$|/include/') || true
    [ -z "$found" ] || { printf 'CI: %s holds development files:\n%s\n' "$listed" "$found"; exit 1; }
}
for package in build/"$preset"/"$release_name"[-_]*; do
    case $package in
    */"$release_name"-dev_*.deb | */"$release_name"-dev-*.zip | */"$release_name"-devel-*.rpm) development=yes ;;
    *) development=no ;;
    esac
    case $package in
    *.deb)
        dpkg-deb -f "$package" Package Version Architecture Depends Conflicts
        if [ $development = no ]; then
            # Debian's own hello (GNU hello) installs /usr/bin/hello too.
            dpkg-deb -f "$package" Conflicts | tr ',' '\n' | grep -qx ' *hello *' ||
                { echo "CI: $package does not conflict with hello"; exit 1; }
            # shellcheck disable=SC2046 # one word a member
            no_development_files "$package" $(dpkg-deb -c "$package" | awk '{ print $6 }')
        fi
        architecture=$(dpkg-deb -f "$package" Architecture)
        # lintian tells a binary's architecture by its table of file(1)
        # signatures, which lacks some (MIPS R6): for those, the test
        # hello.header checks the binaries against the toolchain table.
        unknown=
        grep -q "^$architecture " /usr/share/lintian/data/binaries/arch-regex ||
            unknown=--suppress-tags=binary-from-other-architecture
        # shellcheck disable=SC2086 # $unknown is one option or none
        lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
            --fail-on error,warning,info,pedantic,experimental $unknown "$package"
        sh tests/release/installed_size.sh "$package"
        # One of this machine's architecture is installed on every
        # release (the next stage); the program of another runs
        # unpacked, under the emulator of its build.
        [ "$architecture" = "$machine" ] || [ $development = yes ] ||
            sh tests/release/unpacked_check.sh "$package" "build/$preset" ;;
    *.rpm)
        if [ $development = yes ]; then
            # With the program's package, which a shared build's needs.
            sh tests/release/rpm_check.sh "$(echo "$package" | sed "s|/$release_name-devel-|/$release_name-|")" "$package"
        else
            # shellcheck disable=SC2046 # one word a member
            no_development_files "$package" $(rpm -qpl "$package")
            sh tests/release/rpm_check.sh "$package"
        fi ;;
    *.exe) sh tests/release/nsis_check.sh "$package" ;;
    */"$release_name"-dev-*.zip)
        # Each file that the build installs as the development component.
        rm -rf "build/$preset/development"
        "$cmake" --install "build/$preset" --prefix "build/$preset/development" \
            --component development >/dev/null
        (cd "build/$preset/development" && find . -type f | sed 's|^[.]/||' | LC_ALL=C sort) \
            >"build/$preset/development.files"
        unzip -Z1 "$package" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort |
            diff "build/$preset/development.files" - ||
            { echo "CI: $package does not hold the development component (above)"; exit 1; }
        echo "$package: holds the development component, $(wc -l <"build/$preset/development.files") files" ;;
    *.tar.gz | *.zip)
        case $package in
        *.zip) members=$(unzip -Z1 "$package"); files="bin/hello.exe share/doc/$release_name/LICENSE" ;;
        *) members=$(tar -tzf "$package"); files="bin/hello share/doc/${release_name}[^/]*/copyright" ;;
        esac
        # shellcheck disable=SC2086 # one word a member
        no_development_files "$package" $members
        for file in $files; do
            printf '%s\n' "$members" | grep -q "/$file\$" ||
                { echo "CI: $package has no $file"; exit 1; }
        done
        echo "$package: holds $files" ;;
    *) echo "CI: an unexpected package: $package"; exit 1 ;;
    esac
done
