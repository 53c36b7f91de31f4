# The sources and documents: the release's versions, the manual page, a
# build by hand, what an editor sees, the README's table and the module
# graph, the named modules against the classic build and the configure's
# errors, and a preset's missing compiler. After HelloProjectCases.cmake,
# whose guest_options it takes.

# The release's versions come from the changelog in Debian's whole syntax.
hello_case(release.versions
    COMMAND "${CMAKE_COMMAND}" -D "WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/release-versions"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/release_versions.cmake")

# The Debian source package's files agree with the tree: the changelog's
# version, the copyright.
hello_case(release.debian-source
    COMMAND "${CMAKE_COMMAND}" -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
            -D "COPYRIGHT=${PROJECT_BINARY_DIR}/doc/copyright"
            -P "${CMAKE_CURRENT_SOURCE_DIR}/debian_source.cmake"
    NEEDS install manual)

# The manual page renders without a warning.
hello_case(doc.manual
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/man_page.sh" "${PROJECT_BINARY_DIR}/doc/hello.1"
    NEEDS install manual)

# The sources build by hand, with this build's compiler and no build system.
# A MinGW program built so needs the compiler's runtime DLLs, which Wine finds
# on WINEPATH. A compiler told its target and sysroot in options (clang for
# wasm32-wasi) is told them by hand too.
set(hand_environment "")
set(target_options "")
if(CMAKE_CXX_COMPILER_TARGET)
    list(APPEND target_options "${CMAKE_CXX_COMPILE_OPTIONS_TARGET}${CMAKE_CXX_COMPILER_TARGET}")
endif()
if(CMAKE_SYSROOT)
    list(APPEND target_options "${CMAKE_CXX_COMPILE_OPTIONS_SYSROOT}${CMAKE_SYSROOT}")
endif()
if(target_options)
    list(JOIN target_options " " target_options)
    list(APPEND hand_environment "CXX_TARGET_OPTIONS=${target_options}")
endif()
if(MINGW)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-libgcc-file-name
        OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime_dir "${libgcc}" DIRECTORY)
    list(APPEND hand_environment "WINEPATH=${runtime_dir}")
endif()
hello_case(build.by-hand
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/hand_build.sh" "${CMAKE_CXX_COMPILER}"
            "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_BINARY_DIR}/by-hand" "${transcript}"
            hello${CMAKE_EXECUTABLE_SUFFIX} ${CMAKE_CROSSCOMPILING_EMULATOR}
    ENVIRONMENT ${hand_environment} TIMEOUT 300)

# The README's table of presets is CMakePresets.json's, and the picture of
# the modules is what the build says now (cmake --build <build> --target
# module-graph redraws it).
# An editor's view of the sources: clangd of the build's Clang (clangd-<major>,
# or clangd of that major version), with its modules support in a
# named-modules build.
set(clangd_options "")
if(HELLO_NAMED_MODULES)
    set(clangd_options --experimental-modules-support)
endif()
hello_case(editor.clangd
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/clangd_check.sh" "${HELLO_CLANGD}" "${PROJECT_BINARY_DIR}"
            "${PROJECT_SOURCE_DIR}" ${clangd_options}
    NEEDS native clangd TIMEOUT 300)

# CMakePresets.json's presets of the Linux targets are the table's
# (cmake -P cmake/scripts/HelloLinuxPresets.cmake writes them).
hello_case(doc.linux-presets
    COMMAND "${CMAKE_COMMAND}" -D CHECK=ON -P "${PROJECT_SOURCE_DIR}/cmake/scripts/HelloLinuxPresets.cmake"
    NEEDS native)
hello_case(doc.presets
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/readme_presets.sh" "${CMAKE_COMMAND}"
            "${PROJECT_SOURCE_DIR}/README.md")
hello_case(doc.module-graph COMMAND ${hello_module_graph} -D CHECK=ON ${hello_module_graph_script}
    NEEDS native TIMEOUT 120)


# The named-modules program is the classic one: the same build without the
# option makes the same stripped program. (A shared module's library differs:
# it exports the named module's initializer too.)
hello_case(modules.same-program
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/same_program.sh" "${CMAKE_COMMAND}"
            "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/classic"
            "${CMAKE_GENERATOR}" "${CMAKE_STRIP}"
            $<PATH:RELATIVE_PATH,$<TARGET_FILE:hello>,${PROJECT_BINARY_DIR}> ${guest_options}
    NEEDS same-program TIMEOUT 300)

# Where named modules cannot be built, the configure says what to use
# instead: checked with the tools of this machine that cannot.
find_program(HELLO_OLD_CMAKE cmake NO_CACHE)
if(HELLO_OLD_CMAKE)
    execute_process(COMMAND "${HELLO_OLD_CMAKE}" --version OUTPUT_VARIABLE old_cmake_version)
    if(NOT old_cmake_version MATCHES "version ([0-9.]+)" OR CMAKE_MATCH_1 VERSION_GREATER_EQUAL 3.28)
        set(HELLO_OLD_CMAKE "")
    endif()
endif()
find_program(HELLO_OLD_CXX NAMES g++-12 g++-13 clang++-14 clang++-15 NO_CACHE)
# add_test drops an empty argument: a tool not found here is "-".
foreach(tool IN ITEMS HELLO_OLD_CMAKE HELLO_OLD_CXX)
    if(NOT ${tool})
        set(${tool} -)
    endif()
endforeach()
hello_case(modules.configure-errors
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/modules_configure.sh" "${PROJECT_SOURCE_DIR}"
            "${CMAKE_CURRENT_BINARY_DIR}/modules-configure" "${CMAKE_COMMAND}" "${CMAKE_CXX_COMPILER}"
            "${HELLO_OLD_CMAKE}" "${HELLO_OLD_CXX}"
    NEEDS named-modules native TIMEOUT 300)

# The preset compiler stops before project() where HELLO_CXX names no
# compiler that is installed, saying how to install one, and leaves nothing
# that stops the same configure once the compiler is there.
hello_case(build.compiler-missing
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/compiler_configure.sh" "${PROJECT_SOURCE_DIR}"
            "${CMAKE_CURRENT_BINARY_DIR}/compiler-missing" "${CMAKE_COMMAND}" "${CMAKE_CXX_COMPILER}"
            "${CMAKE_GENERATOR}" "${CMAKE_MAKE_PROGRAM}" "${transcript}"
    NEEDS native TIMEOUT 300)
