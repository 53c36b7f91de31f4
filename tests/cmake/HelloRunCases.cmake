# The program's runs: the transcript whatever the arguments, environment and
# input, and the answer to every write failure (run_case.sh's conditions),
# its system calls and its memory.

# The cases of run_case.sh, each its program's run under one condition.
# hello_run_case(NAME [CONDITION <run_case.sh case>] [<hello_case option>...])
# runs hello (CONDITION defaults to NAME) as the case hello.NAME.
function(hello_run_case name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CONDITION" "")
    if(NOT arg_CONDITION)
        set(arg_CONDITION ${name})
    endif()
    set_property(DIRECTORY APPEND PROPERTY hello_run_conditions ${arg_CONDITION})
    hello_case(hello.${name} COMMAND ${run_case} ${arg_CONDITION} "${transcript}" ${hello}
        ${arg_UNPARSED_ARGUMENTS})
endfunction()

# The runner of the build's programs (its emulator, if any) delivers the
# arguments, environment and standard input that the cases below give: they
# run only once it has shown so.
add_executable(runner_probe runner_probe.cpp)
target_link_libraries(runner_probe PRIVATE hello_compiler_flags)
hello_case(runner.delivers COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/runner_check.sh"
    ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:runner_probe> SETUP runner)

# The transcript, whatever the arguments, environment and standard input.
hello_run_case(plain)
foreach(case IN ITEMS args-options args-empty args-bytes args-many env-empty stdin-closed stdin-noise)
    hello_run_case(${case} FIXTURES runner)
endforeach()

# Standard output that cannot take the transcript: status 1 and one line that
# names the fault, or death by SIGPIPE where the platform has it.
foreach(case IN ITEMS stdout-full stdout-closed stdout-readonly)
    hello_run_case(${case} ENVIRONMENT ${reason_required})
endforeach()
set(fault_environment ${reason_required} "STDOUT_FAULT=${stdout_fault}")
hello_run_case(stdout-fsize NEEDS fsize ENVIRONMENT ${fault_environment})
hello_run_case(pipe-full NEEDS full-pipe ENVIRONMENT ${fault_environment})
foreach(case IN ITEMS pipe-ignored pipe-blocked)
    hello_run_case(${case} NEEDS sigpipe ENVIRONMENT ${fault_environment})
endforeach()
# A pipe without a reader: death by SIGPIPE where there is one; on Windows
# and WASI, which have no signals, the write fails.
set(pipe_condition pipe)
if(WIN32 OR WASI)
    set(pipe_condition pipe-nosignal)
endif()
hello_run_case(pipe CONDITION ${pipe_condition} ENVIRONMENT ${fault_environment})

# System calls made to fail by strace.
foreach(case IN ITEMS
        eio enospc eintr eagain ebadf epipe epipe-ignored close stderr)
    hello_run_case(inject-${case} NEEDS strace
        ENVIRONMENT ${reason_required} ${strace_environment})
endforeach()

# After its C library's start-up the program makes only the one write of the
# whole transcript, the close of standard output and the exit: on a pipe, and
# on a terminal, where the C library's own buffer would give a write a line.
foreach(output IN ITEMS pipe terminal)
    hello_case(hello.syscalls.${output}
        COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/syscalls.sh" "${transcript}" $<TARGET_FILE:hello> ${output}
        NEEDS strace quiet-exit)
endforeach()

# Memory errors and leaks, on the normal path and on the write-error path.
set(memcheck "${HELLO_VALGRIND}" --quiet --error-exitcode=99 --leak-check=full
    --show-leak-kinds=all --errors-for-leak-kinds=all)
foreach(case IN ITEMS plain stdout-full)
    hello_case(hello.memcheck.${case}
        COMMAND ${run_case} ${case} "${transcript}" ${memcheck} $<TARGET_FILE:hello>
        NEEDS valgrind ENVIRONMENT ${reason_required})
endforeach()

# Every case of run_case.sh is registered, and no other: its dispatch lists
# the conditions it knows (with pipe-nosignal for systems without signals).
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/run_case.sh" run_case_script)
string(REGEX MATCH "\ncase \\$case_name in\n.*" run_case_script "${run_case_script}")
string(FIND "${run_case_script}" "\nesac" dispatch_end)
string(SUBSTRING "${run_case_script}" 0 ${dispatch_end} run_case_script)
string(REGEX MATCHALL "\n[a-z][a-z0-9-]*\\)" known "${run_case_script}")
list(TRANSFORM known REPLACE "[\n)]" "")
get_property(registered DIRECTORY PROPERTY hello_run_conditions)
list(APPEND registered pipe pipe-nosignal)
list(REMOVE_DUPLICATES registered)
set(unregistered ${known})
list(REMOVE_ITEM unregistered ${registered})
set(unknown ${registered})
list(REMOVE_ITEM unknown ${known})
if(unregistered OR unknown)
    message(FATAL_ERROR "tests/run_case.sh and its registration here disagree: "
        "not registered: ${unregistered}; not in run_case.sh: ${unknown}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/run_case.sh")
