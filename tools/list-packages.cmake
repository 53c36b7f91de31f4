# Prints the Debian packages that configure presets of CMakePresets.json
# need, one a line: those of tools/package-names.cmake, those of the preset's
# cache variables there, its toolchain file's (read up to where it names
# them, with the preset's cache variables set), and, if it has a package
# preset, what makes and checks its packages (the toolchain's, or the native
# build's). tools/install-deps installs them.
#
#   cmake [-D PRESETS=<preset>;...] [-D CI=ON] [-D EACH=ON] -P tools/list-packages.cmake
#
# PRESETS: every configure preset that is not hidden, if not given; one that
# takes its compiler from HELLO_CXX may be given as PRESET/COMPILER, with the
# compiler's packages (tools/releases.cmake), and is, named alone, one
# PRESET/COMPILER for each compiler of the release that it builds with. CI
# adds what CI's own checks need. EACH prints a line for each preset
# instead, its name and then its packages, after a line "- <packages>" of
# those that every preset needs, and a line "!<name> <why>" for each preset
# that this build machine leaves out (tools/releases.cmake's
# hello_host_leaves_out).
# Names that differ by release are those of the release that runs here
# (tools/releases.cmake).

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/package-names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/releases.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/read-presets.cmake")

# toolchain_packages(OUT CPACK_OUT NAME FILE VARIABLE...): the packages that
# toolchain FILE names for preset NAME, and for its packages, read with the
# preset's VARIABLEs set.
function(toolchain_packages out cpack_out name file)
    foreach(variable IN LISTS ARGN)
        preset_field(${variable} "${name}" cacheVariables ${variable})
    endforeach()
    set(HELLO_PACKAGES_ONLY ON)
    set(hello_toolchain_packages "")
    set(hello_toolchain_cpack_packages "")
    include("${file}")
    set(${out} "${hello_toolchain_packages}" PARENT_SCOPE)
    set(${cpack_out} "${hello_toolchain_cpack_packages}" PARENT_SCOPE)
endfunction()

# The cache variables that the declarations name, and every variable that a
# preset sets in its cache (a toolchain file may read any).
get_cmake_property(declared VARIABLES)
list(FILTER declared INCLUDE REGEX "^hello_packages_[A-Za-z0-9_]+=")

# Every preset, but those that this build machine leaves out: EACH names
# them on lines "!<name> <why>".
set(host_left_out "")
if(NOT DEFINED PRESETS)
    set(PRESETS "")
    foreach(name IN LISTS configurePresets)
        hello_host_reason(reason "${name}")
        if(reason)
            list(APPEND host_left_out "!${name} ${reason}")
        else()
            list(APPEND PRESETS "${name}")
        endif()
    endforeach()
endif()
# A preset that takes its compiler from HELLO_CXX, named alone, is each
# PRESET/COMPILER of the release.
hello_release(codename)
set(entries "")
foreach(entry IN LISTS PRESETS)
    set(from_hello_cxx FALSE)
    if(NOT entry MATCHES "/")
        preset_compilers(from_hello_cxx compilers "${entry}" ${codename})
    endif()
    if(from_hello_cxx)
        foreach(compiler IN LISTS compilers)
            list(APPEND entries "${entry}/${compiler}")
        endforeach()
    else()
        list(APPEND entries "${entry}")
    endif()
endforeach()
set(packages ${hello_packages})
if(CI)
    # With the release's package of QEMU's static emulators, for the roots of
    # other architectures.
    list(GET hello_qemu_static_${codename} 0 qemu_static)
    list(APPEND packages ${hello_packages_ci} ${qemu_static})
endif()
list(JOIN packages " " words)
set(each "- ${words}")
foreach(entry IN LISTS entries)
    set(own "")
    set(name "${entry}")
    if(entry MATCHES "^([^/]+)/(.+)$")
        set(name "${CMAKE_MATCH_1}")
        set(compiler "${CMAKE_MATCH_2}")
        preset_field(named "${name}" cacheVariables HELLO_NAMED_MODULES)
        hello_compiler_packages(own "${compiler}" "${named}")
    endif()
    if(NOT DEFINED preset_configurePresets_${name})
        list(JOIN configurePresets " " known)
        message(FATAL_ERROR "list-packages.cmake: no configure preset '${name}'; there are: ${known}")
    endif()
    foreach(declaration IN LISTS declared)
        string(REGEX MATCH "^hello_packages_([^=]+)=(.*)$" _ "${declaration}")
        preset_field(value "${name}" cacheVariables ${CMAKE_MATCH_1})
        if(value STREQUAL CMAKE_MATCH_2)
            list(APPEND own ${${declaration}})
        endif()
    endforeach()
    preset_field(toolchain "${name}" toolchainFile)
    set(cpack_packages ${hello_packages_cpack})
    if(toolchain)
        # Every cache variable that the preset or its parents set.
        set(variables "")
        set(chain "${name}")
        while(chain)
            list(POP_FRONT chain one)
            string(JSON cache ERROR_VARIABLE none GET "${preset_configurePresets_${one}}" cacheVariables)
            if(NOT none)
                string(JSON count LENGTH "${cache}")
                if(count GREATER 0)
                    math(EXPR last "${count} - 1")
                    foreach(index RANGE ${last})
                        string(JSON variable MEMBER "${cache}" ${index})
                        list(APPEND variables "${variable}")
                    endforeach()
                endif()
            endif()
            preset_parents(parents "${one}")
            list(APPEND chain ${parents})
        endwhile()
        list(REMOVE_DUPLICATES variables)
        toolchain_packages(more cpack_packages "${name}" "${toolchain}" ${variables})
        list(APPEND own ${more})
    endif()
    # A configure preset with a package preset needs what makes and checks
    # its packages.
    foreach(package IN LISTS packagePresets)
        string(JSON configure GET "${preset_packagePresets_${package}}" configurePreset)
        if(configure STREQUAL name)
            list(APPEND own ${cpack_packages})
            break()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES own)
    list(APPEND packages ${own})
    list(JOIN own " " words)
    list(APPEND each "${entry} ${words}")
endforeach()
list(REMOVE_DUPLICATES packages)
list(JOIN packages "\n" lines)
if(EACH)
    list(JOIN each "\n" lines)
    if(host_left_out)
        list(JOIN host_left_out "\n" left_out)
        string(APPEND lines "\n${left_out}")
    endif()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${lines}")
