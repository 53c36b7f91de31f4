# How a case is registered: where tests keep their files, hello_prerequisite,
# hello_case and hello_golden, the sanitizers' settings, the golden files, and
# the fixtures that every case of a build needs (the coverage reset, the Wine
# prefix). Included first by tests/CMakeLists.txt.

set(run_case sh "${CMAKE_CURRENT_SOURCE_DIR}/run_case.sh")
set(hello ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:hello>)

# Every test's home and temporary files are the build tree's own: a test
# shares nothing with another build, another clone or the user's home (Wine
# and rpm write to the home, the scripts' mktemp to TMPDIR).
set(test_home "${CMAKE_CURRENT_BINARY_DIR}/home")
set(test_tmp "${CMAKE_CURRENT_BINARY_DIR}/tmp")
file(MAKE_DIRECTORY "${test_home}" "${test_tmp}")

# The build machine itself may run under an emulator: QEMU's user mode runs
# a root of another architecture (tools/debian-root --arch), whose programs,
# cmake among them, name their processor while the kernel names its own.
set(hello_machine_emulated FALSE)
if(EXISTS /proc/sys/kernel/arch)
    file(STRINGS /proc/sys/kernel/arch hello_kernel_arch LIMIT_COUNT 1)
    if(NOT hello_kernel_arch STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
        set(hello_machine_emulated TRUE)
    endif()
endif()

# hello_prerequisite(NAME [CONDITION REASON]...)
# Declares what a case may need: unmet here, for REASON, under the first
# CONDITION (an if() expression in one argument) that holds; met otherwise.
function(hello_prerequisite name)
    set(reason "")
    while(ARGN)
        list(POP_FRONT ARGN condition why)
        separate_arguments(condition)
        if(${condition})
            set(reason "${why}")
            break()
        endif()
    endwhile()
    set(unmet_${name} "${reason}" PARENT_SCOPE)
endfunction()

# hello_case(NAME COMMAND <command>... [NEEDS <prerequisite>...]
#            [ENVIRONMENT <var=value>...] [FIXTURES <needed>...] [SETUP <fixture>]
#            [CLEANUP <fixture>] [TIMEOUT <seconds>])
# Adds one test with all of its properties. A case whose prerequisite is
# unmet is registered as skipped, with the reason. Exit status 77 also means
# skipped. Under Wine every test needs the prefix that the fixture wine makes.
# TIMEOUT (default 120) is for a loaded machine; under an emulator (the
# tests' or the build machine's own) it is four times as long.
function(hello_case name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SETUP;CLEANUP;TIMEOUT" "COMMAND;NEEDS;ENVIRONMENT;FIXTURES")
    foreach(need IN LISTS arg_NEEDS)
        if(NOT DEFINED unmet_${need})
            message(FATAL_ERROR "hello_case(${name}): no prerequisite '${need}' is declared")
        endif()
        if(unmet_${need})
            set(arg_COMMAND sh -c "printf 'SKIPPED: %s\\n' \"$1\" && exit 77" skip "${unmet_${need}}")
            break()
        endif()
    endforeach()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    if(CMAKE_CROSSCOMPILING_EMULATOR OR hello_machine_emulated)
        math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * 4")
    endif()
    list(PREPEND arg_ENVIRONMENT "HOME=${test_home}" "TMPDIR=${test_tmp}")
    if(HELLO_TOOLCHAIN_WINEPREFIX AND NOT arg_SETUP STREQUAL "wine" AND NOT arg_CLEANUP STREQUAL "wine")
        list(APPEND arg_FIXTURES wine)
    endif()
    if(HELLO_COVERAGE AND NOT arg_SETUP STREQUAL "coverage-reset")
        list(APPEND arg_FIXTURES coverage-reset)
    endif()
    if(HELLO_SANITIZE)
        # A case's own settings come later, and win.
        list(PREPEND arg_ENVIRONMENT ${sanitizer_environment})
    endif()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES
        SKIP_RETURN_CODE 77
        TIMEOUT ${arg_TIMEOUT}
        ENVIRONMENT "${arg_ENVIRONMENT}"
        FIXTURES_REQUIRED "${arg_FIXTURES}"
        FIXTURES_SETUP "${arg_SETUP}"
        FIXTURES_CLEANUP "${arg_CLEANUP}")
endfunction()

# Golden files hold LF line ends. Text mode on Windows writes CR LF, so there
# the tests compare against a CR LF copy made here.
function(hello_golden name out_var)
    set(source "${CMAKE_CURRENT_SOURCE_DIR}/golden/${name}")
    if(NOT WIN32)
        set(${out_var} "${source}" PARENT_SCOPE)
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    file(READ "${source}" content)
    string(REPLACE "\n" "\r\n" content "${content}")
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/golden/${name}")
    file(WRITE "${copy}" "${content}")
    set(${out_var} "${copy}" PARENT_SCOPE)
endfunction()

# Sanitizer builds: any report fails the case.
set(asan_options strict_string_checks=1:detect_stack_use_after_return=1)
set(sanitizer_environment
    ASAN_OPTIONS=detect_leaks=1:${asan_options} UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
# LeakSanitizer needs ptrace, which strace holds: the strace cases go without.
set(strace_environment "")
if(HELLO_SANITIZE)
    set(strace_environment ASAN_OPTIONS=detect_leaks=0:${asan_options})
endif()

hello_golden(transcript.txt transcript)
hello_golden(modules.txt modules_output)

# In a coverage build every test needs the counts of earlier runs removed
# first, so that the report counts this run's only. A fixture, not a test:
# other builds have none.
if(HELLO_COVERAGE)
    hello_case(coverage.reset
        COMMAND "${CMAKE_COMMAND}" -D "DIRECTORY=${PROJECT_BINARY_DIR}"
                -P "${CMAKE_CURRENT_SOURCE_DIR}/remove_coverage_counts.cmake"
        SETUP coverage-reset)
endif()

# Under Wine, every test runs in the build's own prefix, created first (Wine's
# messages are shown if that fails), in one session of Wine's server, begun
# by the fixture and ended after the last test.
if(HELLO_TOOLCHAIN_WINEPREFIX)
    hello_case(wine.prefix
        COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/wine_prefix.sh" "${HELLO_TOOLCHAIN_WINEPREFIX}"
                ${HELLO_TOOLCHAIN_WINESERVER} -- ${CMAKE_CROSSCOMPILING_EMULATOR}
        SETUP wine TIMEOUT 300)
    hello_case(wine.server-stop COMMAND ${HELLO_TOOLCHAIN_WINESERVER} -k CLEANUP wine)
endif()
