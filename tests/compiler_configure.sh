#!/bin/sh
# Checks that the preset compiler stops before project() where HELLO_CXX
# names no compiler that is installed, saying which to name (the release's,
# as tools/list-packages.cmake lists the preset's) and how to install it; and that
# the failed configure leaves nothing behind: once the compiler is there, the
# same configure in the same folder makes a program that installs and runs.
#
# usage: compiler_configure.sh SOURCE WORK_DIR CMAKE CXX GENERATOR MAKE TRANSCRIPT
#
# CXX builds the program: it is installed as the release's first compiler,
# on PATH in the work folder; before that, PATH is that folder alone (MAKE is
# GENERATOR's build program, by its full path).

set -u
[ $# -eq 7 ] || { echo "usage: compiler_configure.sh SOURCE WORK_DIR CMAKE CXX GENERATOR MAKE TRANSCRIPT" >&2; exit 2; }
source=$1
work=$2
cmake=$3
cxx=$4
generator=$5
make=$6
transcript=$7
here=$(dirname "$0")
build=$work/build
rm -rf "$work"
mkdir -p "$work/bin" || exit 2
compilers=$("$cmake" -D PRESETS=compiler -D EACH=ON -P "$source/tools/list-packages.cmake" |
    sed -n 's|^compiler/\([^ ]*\) .*|\1|p' | paste -sd ' ')
[ -n "$compilers" ] || { echo "FAIL: tools/list-packages.cmake names no compiler of the preset compiler"; exit 1; }
first=${compilers%% *}
# configure LOG HELLO_CXX [PATH]: the preset's configure, into the work folder.
configure() {
    (cd "$source" && PATH=${3:-$work/bin} HELLO_CXX=$2 \
        "$cmake" --preset compiler -B "$build" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make" \
        -DBUILD_TESTING=OFF) >"$work/$1.out" 2>"$work/$1.err"
}
status=0
release="(tools/releases.cmake): $compilers."
# CASE HELLO_CXX MESSAGE: the configure must fail with MESSAGE, its release
# named <release> ("-": HELLO_CXX empty).
while read -r case compiler message; do
    [ "$compiler" != - ] || compiler=
    if configure "$case" "$compiler"; then
        echo "FAIL: $case: the configure succeeds"
        status=1
        continue
    fi
    said=$(tr -s ' \n' ' ' <"$work/$case.err" |
        sed -n "s/^CMake Error at [^ ]* (message): \(.*\) Call Stack .*/\1/p" |
        sed "s/ Debian [a-z]*'s / Debian <release>'s /")
    if [ "$said" = "$message" ]; then
        echo "$case: stops with '$said'"
    else
        cat "$work/$case.err"
        printf 'FAIL: %s: the configure does not say\n%s\n' "$case" "$message"
        status=1
    fi
done <<EOF_CASES
unset - HELLO_CXX is not set. Preset compiler builds with the C++ compiler that HELLO_CXX names, one of Debian <release>'s $release Set HELLO_CXX to one of them, and install it as root: tools/install-deps compiler/<compiler>
missing $first HELLO_CXX names $first, which is not installed. Preset compiler builds with the C++ compiler that HELLO_CXX names, one of Debian <release>'s $release As root, install it: tools/install-deps compiler/$first and run the same command again.
EOF_CASES

# The compiler installed, the same configure in the same folder.
ln -s "$cxx" "$work/bin/$first" || exit 2
if ! configure installed "$first" "$work/bin:$PATH" ||
    ! "$cmake" --build "$build" >"$work/build.log" 2>&1 ||
    ! "$cmake" --install "$build" --component program --prefix "$work/root" >>"$work/build.log" 2>&1; then
    cat "$work/installed.err" "$work/build.log"
    echo "FAIL: once $first is installed, the same configure does not make a program that installs"
    exit 1
fi
sh "$here/run_case.sh" plain "$transcript" "$work/root/bin/hello" || status=1
exit $status
