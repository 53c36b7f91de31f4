# Prints which workflow presets of CMakePresets.json run on which Debian
# release, as tools/releases.cmake declares it: for one release, a line
# "run PRESET" or "skip PRESET REASON" for each preset, in their order (a
# preset that takes its compiler from HELLO_CXX is one line for each compiler
# of the release, PRESET/COMPILER, its named-modules form skipped for one that
# cannot scan them); for
# none, a table, a line "preset <name>..." and then a line for each preset,
# its name and "yes" or "no" for each release. With README=ON, the README's
# table of presets, in Markdown (tests/readme_presets.sh checks it). With
# RELEASES=ON, the releases' lines of the table instead (codename, name,
# suite, Valid-Until, updates), or the one of RELEASE. With HOSTS=ON, the
# lines of tools/releases.cmake's hello_hosts (codename, architecture,
# presets), each preset checked to run there. With PACKAGES=ON, a line for each package
# preset: its name, the name of the first release that runs its
# configuration (where CI makes its packages; "-" for none on this build
# machine), and "publish", or "leave" and why, as packaging/publish.cmake
# declares what a release publishes. With TARGETS=ON, a line for each Linux
# target of cmake/toolchains/HelloLinuxTargets.cmake: its Debian
# architecture, QEMU's name for its processor, its triple and its preset.
# With WINE=ON, the Windows toolchain's WINEDLLOVERRIDES.
#
#   cmake [-D RELEASE=<codename or name>] [-D RELEASES=ON | -D HOSTS=ON | -D PACKAGES=ON | -D TARGETS=ON | -D WINE=ON] [-D HOST=<arch>] -P tools/matrix.cmake
#
# RELEASE=here is this machine's release (tools/releases.cmake's
# hello_release, the one reader of /etc/os-release): shell asks
# `cmake -D RELEASE=here -D RELEASES=ON -P tools/matrix.cmake` for its line.
#
# One release's lines are those of a build machine of Debian architecture
# HOST (dpkg's, if not given): tools/releases.cmake's hello_host_leaves_out.
#
# A preset that every release leaves out, and a line of the declaration that
# leaves out no preset, are errors.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/releases.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/read-presets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../packaging/publish.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/toolchains/HelloLinuxTargets.cmake")

set(presets ${workflowPresets})
# Each workflow preset's configure preset, in configure_<name>.
foreach(name IN LISTS presets)
    string(JSON configure_${name} GET "${preset_workflowPresets_${name}}" steps 0 name)
endforeach()

set(codenames "")
set(names "")
set(release_lines "")
foreach(line IN LISTS hello_releases)
    string(REGEX REPLACE " +" " " line "${line}")
    list(APPEND release_lines "${line}")
    string(REPLACE " " ";" line "${line}")
    list(GET line 0 codename)
    list(GET line 1 name)
    list(APPEND codenames ${codename})
    list(APPEND names ${name})
endforeach()
# The reason why release CODENAME leaves preset NAME out, in reason_<codename>_<name>.
set(used "")
foreach(declaration IN LISTS hello_release_leaves_out)
    if(NOT declaration MATCHES "^([^ ]+) ([^ ]+) (.+)$")
        message(FATAL_ERROR "tools/releases.cmake: '${declaration}' is not 'CODENAME REGEX REASON'")
    endif()
    set(codename "${CMAKE_MATCH_1}")
    set(regex "${CMAKE_MATCH_2}")
    set(reason "${CMAKE_MATCH_3}")
    if(NOT codename IN_LIST codenames)
        message(FATAL_ERROR "tools/releases.cmake: '${declaration}' names no release of hello_releases")
    endif()
    set(matched FALSE)
    foreach(preset IN LISTS presets)
        if(preset MATCHES "${regex}")
            set(matched TRUE)
            if(NOT DEFINED reason_${codename}_${preset})
                set(reason_${codename}_${preset} "${reason}")
            endif()
        endif()
    endforeach()
    if(NOT matched)
        message(FATAL_ERROR "tools/releases.cmake: '${declaration}' leaves out no preset")
    endif()
endforeach()
foreach(preset IN LISTS presets)
    set(everywhere TRUE)
    foreach(codename IN LISTS codenames)
        if(NOT DEFINED reason_${codename}_${preset})
            set(everywhere FALSE)
        endif()
    endforeach()
    if(everywhere)
        message(FATAL_ERROR "tools/releases.cmake: every release leaves out ${preset}")
    endif()
endforeach()

