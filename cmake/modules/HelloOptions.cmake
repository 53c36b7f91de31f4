# Every option of the build, with the checks of the options against each
# other. Included by the top-level CMakeLists.txt after project(), after
# HelloToolchainContract, whose defaults it reads.

# As a subproject (add_subdirectory, FetchContent) hello builds its targets
# only; its tests, packages, install rules and default build type belong to a
# top-level build.
option(HELLO_BUILD_TESTS "Build and register hello's tests" ${PROJECT_IS_TOP_LEVEL})
option(HELLO_INSTALL "Install hello and its documents" ${PROJECT_IS_TOP_LEVEL})
option(HELLO_PACKAGING "Set up hello's CPack packages" ${PROJECT_IS_TOP_LEVEL})

# Who answers for the packages that a build makes: set it when you build
# packages to ship.
set(HELLO_PACKAGE_MAINTAINER "hello-modules maintainers <hello-modules@example.org>"
    CACHE STRING "Maintainer named in the packages: \"Name <address>\"")

# The libraries' folder: on a multiarch system the architecture's own, under
# any prefix (GNUInstallDirs names it for /usr only, and packages install
# there), so that the link-time files and the CMake, .cps and .pc files of
# two architectures can lie side by side.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
    set(hello_libdir "lib/${CMAKE_LIBRARY_ARCHITECTURE}")
else()
    set(hello_libdir "${CMAKE_INSTALL_LIBDIR}")
endif()
set(HELLO_INSTALL_LIBDIR "${hello_libdir}" CACHE STRING
    "Folder of the link-time libraries and the package files, relative to the prefix")
# Shared modules belong to hello alone: on ELF systems they go to a folder of
# the package's own in it, which neither the dynamic loader nor ldconfig
# searches; hello finds them through its RUNPATH, relative to itself.
set(HELLO_INSTALL_PKGLIBDIR "${HELLO_INSTALL_LIBDIR}/${HELLO_PACKAGE_NAME}" CACHE STRING
    "Folder of the shared modules, relative to the prefix")

# HELLO_STATIC=ON links every program statically, C library included, so
# that it loads nothing at start-up (HelloCompilerFlags).
option(HELLO_STATIC "Link the programs statically, C library included" ${HELLO_TOOLCHAIN_STATIC})
# The name of the installed package, and of its documents' folder: a static
# build's is apart from the dynamic one, <name>-static, as Debian names a
# package of static programs.
set(HELLO_INSTALLED_PACKAGE "${HELLO_PACKAGE_NAME}")
if(HELLO_STATIC)
    string(APPEND HELLO_INSTALLED_PACKAGE -static)
endif()
# HELLO_NAMED_MODULES=ON builds other3 and otherModule as C++20 named modules
# too (src/<module>.cppm), which hello imports; the code is the same.
option(HELLO_NAMED_MODULES "Build the modules as C++20 named modules too, imported by hello" OFF)
# Other projects' files (headers, link-time libraries, named modules, the CMake
# package, the .cps and .pc files): installed only when asked for, with
# cmake --install <build> --component development, and packaged apart from
# the program (HelloPackaging.cmake). Everything else is the component program.
set(HELLO_DEVELOPMENT_COMPONENT development)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)
set(HELLO_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/${HELLO_PACKAGE_NAME}")
option(HELLO_HARDENING "Build with the platform's standard hardening" ON)
option(HELLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HELLO_COVERAGE "Build with GCC coverage instrumentation" OFF)

# Options that cannot go together.
if(HELLO_PACKAGING AND NOT HELLO_INSTALL)
    message(FATAL_ERROR "HELLO_PACKAGING=ON packages what hello installs: it needs HELLO_INSTALL=ON.")
endif()
if(HELLO_TOOLCHAIN_STATIC AND NOT HELLO_STATIC)
    message(FATAL_ERROR "This toolchain links static programs only: not with HELLO_STATIC=OFF.")
endif()
if(HELLO_STATIC AND WIN32)
    message(FATAL_ERROR "HELLO_STATIC=ON is for ELF systems: Windows programs need only what Windows ships already.")
endif()
if(HELLO_STATIC AND BUILD_SHARED_LIBS)
    message(FATAL_ERROR "HELLO_STATIC=ON links everything into the program: not with BUILD_SHARED_LIBS=ON.")
endif()
if(HELLO_SANITIZE AND HELLO_STATIC)
    message(FATAL_ERROR "HELLO_SANITIZE=ON needs the sanitizers' shared runtime: not with HELLO_STATIC=ON.")
endif()
if(HELLO_NAMED_MODULES)
    if(CMAKE_VERSION VERSION_LESS 3.28)
        message(FATAL_ERROR "HELLO_NAMED_MODULES=ON needs CMake 3.28 or later to scan C++ modules; "
            "this is CMake ${CMAKE_VERSION}. tools/modules-cmake names one: the system's where "
            "it is new enough, or Debian's from the release's backports (3.31 on Debian 12); "
            "or leave the option off.")
    endif()
    if(NOT CMAKE_CXX_SCANDEP_SOURCE OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang"
            AND NOT CMAKE_CXX_COMPILER_CLANG_SCAN_DEPS))
        message(FATAL_ERROR "HELLO_NAMED_MODULES=ON: ${CMAKE_CXX_COMPILER_ID} "
            "${CMAKE_CXX_COMPILER_VERSION} (${CMAKE_CXX_COMPILER}) cannot scan C++ modules. "
            "Use Clang 16 or later with its clang-scan-deps (on Debian, clang-tools-<version> "
            "beside clang-<version>), GCC 14 or later, or MSVC 19.34 or later.")
    endif()
    if(NOT CMAKE_GENERATOR MATCHES "^(Ninja|Ninja Multi-Config|Visual Studio)")
        message(FATAL_ERROR "HELLO_NAMED_MODULES=ON: the ${CMAKE_GENERATOR} generator cannot "
            "build C++ modules. Use Ninja (cmake -G Ninja; Debian: ninja-build), or Visual Studio 17.4 or later.")
    endif()
endif()
