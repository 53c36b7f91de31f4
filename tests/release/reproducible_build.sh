#!/bin/sh
# reprotest's build command (tests/release/reproducible.sh): configures each
# PRESET without its tests, builds it and makes its packages, side by side,
# in the tree it runs in; then gathers each one's artefacts (the programs and
# DLLs in bin/, the shared modules, the packages) in artefacts/<preset>/,
# which reprotest compares. It varies what reprotest does not (its own user
# variation needs sudo): CMake's generator, Ninja in the second build
# (HELLO_REPRODUCIBLE_SECOND=1, which reprotest sets there) and Makefiles in
# the first; and, as root, the user: nobody builds the first (the second
# runs on reprotest's disorderfs, which only its mounter may enter).
#
#   sh tests/release/reproducible_build.sh PRESET...

set -eu
if [ "${HELLO_REPRODUCIBLE_SECOND:-}" != 1 ] && [ "$(id -u)" = 0 ] && [ -z "${HELLO_REPRODUCIBLE_USER:-}" ]; then
    chown -R nobody:nogroup .
    # reprotest's own folder above the tree, which it makes for root alone.
    chmod o+x ..
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HELLO_REPRODUCIBLE_USER=nobody sh "$0" "$@"
fi
generator=
[ "${HELLO_REPRODUCIBLE_SECOND:-}" != 1 ] || generator=Ninja
echo "this build: as $(id -un), with ${generator:-Unix Makefiles}, in $PWD"
mkdir -p build/logs
# shellcheck disable=SC2016 # the inner shell expands them
printf '%s\n' "$@" | xargs -P "$(nproc)" -I '{}' sh -c '
    { cmake --preset "$1" ${2:+-G "$2"} -DBUILD_TESTING=OFF && cmake --build --preset "$1" &&
      cpack --preset "$1"; } >"build/logs/$1.log" 2>&1 ||
        { cat "build/logs/$1.log"; echo "reproducible: $1 does not build"; exit 255; }' build '{}' "$generator"
# A preset that made no package compares nothing: that fails.
for preset do
    mkdir -p "artefacts/$preset"
    for artefact in build/"$preset"/bin/* build/"$preset"/src/lib*.so.* build/"$preset"/hello-modules[-_]*; do
        [ ! -f "$artefact" ] || cp -p "$artefact" "artefacts/$preset/"
    done
    ls "artefacts/$preset"/hello-modules[-_]* >/dev/null 2>&1 ||
        { echo "reproducible: $preset made no package in build/$preset"; exit 1; }
done
