# SPDX-FileCopyrightText: 2026 The Kulomat developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by `make package` (cpack -G DEB in its own
# release build directory): build-package/kulomat_<version>_<arch>.deb.
# Included from the top-level CMakeLists.txt, since CPack reads its settings
# from the top directory.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kulomat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kulomat developers")
set(CPACK_PACKAGE_CONTACT "Kulomat developers <kulomat@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/brynzak/")

# The package installs into /usr. CPack runs the install rules with DESTDIR
# pointing into its staging tree and the prefix /usr itself, so that the
# desktop entry written at install time names /usr/games/kulomat.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debugging information; the packaged programs do not.
set(CPACK_STRIP_FILES ON)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech lottery games with play money")
set(CPACK_PACKAGE_DESCRIPTION
"Kulomat plays two Czech lottery games with play money, in a small window
of its own. Every session starts with a balance of 1000 dollars.

In “1 : 10” you bet on a digit from 0 to 9; one digit is drawn, a hit
adds nine times the stake and a miss takes the stake.

In “Šťastných 10” you tick 1 to 10 of the numbers 1 to 80; twenty are
drawn and the prize table pays by ticked numbers and hits.

The game is in Czech. kulomat-odds prints the exact odds and the return to
player of both games.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kulomat developers <kulomat@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/brynzak/")
# Depends: the fonts the windows are laid out for, Liberation Sans and Mono
# and DejaVu Sans; with other fonts the texts do not fit their places
# ("Šťastných 10" on its button loses the 0). CPack adds the packages of the
# libraries the programs link, as dpkg-shlibdeps computes them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform: with it the game runs natively on a Wayland desktop,
# without it through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Control files owned by root with the modes dpkg-deb would give them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
