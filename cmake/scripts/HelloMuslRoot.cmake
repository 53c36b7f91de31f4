# Unpacks Debian's musl-dev for every Linux target that HelloLinuxTargets.cmake
# names a musl folder for, and each target's static emulator from QEMU's
# package of them (the release's: tools/releases.cmake), into one folder as
# dpkg -x lays them out:
# usr/include/<musl>, usr/lib/<musl>, usr/bin/qemu-<name>-static. Nothing is
# installed: tools/deb-unpack fetches them, with package lists of its own.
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

# tools/deb-unpack fetches and unpacks them: musl-dev of each architecture,
# then, of QEMU's package, only the emulators.
set(deb_unpack "${CMAKE_CURRENT_LIST_DIR}/../../tools/deb-unpack" --suite ${codename})
list(TRANSFORM architectures PREPEND "--arch;" OUTPUT_VARIABLE architecture_options)
list(TRANSFORM architectures PREPEND musl-dev: OUTPUT_VARIABLE packages)
message(STATUS "Fetching ${packages} and ${qemu_package}'s emulators into ${ROOT}")
execute_process(COMMAND ${deb_unpack} ${architecture_options} --if-any "${ROOT}" ${packages}
    OUTPUT_VARIABLE none RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "HelloMuslRoot: could not unpack ${packages}")
endif()
# A release may lack musl-dev for an architecture (Debian 13 has none for
# the architectures it no longer releases): that target's folder is marked
# as having none, which linux-musl.cmake reports.
string(REGEX MATCHALL "none musl-dev:[^\n]+" none "${none}")
foreach(line IN LISTS none)
    string(REGEX REPLACE "^none musl-dev:" "" architecture "${line}")
    message(STATUS "This release has no musl-dev:${architecture}: ${musl_${architecture}} left out")
    file(MAKE_DIRECTORY "${ROOT}/usr/lib")
    file(TOUCH "${ROOT}/usr/lib/${musl_${architecture}}.none")
    list(REMOVE_ITEM architectures ${architecture})
endforeach()
set(only "")
foreach(source IN LISTS sources)
    list(APPEND only --only ${source})
endforeach()
execute_process(COMMAND ${deb_unpack} ${only} "${ROOT}" ${qemu_package} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "HelloMuslRoot: could not unpack ${sources} of ${qemu_package}")
endif()
# Each as qemu-<name>-static, whatever the package names it.
foreach(emulator IN LISTS emulators)
    string(REGEX REPLACE "^usr/bin/qemu-(.*)-static$" "\\1" name "${emulator}")
    string(REPLACE "<name>" "${name}" source "${qemu_path}")
    if(NOT source STREQUAL emulator)
        file(RENAME "${ROOT}/${source}" "${ROOT}/${emulator}")
    endif()
endforeach()
message(STATUS "${ROOT}: musl for ${architectures}, and ${emulators}")
