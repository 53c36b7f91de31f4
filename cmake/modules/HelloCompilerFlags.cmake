# hello_compiler_flags: the language level and warnings every target of this
# project builds with. Targets link it PRIVATE, so nothing leaks to consumers.
# CMAKE_COMPILE_WARNING_AS_ERROR=ON turns the warnings into errors.

add_library(hello_compiler_flags INTERFACE)
target_compile_features(hello_compiler_flags INTERFACE cxx_std_17)

set(hello_gcc_like "$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>")
set(hello_msvc "$<COMPILE_LANG_AND_ID:CXX,MSVC>")
target_compile_options(hello_compiler_flags INTERFACE
    "$<${hello_gcc_like}:$<BUILD_INTERFACE:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Wsign-conversion;-Wcast-qual;-Wformat=2;-Wundef;-Wold-style-cast>>"
    "$<${hello_msvc}:$<BUILD_INTERFACE:/W4>>")
# MSVC's C4996 calls standard functions such as strerror unsafe and offers
# non-portable replacements; this code keeps to the standard ones.
target_compile_definitions(hello_compiler_flags INTERFACE
    "$<${hello_msvc}:$<BUILD_INTERFACE:_CRT_SECURE_NO_WARNINGS>>")

# The code throws and catches nothing. Without exceptions, no code needs GCC's
# unwinder at run time: on 32-bit Arm, whose unwind tables name its
# personality routines, programs would otherwise load libgcc_s. Unwind tables
# for debuggers stay where the platform makes them by default.
target_compile_options(hello_compiler_flags INTERFACE
    "$<${hello_gcc_like}:$<BUILD_INTERFACE:-fno-exceptions>>")

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# A flag is accepted only if the toolchain takes it without a warning: GCC
# merely warns of some that its target cannot honour (the stack protector on
# hppa and alpha), clang of some that it leaves unused, and either warning
# would fail a build with warnings as errors. So the checks below turn the
# compiler's warnings, and the linker's where it can, into errors.
list(JOIN CMAKE_CXX_COMPILE_OPTIONS_WARNING_AS_ERROR " " hello_warnings_as_errors)
check_linker_flag(CXX "LINKER:--fatal-warnings" HELLO_LINKER_FATAL_WARNINGS)

# Adds to hello_compiler_flags each compiler option given that the compiler
# accepts.
function(hello_compile_options_if_accepted)
    string(APPEND CMAKE_REQUIRED_FLAGS " ${hello_warnings_as_errors}")
    foreach(flag IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "HELLO_CXX_FLAG${flag}" accepted)
        check_cxx_compiler_flag("${flag}" ${accepted})
        if(${accepted})
            target_compile_options(hello_compiler_flags INTERFACE "${flag}")
        endif()
    endforeach()
endfunction()

# Adds to hello_compiler_flags each linker option given (as the linker spells
# it) that the toolchain accepts.
function(hello_link_options_if_accepted)
    set(strict "")
    if(HELLO_LINKER_FATAL_WARNINGS)
        set(strict "LINKER:--fatal-warnings;")
    endif()
    foreach(flag IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER "HELLO_LINKER_FLAG${flag}" accepted)
        check_linker_flag(CXX "${strict}LINKER:${flag}" ${accepted})
        if(${accepted})
            target_link_options(hello_compiler_flags INTERFACE "LINKER:${flag}")
        endif()
    endforeach()
endfunction()

# Start-up cost on ELF platforms. --as-needed links only the shared libraries
# a binary uses: the code needs the C library alone, and without it some
# drivers (clang's) load libstdc++, libm and libgcc_s at every start for
# nothing. -O1 sizes the dynamic symbol hash table for fast lookups.
# --gc-sections, with a section for each function and object, drops the code
# and data that nothing uses, the static C library's included.
if(NOT WIN32)
    hello_compile_options_if_accepted(-ffunction-sections -fdata-sections)
    hello_link_options_if_accepted(--as-needed -O1 --gc-sections)
endif()

# Reproducible builds: debug information and __FILE__ name the source and
# build folders as "." (the build folder, maybe inside the source folder,
# later, as the later option wins; the folder that a target compiles in
# last: Makefiles compile in the target's own build folder, build/src, and
# Ninja in the top one). Coverage data keep their paths (not
# -ffile-prefix-map), for gcov to find the sources. A Windows binary carries
# no link time, and a DLL the default image base, not the one that ld derives
# from the output path as the generator spells it (../bin/x.dll, bin/x.dll).
set(CMAKE_REQUIRED_FLAGS "${hello_warnings_as_errors}")
check_cxx_compiler_flag("-fdebug-prefix-map=old=new;-fmacro-prefix-map=old=new"
    HELLO_CXX_PREFIX_MAPS)
unset(CMAKE_REQUIRED_FLAGS)
if(HELLO_CXX_PREFIX_MAPS)
    foreach(map IN ITEMS debug macro)
        target_compile_options(hello_compiler_flags INTERFACE
            "-f${map}-prefix-map=${PROJECT_SOURCE_DIR}=."
            "-f${map}-prefix-map=${PROJECT_BINARY_DIR}=."
            "-f${map}-prefix-map=$<TARGET_PROPERTY:BINARY_DIR>=.")
    endforeach()
endif()
if(WIN32)
    hello_link_options_if_accepted(--no-insert-timestamp --disable-auto-image-base)
endif()

# HELLO_STATIC=ON links every program statically, C library included, so
# that it loads nothing at start-up: a static PIE where the build makes PIEs
# (HelloHardening), else a plain static program. CMake links a PIE with the
# options below, placed after every other link option, so -static-pie has to
# be among them: anywhere else CMake's own -pie, coming later, would win and
# give a dynamically linked program. (This sets CMake's platform variable for
# the project's own folders; no target property covers it.)
if(HELLO_STATIC)
    set(CMAKE_CXX_LINK_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIE} -static-pie)
    target_link_options(hello_compiler_flags INTERFACE
        "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:POSITION_INDEPENDENT_CODE>>>:-static>")
endif()

# MinGW: link GCC's own runtime statically, so that the programs and DLLs need
# only what Windows itself ships (KERNEL32.dll and msvcrt.dll).
if(MINGW)
    target_link_options(hello_compiler_flags INTERFACE -static-libgcc -static-libstdc++)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer (the sanitize preset). Any
# report ends the program with a failure. The flags are checked first, so a
# compiler without them stops the configure with a message, not the build.
if(HELLO_SANITIZE)
    set(hello_sanitize_flags
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    set(CMAKE_REQUIRED_LINK_OPTIONS ${hello_sanitize_flags})
    check_cxx_compiler_flag("${hello_sanitize_flags}" HELLO_SANITIZERS_WORK)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(NOT HELLO_SANITIZERS_WORK)
        string(REGEX MATCH "^[0-9]+" hello_major "${CMAKE_CXX_COMPILER_VERSION}")
        message(FATAL_ERROR
            "HELLO_SANITIZE=ON: ${CMAKE_CXX_COMPILER} cannot build and link with "
            "${hello_sanitize_flags} (on Debian the runtimes come with gcc; for "
            "clang ${hello_major}, install libclang-rt-${hello_major}-dev).")
    endif()
    target_compile_options(hello_compiler_flags INTERFACE ${hello_sanitize_flags})
    target_link_options(hello_compiler_flags INTERFACE ${hello_sanitize_flags})
endif()
