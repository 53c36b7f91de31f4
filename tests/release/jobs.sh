# Runs a shell function once for each of a list of names, side by side:
# upgrade_check.sh, which builds and checks several things at once, sources
# this file. POSIX sh: a FIFO holds one token for each job that may run, and
# a job takes one to start and gives it back when it ends.
#
#   run_jobs TITLE LOG-DIR FUNCTION NAME...
#
# FUNCTION NAME runs in a subshell under set -e, with standard input from
# /dev/null and its output in LOG-DIR/NAME.log. At most $HELLO_CI_JOBS run
# at once (default: the number of CPUs). A line is printed as each ends; then the
# summary, in the order given, with each one's time, and the whole log of
# each that failed. The status is 1 if any failed, or if there are none.

: "${HELLO_CI_JOBS:=$(nproc 2>/dev/null || echo 1)}"

run_jobs() {
    jobs_title=$1
    jobs_logs=$2
    jobs_function=$3
    shift 3
    # A stage with nothing to run is a list that went wrong, not a pass.
    [ $# -gt 0 ] || { echo "CI: $jobs_title: no jobs"; return 1; }
    mkdir -p "$jobs_logs"
    jobs_fifo=$jobs_logs/.tokens
    rm -f "$jobs_fifo"
    mkfifo "$jobs_fifo"
    exec 3<>"$jobs_fifo"
    rm -f "$jobs_fifo"
    jobs_token=0
    while [ "$jobs_token" -lt "$HELLO_CI_JOBS" ]; do
        echo >&3
        jobs_token=$((jobs_token + 1))
    done
    jobs_started=$(date +%s)
    jobs_pids=
    for jobs_name in "$@"; do
        # A name may hold a folder: RELEASE/PRESET.
        mkdir -p "$(dirname "$jobs_logs/$jobs_name")"
        rm -f "$jobs_logs/$jobs_name.result"
        read -r jobs_token <&3
        (
            # The job's own set -e holds only outside a condition: its status
            # is read after it ends.
            set +e
            begun=$(date +%s)
            (set -e; "$jobs_function" "$jobs_name") </dev/null >"$jobs_logs/$jobs_name.log" 2>&1 3<&-
            status=$?
            seconds=$(($(date +%s) - begun))
            echo "$status $seconds" >"$jobs_logs/$jobs_name.result"
            if [ "$status" = 0 ]; then
                printf '  passed %s (%ds)\n' "$jobs_name" "$seconds"
            else
                printf '  FAILED %s (%ds, status %d)\n' "$jobs_name" "$seconds" "$status"
            fi
            echo >&3
        ) &
        jobs_pids="$jobs_pids $!"
    done
    # Only its own jobs: the caller may have others in the background.
    # shellcheck disable=SC2086 # one word a job
    wait $jobs_pids
    exec 3<&-

    jobs_failed=
    printf '%s, %d at a time, %ds in all:\n' "$jobs_title" "$HELLO_CI_JOBS" $(($(date +%s) - jobs_started))
    for jobs_name in "$@"; do
        # A job killed before it wrote its result failed too.
        jobs_result="1 ?"
        [ -f "$jobs_logs/$jobs_name.result" ] && jobs_result=$(cat "$jobs_logs/$jobs_name.result")
        jobs_seconds=${jobs_result#* }
        if [ "${jobs_result%% *}" = 0 ]; then
            printf '  %-34s %5ss  passed\n' "$jobs_name" "$jobs_seconds"
        else
            printf '  %-34s %5ss  FAILED (log: %s)\n' "$jobs_name" "$jobs_seconds" "$jobs_logs/$jobs_name.log"
            jobs_failed="$jobs_failed $jobs_name"
        fi
    done
    for jobs_name in $jobs_failed; do
        printf '\n=== log of %s, which failed:\n' "$jobs_name"
        cat "$jobs_logs/$jobs_name.log"
    done
    [ -z "$jobs_failed" ] || { echo "CI: failed:$jobs_failed"; return 1; }
}
