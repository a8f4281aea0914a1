# SPDX-License-Identifier: GPL-3.0-or-later
# 64-bit ARM Linux, built with Debian's cross compiler against Debian's arm64 libraries
# (multiarch, under /usr/lib/aarch64-linux-gnu); programs and tests run under qemu's
# user-mode emulator. scripts/arm64 installs all of it (PHASOMAT_ARM64_PACKAGES).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# ctest and gtest_discover_tests start every cross-built program through the emulator, called
# explicitly. No -L prefix: the arm64 libc (libc6:arm64, which MPFR and Qt pull in) brings
# its own loader, and that loader matches the libc it loads; the cross compiler's copy under
# /usr/aarch64-linux-gnu may be an older build of glibc than the multiarch libc it would load.
find_program(PHASOMAT_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PHASOMAT_QEMU_AARCH64})

# Qt's code generators (moc) run on the build machine: they come from the host's Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)

# pkg-config, where a find module asks it, reads the arm64 libraries' descriptions only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig)
