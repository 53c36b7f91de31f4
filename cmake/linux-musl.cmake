# Builds static PIEs for x86_64 Linux against musl, with the host's GCC and
# Debian's musl: g++ compiles against musl's C headers, with libstdc++'s
# headers in front, and links musl's start files and libc.a; no libstdc++ and
# no glibc. The programs run on the build machine, so the tests run natively.
#
#   cmake --preset linux-musl   (or -DCMAKE_TOOLCHAIN_FILE=<this file>)
#
# Debian's musl-gcc.specs is for C only: its -nostdinc also drops libstdc++'s
# headers, and it links Scrt1.o (a dynamic PIE for musl's loader), not the
# static PIE start file rcrt1.o. The same few flags are spelt out here instead.

set(hello_musl_packages "musl-dev musl-tools")
set(hello_musl_include /usr/include/x86_64-linux-musl)
set(hello_musl_lib /usr/lib/x86_64-linux-musl)

find_program(HELLO_MUSL_HOST_CXX NAMES x86_64-linux-gnu-g++ g++)
if(NOT HELLO_MUSL_HOST_CXX OR NOT EXISTS "${hello_musl_include}/stdio.h"
        OR NOT EXISTS "${hello_musl_lib}/rcrt1.o" OR NOT EXISTS "${hello_musl_lib}/libc.a")
    message(FATAL_ERROR
        "The linux-musl build needs g++ and musl for x86_64 (${hello_musl_include}, "
        "${hello_musl_lib}). On Debian, install: ${hello_musl_packages}")
endif()
set(CMAKE_CXX_COMPILER "${HELLO_MUSL_HOST_CXX}")

# GCC's own directories: libstdc++'s headers (the "c++" entries of g++'s
# search list), its built-in headers, its start files and libgcc.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -xc++ -E -v /dev/null
    OUTPUT_QUIET ERROR_VARIABLE hello_gxx_search)
string(REGEX MATCHALL "\n (/[^\n]*/c\\+\\+/[^\n]*)" hello_libstdcxx_include "${hello_gxx_search}")
string(REGEX REPLACE "\n " "" hello_libstdcxx_include "${hello_libstdcxx_include}")
foreach(file IN ITEMS include crtbeginS.o crtendS.o libgcc.a)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${file}
        OUTPUT_VARIABLE hello_gcc_${file} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()

# No header of the host's C library: libstdc++'s, then musl's, then GCC's own.
# libstdc++'s configuration header tests the glibc version with
# __GLIBC_PREREQ, which musl does not define: here no glibc is any version.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc '-D__GLIBC_PREREQ(major,minor)=0'")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
    ${hello_libstdcxx_include} ${hello_musl_include} ${hello_gcc_include})

# Programs: a static PIE of musl's start files, the objects, musl's libc.a and
# libgcc, in that order, and nothing that the driver would add (-nostdlib).
# -static-pie comes after <LINK_FLAGS>, so it wins over CMake's own -pie.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> -nostdlib -static-pie \
${hello_musl_lib}/rcrt1.o ${hello_musl_lib}/crti.o ${hello_gcc_crtbeginS.o} \
<OBJECTS> -o <TARGET> <LINK_LIBRARIES> \
${hello_musl_lib}/libc.a ${hello_gcc_libgcc.a} ${hello_gcc_crtendS.o} ${hello_musl_lib}/crtn.o")

# Handed on (HelloOptions): every program is static, against musl.
set(HELLO_TOOLCHAIN_STATIC ON)
set(HELLO_TOOLCHAIN_LIBC musl)
