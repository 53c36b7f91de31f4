# The installed program, and the modules in other projects: as a subproject,
# as the installed CMake package and .cps file, and through pkg-config.

# The installed program, in a fresh prefix: it runs with what was installed.
set(install_root "${CMAKE_CURRENT_BINARY_DIR}/install-root")
hello_case(install.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${install_root}"
    SETUP install-clean)
hello_case(install.run
    COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --config $<CONFIG>
            --prefix "${install_root}"
    SETUP installed FIXTURES install-clean NEEDS install)
hello_case(install.plain
    COMMAND ${run_case} plain "${transcript}" ${CMAKE_CROSSCOMPILING_EMULATOR}
            "${install_root}/${CMAKE_INSTALL_BINDIR}/hello${CMAKE_EXECUTABLE_SUFFIX}"
    FIXTURES installed NEEDS install)

# The .deb of another architecture derives its Depends from the binaries
# (cmake/cpack/HelloCPackDepends.cmake); natively, where dpkg-shlibdeps runs, the
# two agree.
hello_case(package.depends
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/deb_depends.sh" "${CMAKE_COMMAND}"
            "${PROJECT_SOURCE_DIR}/cmake/cpack/HelloCPackDepends.cmake" "${CMAKE_READELF}"
            "${HELLO_TOOLCHAIN_LIBRARIES}" "${install_root}"
    NEEDS install deb-shlibs FIXTURES installed)

# A parent project that takes hello in with add_subdirectory and links one
# module gets the module, and none of hello's tests or packaging. It builds
# with this build's compiler and toolchain.
set(guest_options -DCMAKE_BUILD_TYPE=$<CONFIG> "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
    "-DBUILD_SHARED_LIBS=${BUILD_SHARED_LIBS}")
if(CMAKE_TOOLCHAIN_FILE)
    list(APPEND guest_options "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}")
endif()
foreach(variable IN LISTS CMAKE_TRY_COMPILE_PLATFORM_VARIABLES)
    list(APPEND guest_options "-D${variable}=${${variable}}")
endforeach()
hello_case(subproject.guest
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/guest_build.sh" "${CMAKE_COMMAND}"
            "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/guest" "${transcript}"
            "${CMAKE_GENERATOR}" guest${CMAKE_EXECUTABLE_SUFFIX} ${guest_options}
            -- ${CMAKE_CROSSCOMPILING_EMULATOR}
    TIMEOUT 300)

# Another project finds the installed modules with find_package and imports
# them (a named-modules build) or includes their headers. A cross toolchain
# searches its own root only, so the package's folder is given outright.
set(consumer_dir "${CMAKE_CURRENT_BINARY_DIR}/consumer")
set(consumer_options ${guest_options} -DIMPORT=${HELLO_NAMED_MODULES})
if(CMAKE_CROSSCOMPILING)
    list(APPEND consumer_options
        "-Dhello-modules_DIR=${consumer_dir}/prefix/${HELLO_INSTALL_LIBDIR}/cmake/${HELLO_PACKAGE_NAME}")
endif()
# Where CMake reads the .cps and the build's compiler is GCC, Clang (with its
# module scanner) imports the modules from the same .cps too.
set(consumer_environment "")
if(HELLO_NAMED_MODULES AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CROSSCOMPILING
        AND CMAKE_VERSION VERSION_GREATER_EQUAL 4.3)
    find_program(HELLO_CONSUMER_CLANG clang++ NO_CACHE)
    find_program(HELLO_CONSUMER_SCAN_DEPS clang-scan-deps NO_CACHE)
    if(HELLO_CONSUMER_CLANG AND HELLO_CONSUMER_SCAN_DEPS)
        set(consumer_environment "CPS_OTHER_CXX=${HELLO_CONSUMER_CLANG}")
    endif()
endif()
hello_case(install.consumer
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/consumer_build.sh" "${CMAKE_COMMAND}"
            "${PROJECT_BINARY_DIR}" "${consumer_dir}" "${transcript}" "${CMAKE_GENERATOR}"
            consumer${CMAKE_EXECUTABLE_SUFFIX} ${consumer_options} -- ${CMAKE_CROSSCOMPILING_EMULATOR}
    ENVIRONMENT ${consumer_environment}
    NEEDS install plain-libraries TIMEOUT 300)

# Another project takes the installed modules through pkg-config, built by a
# plain Makefile and by Meson.
hello_case(install.pkg-config
    COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/pkg_config_build.sh" "${CMAKE_COMMAND}"
            "${PROJECT_BINARY_DIR}" "${CMAKE_CURRENT_BINARY_DIR}/pkg-config" "${transcript}"
            "${CMAKE_CXX_COMPILER}"
    NEEDS install native plain-libraries pkg-config TIMEOUT 300)
