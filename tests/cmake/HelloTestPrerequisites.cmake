# What a case may need, each declared once with the reasons it is unmet in
# this build (hello_prerequisite); a case names its needs with NEEDS.

# Prerequisites, each declared once with the reasons it is unmet here.
find_program(HELLO_VALGRIND valgrind)
set(hello_library_list ${HELLO_TOOLCHAIN_LIBRARIES})
if(HELLO_STATIC AND NOT HELLO_TOOLCHAIN_IMPORTS)
    set(hello_library_list "static")
endif()
# The system has SIGPIPE.
hello_prerequisite(sigpipe
    WIN32 "Windows has no SIGPIPE: hello.pipe covers the pipe without a reader")
# A write to a full non-blocking pipe fails at once.
hello_prerequisite(full-pipe
    WIN32 "Wine waits on a full non-blocking pipe rather than failing the write")
# A file-size limit stops the program's writes, and only those.
hello_prerequisite(fsize
    WIN32 "file-size limits are POSIX, not Windows"
    HELLO_COVERAGE "the coverage counters cannot be written under a file-size limit")
# strace can trace the program's own system calls.
hello_prerequisite(strace
    WIN32 "strace cannot reach the system calls of a Windows program"
    CMAKE_CROSSCOMPILING "strace would trace the emulator, not the program")
# The program makes no system call of its own at exit.
hello_prerequisite(quiet-exit
    HELLO_SANITIZE "the sanitizers' runtime makes system calls of its own at exit"
    HELLO_COVERAGE "the coverage counters are written at exit")
# valgrind's memcheck can run the program.
hello_prerequisite(valgrind
    WIN32 "valgrind does not run Windows programs"
    CMAKE_CROSSCOMPILING "valgrind cannot run a program under an emulator"
    HELLO_SANITIZE "the sanitizers check memory in this build"
    HELLO_STATIC "valgrind cannot put its allocator into a static program"
    "NOT HELLO_VALGRIND" "valgrind is not installed")
# The program loads only what the toolchain lists.
hello_prerequisite(library-list
    HELLO_SANITIZE "a sanitizer build loads the sanitizers' runtime"
    "NOT hello_library_list" "no list of the system's own libraries for ${CMAKE_SYSTEM_NAME}")
# The toolchain says what its programs' file header holds.
hello_prerequisite(file-header
    "NOT HELLO_TOOLCHAIN_HEADER" "the toolchain names no file header for its programs")
# A static Linux program, with a static emulator for another processor.
hello_prerequisite(static-linux
    "NOT HELLO_STATIC OR NOT CMAKE_SYSTEM_NAME STREQUAL Linux" "not a static Linux build"
    "CMAKE_CROSSCOMPILING AND NOT HELLO_TOOLCHAIN_STATIC_EMULATOR"
        "no static emulator to run the program in the empty root (Debian: qemu-user-static)")
# The build makes a .deb whose Depends dpkg-shlibdeps can derive here too.
hello_prerequisite(deb-shlibs
    "NOT HELLO_TOOLCHAIN_DEB_ARCH OR NOT HELLO_TOOLCHAIN_LIBC MATCHES ^(glibc|musl)$"
        "this build makes no .deb"
    HELLO_STATIC "a static build needs no library: its .deb depends on nothing"
    CMAKE_CROSSCOMPILING "dpkg-shlibdeps cannot read the target's C library"
    HELLO_SANITIZE "a sanitizer build needs the sanitizers' runtime, not only the C library")
# The build adds the platform's hardening.
hello_prerequisite(hardening "NOT HELLO_HARDENING" "HELLO_HARDENING=OFF adds no hardening")
# The build installs hello (HELLO_INSTALL: a top-level build's default, not a
# subproject's).
hello_prerequisite(install "NOT HELLO_INSTALL" "HELLO_INSTALL=OFF installs nothing")
# A manual page is installed.
hello_prerequisite(manual WIN32 "no manual page is installed on Windows")
# A native build, for checks of the sources that need run only once.
hello_prerequisite(native
    CMAKE_CROSSCOMPILING "a check of the sources that the native builds make")
# The modules' libraries link into another project as they are.
hello_prerequisite(plain-libraries
    "HELLO_SANITIZE OR HELLO_COVERAGE"
        "the installed libraries need the sanitizer or coverage runtime, which another project does not link")
# A build with named modules.
hello_prerequisite(named-modules
    "NOT HELLO_NAMED_MODULES" "a check of the named-modules builds")
# A named-modules build whose program is the classic one: Clang before 19
# calls each imported module's initialiser (_ZGIW6other3, _ZGIW11otherModule,
# empty) from a static constructor of main.cpp, which the classic program
# has not (seen with Clang 16, 17 and 18).
hello_prerequisite(same-program
    "NOT HELLO_NAMED_MODULES" "a check of the named-modules builds"
    "CMAKE_CXX_COMPILER_ID STREQUAL Clang AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19"
        "Clang ${CMAKE_CXX_COMPILER_VERSION} calls each imported module's empty initialiser from a static constructor, which the classic program has not: the same program from Clang 19 on")
# clangd of the build's Clang (hello_clang_tool), and the build's compile
# database, which it reads.
set(hello_clangd "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    hello_clang_tool(hello_clangd clangd)
    find_program(HELLO_CLANGD NAMES "${hello_clangd}" NO_CACHE)
endif()
hello_prerequisite(clangd
    "NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang" "clangd reads the compile commands of a Clang build"
    "NOT HELLO_CLANGD" "${hello_clangd} is not installed (Debian: ${hello_clangd})"
    "NOT CMAKE_EXPORT_COMPILE_COMMANDS"
        "the build has no compile database: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON (the presets do)")
# pkg-config, and the build systems that build against it: make and Meson.
find_program(HELLO_PKG_CONFIG pkg-config NO_CACHE)
find_program(HELLO_MAKE make NO_CACHE)
find_program(HELLO_MESON meson NO_CACHE)
hello_prerequisite(pkg-config
    "NOT HELLO_PKG_CONFIG" "pkg-config is not installed (Debian: pkgconf)"
    "NOT HELLO_MAKE" "make is not installed (Debian: make)"
    "NOT HELLO_MESON" "Meson is not installed (Debian: meson)")

# The POSIX C library always gives the reason for a failed write; Wine may not.
set(reason_required "")
if(NOT WIN32)
    set(reason_required REASON_REQUIRED=1)
endif()
