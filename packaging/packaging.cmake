# The Debian package: `cpack -G DEB` over the install rules, so the package
# holds exactly what `cmake --install` installs. scripts/package configures a
# tree with TEMBROLINE_DEB=ON and the prefix /usr.
option(TEMBROLINE_DEB "Install the files a Debian package carries besides the program" OFF)

if(TEMBROLINE_DEB)
  set(DEB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tembroline)
  set(DEB_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(OUTPUT ${DEB_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${DEB_CHANGELOG}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog VERBATIM)
  add_custom_target(deb_changelog ALL DEPENDS ${DEB_CHANGELOG})
  install(FILES packaging/copyright ${DEB_CHANGELOG} DESTINATION ${DEB_DOC_DIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tembroline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tembroline developers")
set(CPACK_PACKAGE_CONTACT "The Tembroline developers <developers@tembroline.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "disc catalogues and CD jewel-case inserts
Tembroline keeps catalogues of CDs and data discs: the whole directory
tree of each disc, saved as a text file, to browse and search without the
disc in the drive. It also lays out and prints the booklet and the inlay of
a CD jewel case from a disc's listing, with a preview and printer
calibration.
.
The package holds the Qt program and tembroline-cli, which scans, lists
and searches catalogues and prints labels to PDF from scripts.")
# Library packages come from what the binaries link (dpkg-shlibdeps), so a
# library added to the build follows by itself. What is loaded at run time
# without being linked is named here: Qt's platform plugins and the fonts
# that stored font names resolve to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
# Qt's own dialogs and buttons in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
