#!/bin/sh
# Renders a manual page as lintian does and fails on any warning that man or
# groff gives, on any that mandoc -Tlint gives, and on a NAME line that
# whatis cannot read.
#
# usage: man_page.sh PAGE

set -u
page=$1
man --version 2>/dev/null | grep -q '^man' ||
    { echo "SKIPPED: man-db's man is not installed (Debian: man-db)"; exit 77; }

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
status=0
# The widths that lintian tries; LC_ALL and MANROFFSEQ as it sets them.
for width in 80 120; do
    env -i PATH="$PATH" LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=$width \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >"$work/out" 2>"$work/err"
    if [ -s "$work/err" ]; then
        echo "FAIL: $page at width $width:"
        cat "$work/err"
        status=1
    fi
done
# mandoc's checker, where installed: style as well as errors.
if command -v mandoc >/dev/null && ! mandoc -Tlint -W style "$page" >"$work/lint" 2>&1; then
    echo "FAIL: mandoc -Tlint on $page:"
    cat "$work/lint"
    status=1
fi
if command -v lexgrog >/dev/null && ! lexgrog "$page" >"$work/whatis" 2>&1; then
    echo "FAIL: whatis cannot read the NAME of $page:"
    cat "$work/whatis"
    status=1
fi
exit $status