# matrix_lines(OUT CODENAME HOST): the lines of release CODENAME on a build
# machine of Debian architecture HOST (dpkg's, if empty).
function(matrix_lines out codename host)
    set(lines "")
    foreach(preset IN LISTS presets)
        hello_host_reason(host_reason "${preset}" ${host})
        if(DEFINED reason_${codename}_${preset})
            list(APPEND lines "skip ${preset} ${reason_${codename}_${preset}}")
        elseif(host_reason)
            list(APPEND lines "skip ${preset} ${host_reason}")
        else()
            preset_compilers(from_hello_cxx builds "${configure_${preset}}" ${codename})
            if(from_hello_cxx)
                foreach(compiler IN LISTS hello_compilers_${codename})
                    if(compiler IN_LIST builds)
                        list(APPEND lines "run ${preset}/${compiler}")
                    else()
                        list(APPEND lines "skip ${preset}/${compiler} ${compiler} cannot scan C++ modules (GCC 14 and Clang 16 on can)")
                    endif()
                endforeach()
            else()
                list(APPEND lines "run ${preset}")
            endif()
        endif()
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# matrix_packages(OUT HOST): a line for each package preset, "PRESET WHERE
# publish" or "PRESET WHERE leave REASON", WHERE the name of the first
# release that runs its configure preset on a build machine of architecture
# HOST (dpkg's, if empty), "-" for none.
function(matrix_packages out host)
    foreach(line IN LISTS hello_publish_leaves_out)
        if(NOT line MATCHES "^([^ ]+) (.+)$" OR NOT CMAKE_MATCH_1 IN_LIST packagePresets)
            message(FATAL_ERROR "packaging/publish.cmake: '${line}' is not 'PRESET REASON' of a package preset")
        endif()
        set(publish_reason_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
    foreach(codename IN LISTS codenames)
        matrix_lines(lines_${codename} ${codename} "${host}")
    endforeach()
    set(lines "")
    foreach(package IN LISTS packagePresets)
        string(JSON configure GET "${preset_packagePresets_${package}}" configurePreset)
        set(where "")
        foreach(codename name IN ZIP_LISTS codenames names)
            if("run ${configure}" IN_LIST lines_${codename})
                set(where "${name}")
                break()
            endif()
        endforeach()
        if(NOT where)
            list(APPEND lines "${package} - leave no release runs ${configure} on this build machine")
        elseif(DEFINED publish_reason_${package})
            list(APPEND lines "${package} ${where} leave ${publish_reason_${package}}")
        else()
            list(APPEND lines "${package} ${where} publish")
        endif()
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# matrix_hosts(OUT): tools/releases.cmake's hello_hosts, "CODENAME ARCH
# PRESET..." a line, once each of its presets is known to run there.
function(matrix_hosts out)
    set(lines "")
    foreach(line IN LISTS hello_hosts)
        string(REGEX REPLACE " +" " " line "${line}")
        string(REPLACE " " ";" words "${line}")
        list(POP_FRONT words codename arch)
        if(NOT codename IN_LIST codenames OR NOT words)
            message(FATAL_ERROR "tools/releases.cmake: '${line}' is not 'CODENAME ARCH PRESET...' of a release of hello_releases")
        endif()
        matrix_lines(host_lines ${codename} ${arch})
        foreach(preset IN LISTS words)
            if(NOT "run ${preset}" IN_LIST host_lines)
                message(FATAL_ERROR "tools/releases.cmake: ${preset} does not run on ${codename} on ${arch}")
            endif()
        endforeach()
        list(APPEND lines "${line}")
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# matrix_targets(OUT): a line for each Linux target of the table: its Debian
# architecture, QEMU's name for its processor, its triple and its preset.
function(matrix_targets out)
    set(lines "")
    foreach(line IN LISTS hello_linux_targets)
        string(REGEX MATCH "^[^ ]+" triple "${line}")
        hello_linux_target("${triple}")
        list(APPEND lines "${hello_deb_arch} ${hello_qemu} ${triple} ${hello_preset}")
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Included (by .ci/CMakeLists.txt), this file ends here: what is above is
# the matrix's reader; below, the command's output.
if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()

if(RELEASE STREQUAL "here")
    hello_release(RELEASE)
endif()
if(DEFINED RELEASE)
    list(FIND names "${RELEASE}" index)
    if(index EQUAL -1)
        list(FIND codenames "${RELEASE}" index)
    endif()
    if(index EQUAL -1)
        list(JOIN codenames " " known)
        message(FATAL_ERROR "matrix.cmake: no release '${RELEASE}'; there are: ${known}")
    endif()
    list(GET codenames ${index} release_codename)
    list(GET release_lines ${index} release_line)
endif()
if(RELEASES)
    if(DEFINED RELEASE)
        set(release_lines "${release_line}")
    endif()
    list(JOIN release_lines "\n" lines)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${lines}")
    return()
endif()

set(lines "")
if(WINE)
    set(HELLO_PACKAGES_ONLY ON)
    include("${CMAKE_CURRENT_LIST_DIR}/../cmake/toolchains/windows-cross.cmake")
    set(lines "${hello_wine_dll_overrides}")
elseif(TARGETS)
    matrix_targets(lines)
elseif(PACKAGES)
    matrix_packages(lines "${HOST}")
elseif(HOSTS)
    matrix_hosts(lines)
elseif(DEFINED RELEASE)
    matrix_lines(lines ${release_codename} "${HOST}")
elseif(README)
    # The README's table: a row for each preset, what it builds (its
    # description, or its displayName), and yes or no for each release. A
    # string, not a list: the texts hold semicolons.
    list(JOIN names " | " header)
    set(table "| preset | what it builds | ${header} |\n|---|---|")
    foreach(name IN LISTS names)
        string(APPEND table "---|")
    endforeach()
    foreach(preset IN LISTS presets)
        string(JSON text ERROR_VARIABLE none GET "${preset_workflowPresets_${preset}}" description)
        if(none)
            string(JSON text GET "${preset_workflowPresets_${preset}}" displayName)
        endif()
        string(APPEND table "\n| `${preset}` | ${text} |")
        foreach(codename IN LISTS codenames)
            if(DEFINED reason_${codename}_${preset})
                string(APPEND table " no |")
            else()
                string(APPEND table " yes |")
            endif()
        endforeach()
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${table}")
    return()
else()
    list(JOIN names " " header)
    list(APPEND lines "preset ${header}")
    foreach(preset IN LISTS presets)
        set(row "${preset}")
        foreach(codename IN LISTS codenames)
            if(DEFINED reason_${codename}_${preset})
                string(APPEND row " no")
            else()
                string(APPEND row " yes")
            endif()
        endforeach()
        list(APPEND lines "${row}")
    endforeach()
endif()
list(JOIN lines "\n" lines)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${lines}")
