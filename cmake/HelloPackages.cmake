# The Debian packages of the builds that need no toolchain file of their own,
# and of the checks. Each toolchain file names its own (hello_toolchain_packages),
# the Linux targets' beside their table. tools/install-deps reads them all.

# Every configuration: CMake first (it reads the rest), the native compiler,
# which builds the tests' host helper too, and what the tests run.
set(hello_packages cmake make g++ binutils file git valgrind strace graphviz man-db mandoc)

# A configure preset with the cache variable NAME set to VALUE needs
# hello_packages_NAME=VALUE as well.
set(hello_packages_CMAKE_CXX_COMPILER=clang++ clang clang-tidy clang-format cppcheck shellcheck)
set(hello_packages_HELLO_COVERAGE=ON gcovr)

# A package preset with a generator needs hello_packages_cpack_GENERATOR as
# well: what makes the package, and what CI checks it with.
set(hello_packages_cpack_DEB dpkg-dev lintian)
set(hello_packages_cpack_RPM rpm rpmlint)
set(hello_packages_cpack_NSIS nsis)
set(hello_packages_cpack_ZIP zip unzip)
set(hello_packages_cpack_TGZ "")

# CI's own checks: the reproducible builds (tests/reproducible.sh) and the
# start-up benchmark (bench/startup, which times busybox's printf too).
set(hello_packages_ci faketime diffoscope-minimal ninja-build busybox-static)
