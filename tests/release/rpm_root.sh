# Sourced by the checks that install .rpm packages into a scratch root of
# their own, never the system's database (rpm_check.sh, upgrade_check.sh).
# The caller sets root, the root's folder, and rpm_work, a folder for these
# functions' own files; rpm keeps a database in HOME, which the caller points
# at a scratch folder too.
# shellcheck disable=SC2154 # root and rpm_work are the caller's

# rpm_root_folders PACKAGE...: makes in the root the folders of the packages'
# files that none of them owns (the system's), and lists the folders they own
# in $rpm_work/owned-folders.
rpm_root_folders() {
    for rpm_package in "$@"; do
        rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm_package"
    done >"$rpm_work/files"
    sed -n 's/^d[^ ]* //p' "$rpm_work/files" | LC_ALL=C sort -u >"$rpm_work/owned-folders"
    sed 's/^[^ ]* //' "$rpm_work/files" | while read -r rpm_path; do
        rpm_folder=${rpm_path%/*}
        while [ -n "$rpm_folder" ] && ! grep -qx "$rpm_folder" "$rpm_work/owned-folders"; do
            mkdir -p "$root$rpm_folder"
            rpm_folder=${rpm_folder%/*}
        done
    done
}

# rpm_root ARGUMENT...: rpm on the root's database; Debian's rpm warns that
# alien is the tool to install with: that warning is left out.
rpm_root() {
    rpm_status=0
    rpm --root "$root" --dbpath /var/lib/rpm "$@" 2>"$rpm_work/rpm.err" || rpm_status=$?
    grep -v -e 'use Alien instead' -e 'assuming you know what you are doing' "$rpm_work/rpm.err" >&2 || true
    return $rpm_status
}

# rpm_snapshot FILE: every path of the root but rpm's database, sorted.
rpm_snapshot() {
    (cd "$root" && find . ! -path './var/lib/rpm/*' ! -path './var/lib/rpm' | LC_ALL=C sort) >"$1"
}
