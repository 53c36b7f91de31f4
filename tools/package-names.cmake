# The Debian packages of the builds that need no toolchain file of their own,
# and of the checks. Each toolchain file names its own (hello_toolchain_packages),
# the Linux targets' beside their table. tools/install-deps reads them all.

# Every configuration: CMake first (it reads the rest), the native compiler,
# which builds the tests' host helper too, and what the tests run (pkg-config
# and Meson build another project against the installed modules; bsdutils's
# script gives hello a terminal; testing no longer has it essential).
set(hello_packages cmake make g++ binutils file git valgrind strace graphviz man-db mandoc
    pkgconf meson bsdutils)

# A configure preset with the cache variable NAME set to VALUE needs
# hello_packages_NAME=VALUE as well.
# A Clang build: the static checks (target lint), and clangd, which checks the
# sources as an editor would (test editor.clangd), each of that Clang.
set(hello_packages_CMAKE_CXX_COMPILER=clang++ clang clang-tidy clang-format cppcheck shellcheck clangd)
set(hello_packages_HELLO_COVERAGE=ON gcovr)
# Named modules: Ninja (and CMake 3.28 or later: tools/modules-cmake); Clang
# 19 with its module scanner, natively or for Windows.
set(hello_packages_HELLO_NAMED_MODULES=ON ninja-build)
set(hello_packages_CMAKE_CXX_COMPILER=clang++-19 clang-19 clang-tools-19 clangd-19 clang-tidy-19
    clang-format cppcheck shellcheck)
set(hello_packages_HELLO_WINDOWS_CXX=clang++-19 clang-19 clang-tools-19)

# A native build with a package preset: dpkg-shlibdeps and rpmbuild make its
# packages, lintian and rpmlint check them. A toolchain file names its own
# (hello_toolchain_cpack_packages).
set(hello_packages_cpack dpkg-dev lintian rpm rpmlint)

# CI's own checks: the reproducible builds (tests/release/reproducible.sh, by
# reprotest, whose file order is disorderfs's), the
# start-up benchmark (bench/startup, which times busybox's printf too), the
# upgrade check's Windows installer driven page by page (an X server of its
# own, and xdotool that presses the keys), the roots of the other releases
# (tools/debian-root) and piuparts, which installs, upgrades and purges the
# .deb across releases; for the roots of other architectures, arch-test and
# QEMU's static emulators (whose package differs by release: tools/releases.cmake);
# the signed release (tools/release) and its checks: apt's and rpm's
# repositories, OpenPGP (gpg, sqv), Authenticode, and an HTTP server; the
# Debian source package's build and checks (tests/release/debian_check.sh):
# sbuild and autopkgtest in their unshare modes (uidmap maps the users),
# blhc over the build log.
set(hello_packages_ci faketime diffoscope-minimal ninja-build busybox-static xvfb xdotool
    mmdebstrap bubblewrap piuparts arch-test
    apt-utils gnupg sqv createrepo-c dnf osslsigncode openssl python3 zip unzip
    sbuild autopkgtest blhc uidmap reprotest disorderfs)
