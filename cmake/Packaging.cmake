# The Debian/Ubuntu package: `cpack -G DEB` in the build folder makes
# solvira_<version>-<revision>_amd64.deb from the install rules.
#
# CPack rather than a debian/ folder: the package is made from the build that the
# tests ran, with the same install rules as `cmake --install`, in seconds and
# without debhelper or a second build of the program. A debian/ folder is what a
# distribution's own source package would add.
#
# The package installs under /usr what `cmake --install --strip` installs, plus
# the copyright file, the Debian changelog and lintian's overrides, which only
# the package ships.

# Folders made by the install rules get the permissions Debian wants whatever
# the umask (a umask of 002 would give 0775); included before the install rules.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solvira)
set(CPACK_PACKAGE_VENDOR "Solvira ApS")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The synopsis and the description in English and Danish.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)

set(SOLVIRA_PACKAGE_MAINTAINER "Solvira maintainers <maintainers@users.noreply.c-seed-280628f0.example>"
    CACHE STRING "The Maintainer field of the Debian package: a name and a mail address")
set(SOLVIRA_PACKAGE_HOMEPAGE "" CACHE STRING "The Homepage field of the Debian package, when there is one")

# The revision counts the packagings of one upstream version; with it the package
# is not a Debian-native one, and its changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SOLVIRA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SOLVIRA_PACKAGE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from dpkg-shlibdeps. The text font "Courier New"
# is Liberation Mono on Linux, which has its widths, so the table's columns and
# the printed pages come out as designed. Without Qt's Danish translations the
# program works, but Qt's own texts (the print dialog, the buttons) are English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# The changelog's newest entry must be this version: a new version needs an entry.
set(package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^solvira \\(${package_version}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${newest_entry}'; "
                      "it needs an entry for solvira (${package_version}) at the top")
endif()

# Debian wants the changelog compressed with gzip -9n (no name or time stamp).
set(debian_doc ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${debian_doc})
execute_process(COMMAND gzip -9n INPUT_FILE ${PROJECT_SOURCE_DIR}/packaging/changelog
                OUTPUT_FILE ${debian_doc}/changelog.Debian.gz COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
# A component of its own that a plain install leaves out and the package adds.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${debian_doc}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/solvira COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME solvira COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};Solvira;ALL;/"
    "${CMAKE_BINARY_DIR};Solvira;debian;/")

include(CPack)
