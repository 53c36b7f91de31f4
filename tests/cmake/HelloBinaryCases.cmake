# What the built binaries hold: the modules on their own, the libraries the
# program loads, its file header and hardening, and a static program alone in
# an empty root.

# The printing modules alone, driven without the main module.
add_executable(modules_driver modules_driver.cpp)
target_link_libraries(modules_driver PRIVATE other3 otherModule hello_compiler_flags)
hello_case(modules.output COMMAND
    ${run_case} plain "${modules_output}" ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:modules_driver>)

# Neither printing module refers to the other or to main.
hello_case(modules.isolated COMMAND
    sh "${CMAKE_CURRENT_SOURCE_DIR}/module_isolation.sh" "${CMAKE_NM}"
    $<TARGET_OBJECTS:other3> $<TARGET_OBJECTS:otherModule>)

# hello loads only what the system ships (and the modules, when shared): on
# Linux the C library, on Windows KERNEL32.dll and msvcrt.dll. A static build
# loads nothing at all, but a WebAssembly module, static as it is, imports
# its system interface (WASI's wasi_snapshot_preview1); the toolchain's
# command lists its imports, which objdump does not.
set(loadable "")
set(library_reader "${CMAKE_OBJDUMP}" "${CMAKE_READELF}")
if(HELLO_TOOLCHAIN_IMPORTS)
    set(library_reader --imports ${HELLO_TOOLCHAIN_IMPORTS} --)
endif()
if(NOT HELLO_STATIC OR HELLO_TOOLCHAIN_IMPORTS)
    set(loadable ${HELLO_TOOLCHAIN_LIBRARIES})
endif()
get_target_property(module_type other3 TYPE)
if(module_type STREQUAL "SHARED_LIBRARY")
    foreach(module IN ITEMS other3 otherModule)
        if(WIN32)
            list(APPEND loadable $<TARGET_FILE_NAME:${module}>)
        else()
            list(APPEND loadable $<TARGET_SONAME_FILE_NAME:${module}>)
        endif()
    endforeach()
endif()
hello_case(hello.libraries
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/loaded_libraries.sh" ${library_reader}
            $<TARGET_FILE:hello> ${loadable}
    NEEDS library-list)

# The program is for its target: its file header says what the toolchain
# table gives.
hello_case(hello.header
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/binary_header.sh" "${CMAKE_READELF}" "${CMAKE_OBJDUMP}"
            $<TARGET_FILE:hello> ${HELLO_TOOLCHAIN_HEADER}
    NEEDS file-header)

# The program holds the hardening that its platform declares
# (HELLO_TOOLCHAIN_HARDENING), whatever the configure found: fortify in an
# optimised build by GCC against glibc, which alone has it. The probe is a
# function with an array to guard, built with the program's flags.
set(hardening_expected ${HELLO_TOOLCHAIN_HARDENING})
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND HELLO_TOOLCHAIN_LIBC STREQUAL "glibc"
        AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"))
    list(REMOVE_ITEM hardening_expected fortify)
endif()
add_library(hardening_probe OBJECT hardening_probe.cpp)
target_link_libraries(hardening_probe PRIVATE hello_compiler_flags)
hello_case(hello.hardening
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/hardening.sh" "${CMAKE_READELF}" "${CMAKE_NM}"
            "${CMAKE_OBJDUMP}" $<TARGET_FILE:hello> $<TARGET_OBJECTS:hardening_probe>
            ${hardening_expected}
    NEEDS hardening)

# A static build runs in a root that holds nothing but the program, and for
# another processor its emulator, a static program too.
set(root_emulator "")
if(CMAKE_CROSSCOMPILING)
    set(root_emulator "${HELLO_TOOLCHAIN_STATIC_EMULATOR}")
endif()
foreach(case IN ITEMS plain stdout-full)
    hello_case(hello.empty-root.${case}
        COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/empty_root.sh" ${case} "${transcript}"
                $<TARGET_FILE:hello> ${root_emulator}
        NEEDS static-linux ENVIRONMENT ${reason_required})
endforeach()
