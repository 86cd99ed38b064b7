# The Debian package (cpack -G DEB, see scripts/package.sh). Library dependencies are computed
# by dpkg-shlibdeps; the SQLite driver of Qt is a plugin that no program links, so it is named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavozr)
set(CPACK_PACKAGE_VENDOR "Tarnwerk")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cutting optimisation for bar material sawn to length")
set(CPACK_PACKAGE_DESCRIPTION
  "Kavo ZR plans how stock bars, tubes and profiles are sawn into finished lengths with little waste, and hands the plan to the saw as a CSV file, as an Excel saw plan or as cutting instructions per bar. A service mode computes order files dropped into a folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kavo ZR developers <kavozr@tarnwerk.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own dialog texts in the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")
# Workbooks and the manual are opened with the desktop's default programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
