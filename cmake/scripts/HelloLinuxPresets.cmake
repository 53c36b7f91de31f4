# The presets of the Linux targets, made from the table of
# cmake/toolchains/HelloLinuxTargets.cmake: for each line linux-<preset>
# (glibc) and, where the line names a musl, linux-musl-<preset>, each a
# configure, build, test, package and workflow preset, the musl ones first,
# in the table's order. They are a file of their own,
# cmake/presets/linux-targets.json, which CMakePresets.json includes; this
# writes it. With CHECK=ON it changes nothing and fails if the file holds
# other ones (the test doc.linux-presets).
#
#   cmake [-D CHECK=ON] -P cmake/scripts/HelloLinuxPresets.cmake

cmake_minimum_required(VERSION 3.25)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
include("${root}/cmake/toolchains/HelloLinuxTargets.cmake")
set(presets_file "${root}/cmake/presets/linux-targets.json")

# Each section's lines, each ending in a comma but the section's last.
set(configure_musl "")
set(configure_glibc "")
set(plain_musl "")
set(plain_glibc "")
set(package_musl "")
set(package_glibc "")
set(workflow_musl "")
set(workflow_glibc "")
foreach(line IN LISTS hello_linux_targets)
    string(REGEX MATCH "^[^ ]+" triple "${line}")
    hello_linux_target("${triple}")
    set(kinds glibc)
    if(NOT hello_musl STREQUAL "-")
        list(PREPEND kinds musl)
    endif()
    foreach(kind IN LISTS kinds)
        if(kind STREQUAL "musl")
            set(name "linux-musl-${hello_preset}")
            set(base linux-musl-cross)
            set(description "Linux ${hello_processor}, static PIE against musl, under qemu-user")
        else()
            set(name "linux-${hello_preset}")
            set(base linux-cross)
            set(description "Linux ${hello_processor}, under qemu-user")
            if(triple IN_LIST hello_linux_targets_without_stack_protector)
                string(APPEND description " (no stack protector)")
            endif()
        endif()
        string(APPEND configure_${kind} "    { \"name\": \"${name}\", \"inherits\": \"${base}\", "
            "\"displayName\": \"${description}\", "
            "\"cacheVariables\": { \"HELLO_TARGET_TRIPLE\": \"${triple}\" } },\n")
        string(APPEND plain_${kind}
            "    { \"name\": \"${name}\", \"inherits\": \"base\", \"configurePreset\": \"${name}\" },\n")
        # A package preset names its configFile itself: CMake does not inherit it.
        string(APPEND package_${kind}
            "    { \"name\": \"${name}\", \"inherits\": \"base\", \"configurePreset\": \"${name}\", "
            "\"configFile\": \"\${sourceDir}/cmake/cpack/HelloCPackPreset.cmake\" },\n")
        string(APPEND workflow_${kind} "    { \"name\": \"${name}\", \"displayName\": \"${description}\", "
            "\"steps\": [ { \"type\": \"configure\", \"name\": \"${name}\" }, "
            "{ \"type\": \"build\", \"name\": \"${name}\" }, { \"type\": \"test\", \"name\": \"${name}\" } ] },\n")
    endforeach()
endforeach()
foreach(section IN ITEMS configure plain package workflow)
    string(REGEX REPLACE ",\n$" "\n" ${section} "${${section}_musl}${${section}_glibc}")
endforeach()

# The file: its presets inherit the hidden ones of base.json.
set(out "{\n  \"version\": 6,\n  \"include\": [ \"base.json\" ],\n")
foreach(section IN ITEMS configure build test package workflow)
    set(block_section "${section}")
    if(section MATCHES "^(build|test)$")
        set(block_section plain)
    endif()
    set(comma ",")
    if(section STREQUAL "workflow")
        set(comma "")
    endif()
    string(APPEND out "  \"${section}Presets\": [\n${${block_section}}  ]${comma}\n")
endforeach()
string(APPEND out "}\n")

set(before "")
if(EXISTS "${presets_file}")
    file(READ "${presets_file}" before)
endif()
if(CHECK)
    if(NOT out STREQUAL before)
        file(WRITE "${root}/build/linux-targets.json.expected" "${out}")
        message(FATAL_ERROR "cmake/presets/linux-targets.json is not made of "
            "cmake/toolchains/HelloLinuxTargets.cmake (build/linux-targets.json.expected): "
            "cmake -P cmake/scripts/HelloLinuxPresets.cmake writes it")
    endif()
    message(STATUS "cmake/presets/linux-targets.json holds the presets of the table's Linux targets")
elseif(NOT out STREQUAL before)
    file(WRITE "${presets_file}" "${out}")
    message(STATUS "cmake/presets/linux-targets.json: the presets of the table's Linux targets written")
endif()
