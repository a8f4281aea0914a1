# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --build <dir> --target package` (or scripts/package) makes a .deb of the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME phasomat)
set(CPACK_PACKAGE_CONTACT "Phasomat team <phasomat@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for complex numbers (phasors)")
# Line breaks are kept: Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Phasomat calculates with complex numbers the way electrical engineers write
phasors: in component form (real and imaginary part) and in exponential form
(magnitude and angle in degrees), worked by drag and drop, in 80-bit extended
precision. The user interface is German.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# dpkg-shlibdeps finds the Qt and C++ libraries the binary links; what Qt loads at run time
# (the platform plugins, Qt's German texts) and the Liberation fonts standing in for the
# window's fonts it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
# Where the desktop runs Wayland, the program is then a native client of it, not one of XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
