# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# The Debian package: `cpack -G DEB` in the build folder writes
# talvex-aide_<version>-1_<arch>.deb from the install rules of packaging/.
# Included from packaging/CMakeLists.txt.

# The copyright file in the machine-readable format, with the licence's text
# taken from LICENSE (from "Permission" on), indented as the format asks.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(FIND "${licence_text}" "Permission" grant_start)
string(SUBSTRING "${licence_text}" ${grant_start} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " TALVEX_LICENSE_PARAGRAPH " ${licence_text}")
if(TALVEX_HOMEPAGE)
  set(TALVEX_SOURCE ${TALVEX_HOMEPAGE})
else()
  set(TALVEX_SOURCE "The Talvex Aide source tree; it has no public address yet.")
endif()
configure_file(debian/copyright.in copyright @ONLY)

talvex_gzip(debian/changelog talvex_debian_changelog)

# Only the package carries these (component "debian", which a plain
# install skips); it leaves out the plain LICENSE (component "licence").
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog.Debian.gz COMPONENT debian EXCLUDE_FROM_ALL)
# Lintian's initial-upload-closes-no-bugs is for uploads to Debian itself.
install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME talvex-aide COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvex-aide)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Talvex Aide developers")
set(CPACK_PACKAGE_CONTACT "${TALVEX_PACKAGE_CONTACT}")
if(TALVEX_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${TALVEX_HOMEPAGE})
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice and result tables for the Talvex V.3.0 wargame rules")
set(CPACK_PACKAGE_DESCRIPTION [[
Talvex Aide is a desktop assistant for players of an operational-scale,
hex-and-counter Second World War board wargame played under the Talvex V.3.0
rules. The players move their counters and add up their combat factors by
hand; Talvex Aide rolls the dice, applies the modifiers, looks the results up
in the game's tables and says what happened.

It covers ground combat with surprise, barrage, air-to-air combat and flak,
supply capture, attrition, air drops, the turn-start rolls, and running counts
of every die face. One window, six tabs, nothing stored.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries the program links, as dpkg-shlibdeps (dpkg-dev) finds them,
# and the fonts the fixed window layout is measured with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

include(CPack)
