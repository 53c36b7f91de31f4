# hello_find_root(ROOT): the target's headers, libraries and packages come
# from ROOT only; programs (compilers, emulators, tools) from the build machine.
macro(hello_find_root root)
    set(CMAKE_FIND_ROOT_PATH "${root}")
    set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
    set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
    set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
endmacro()
