# Sourced by the scripts that build a project of their own against hello
# (guest_build.sh, consumer_build.sh).

# split_options ARG...: sets options to the ARGs before "--", one a line (a
# CMake option may hold spaces), and option_words to how many words to shift
# to reach the ones after "--".
split_options() {
    options=
    option_words=0
    for word do
        option_words=$((option_words + 1))
        [ "$word" = -- ] && return
        options="$options$word
"
    done
}

# build_project CMAKE LOG BUILD-DIR CMAKE-ARG...: configures BUILD-DIR with
# the arguments given and $options, then builds it; shows LOG if either fails.
build_project() {
    project_cmake=$1
    project_log=$2
    project_build=$3
    shift 3
    if ! (
        IFS='
'
        # shellcheck disable=SC2086 # $options is split at newlines only
        "$project_cmake" -B "$project_build" "$@" $options &&
            "$project_cmake" --build "$project_build"
    ) >"$project_log" 2>&1; then
        cat "$project_log"
        return 1
    fi
}
