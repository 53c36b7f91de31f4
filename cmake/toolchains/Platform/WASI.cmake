# CMake 3.25 knows no system named WASI; cmake/toolchains/wasm32-wasi.cmake puts this
# folder's parent on CMAKE_MODULE_PATH so that CMake finds this file. A
# program is one self-contained WebAssembly module, foo.wasm; WASI has no
# dynamic linking, so a library is a static archive.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
