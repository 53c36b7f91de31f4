# Unpacks Debian's musl-dev for every Linux target that HelloLinuxTargets.cmake
# names a musl folder for, and each target's static emulator from QEMU's
# package of them (the release's: tools/releases.cmake), into one folder as
# dpkg -x lays them out:
# usr/include/<musl>, usr/lib/<musl>, usr/bin/qemu-<name>-static. Nothing is
# installed: apt-get fetches those architectures' package lists into a folder
# of its own beside ROOT, removed after, and the system's stay as they are.
# linux-musl.cmake takes the folder as HELLO_MUSL_ROOT.
#
#   cmake -D ROOT=build/musl-root -P cmake/scripts/HelloMuslRoot.cmake
#
# Targets already unpacked are left alone: a second run fetches nothing.

if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -D ROOT=<folder> -P HelloMuslRoot.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/../toolchains/HelloLinuxTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../tools/releases.cmake")
hello_release(codename)
list(GET hello_qemu_static_${codename} 0 qemu_package)
list(GET hello_qemu_static_${codename} 1 qemu_path)

# run(COMMAND...): runs a command, its output shown only if it fails.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${output}\nHelloMuslRoot: failed: ${command}")
    endif()
endfunction()

# What is missing: the Debian architectures (the table's) and the emulators.
set(architectures "")
set(emulators "")
set(sources "")
foreach(line IN LISTS hello_linux_targets)
    string(REGEX MATCH "^[^ ]+" triple "${line}")
    hello_linux_target("${triple}")
    set(emulator usr/bin/qemu-${hello_qemu}-static)
    if(hello_musl STREQUAL "-" OR EXISTS "${ROOT}/usr/lib/${hello_musl}.none" OR
            (EXISTS "${ROOT}/usr/lib/${hello_musl}/rcrt1.o" AND EXISTS "${ROOT}/${emulator}"))
        continue()
    endif()
    list(APPEND architectures ${hello_deb_arch})
    set(musl_${hello_deb_arch} ${hello_musl})
    list(APPEND emulators ${emulator})
    string(REPLACE "<name>" "${hello_qemu}" source "${qemu_path}")
    list(APPEND sources ./${source})
endforeach()
list(REMOVE_DUPLICATES emulators)
list(REMOVE_DUPLICATES sources)
if(NOT architectures)
    message(STATUS "${ROOT}: every target's musl and emulator are there")
    return()
endif()

# apt-get with package lists, cache and (empty) status of its own.
set(apt "${ROOT}.apt")
file(REMOVE_RECURSE "${apt}")
file(MAKE_DIRECTORY "${apt}/lists/partial" "${apt}/cache/archives/partial" "${apt}/debs")
file(TOUCH "${apt}/status")
set(apt_get apt-get -q -o DPkg::Lock::Timeout=600 -o "Dir::State::Lists=${apt}/lists"
    -o "Dir::Cache=${apt}/cache" -o "Dir::State::status=${apt}/status"
    -o APT::Sandbox::User=root)
foreach(architecture IN LISTS architectures)
    list(APPEND apt_get -o APT::Architectures::=${architecture})
endforeach()
list(TRANSFORM architectures PREPEND musl-dev: OUTPUT_VARIABLE packages)
list(APPEND packages ${qemu_package})

run(${apt_get} update)
# A release may lack musl-dev for an architecture (Debian 13 has none for
# the architectures it no longer releases): that target's folder is marked
# as having none, which linux-musl.cmake reports.
foreach(architecture IN LISTS architectures)
    execute_process(COMMAND ${apt_get} download --print-uris musl-dev:${architecture}
        OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
        message(STATUS "This release has no musl-dev:${architecture}: ${musl_${architecture}} left out")
        file(MAKE_DIRECTORY "${ROOT}/usr/lib")
        file(TOUCH "${ROOT}/usr/lib/${musl_${architecture}}.none")
        list(REMOVE_ITEM packages musl-dev:${architecture})
        list(REMOVE_ITEM architectures ${architecture})
    endif()
endforeach()
message(STATUS "Fetching ${packages} into ${ROOT}")
# The file name of each package, as apt-get download saves it: the second
# field of its --print-uris lines.
execute_process(COMMAND ${apt_get} download --print-uris ${packages}
    OUTPUT_VARIABLE uris RESULT_VARIABLE failed)
string(REGEX MATCHALL "' [^ ]+\\.deb " debs "${uris}")
list(TRANSFORM debs REPLACE "^' ([^ ]+) $" "\\1")
list(LENGTH debs found)
list(LENGTH packages wanted)
if(failed OR NOT found EQUAL wanted)
    message(FATAL_ERROR "${uris}\nHelloMuslRoot: Debian does not have all of: ${packages}")
endif()
execute_process(COMMAND ${apt_get} download ${packages}
    WORKING_DIRECTORY "${apt}/debs" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "HelloMuslRoot: could not download ${packages}")
endif()

file(MAKE_DIRECTORY "${ROOT}")
foreach(deb IN LISTS debs)
    if(deb MATCHES "^${qemu_package}_")
        # Only the emulators, out of all of QEMU's, each as qemu-<name>-static.
        execute_process(COMMAND dpkg-deb --fsys-tarfile "${apt}/debs/${deb}"
            COMMAND tar -x -C "${ROOT}" ${sources} RESULTS_VARIABLE results)
        if(NOT results STREQUAL "0;0")
            message(FATAL_ERROR "HelloMuslRoot: could not unpack ${sources} from ${deb}")
        endif()
        foreach(emulator IN LISTS emulators)
            string(REGEX REPLACE "^usr/bin/qemu-(.*)-static$" "\\1" name "${emulator}")
            string(REPLACE "<name>" "${name}" source "${qemu_path}")
            if(NOT source STREQUAL emulator)
                file(RENAME "${ROOT}/${source}" "${ROOT}/${emulator}")
            endif()
        endforeach()
    else()
        run(dpkg -x "${apt}/debs/${deb}" "${ROOT}")
    endif()
endforeach()
file(REMOVE_RECURSE "${apt}")
message(STATUS "${ROOT}: musl for ${architectures}, and ${emulators}")
