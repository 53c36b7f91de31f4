#!/bin/sh
# Makes one package preset's packages (cpack, with the cmake that its
# configure preset needs) and checks each: a .deb's fields, lintian at its
# most pedantic, its installed size, and for another architecture its
# program unpacked and run under the emulator of its build; an .rpm, an NSIS
# installer, a .tar.gz or a .zip by its own check. (A .deb of this machine's
# architecture is installed on every release by CI's next stage.) CI runs
# it on the first release that runs the preset.
#
#   tests/package_check.sh PRESET

set -eu
cd "$(dirname "$0")/.."
name=$(sed -n '1s/ .*//p' packaging/changelog)
machine=$(dpkg --print-architecture)
preset=$1
# Only this run's packages: a reused tree may hold those of another version.
rm -f build/"$preset"/"$name"[-_]*
cmake=$(sh tests/presets.sh cmake "$preset")
"${cmake%cmake}cpack" --preset "$preset" >/dev/null
for package in build/"$preset"/"$name"[-_]*; do
    case $package in
    *.deb)
        dpkg-deb -f "$package" Package Version Architecture Depends Conflicts
        # Debian's own hello (GNU hello) installs /usr/bin/hello too.
        dpkg-deb -f "$package" Conflicts | tr ',' '\n' | grep -qx ' *hello *' ||
            { echo "CI: $package does not conflict with hello"; exit 1; }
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
        sh tests/installed_size.sh "$package"
        # One of this machine's architecture is installed on every
        # release (the next stage); the program of another runs
        # unpacked, under the emulator of its build.
        [ "$architecture" = "$machine" ] ||
            sh tests/unpacked_check.sh "$package" "build/$preset" ;;
    *.rpm) sh tests/rpm_check.sh "$package" ;;
    *.exe) sh tests/nsis_check.sh "$package" ;;
    *.tar.gz | *.zip)
        case $package in
        *.zip) members=$(unzip -Z1 "$package"); files="bin/hello.exe share/doc/$name/LICENSE" ;;
        *) members=$(tar -tzf "$package"); files="bin/hello share/doc/${name}[^/]*/copyright" ;;
        esac
        for file in $files; do
            printf '%s\n' "$members" | grep -q "/$file\$" ||
                { echo "CI: $package has no $file"; exit 1; }
        done
        echo "$package: holds $files" ;;
    *) echo "CI: an unexpected package: $package"; exit 1 ;;
    esac
done
