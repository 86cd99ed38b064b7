# Installation. The programs find their pictures, catalogues, sample orders, manual and the
# settings file "beside the program file" in their own folder, so they are installed together
# with all of it into <libdir>/kavozr, the same layout as bin/ of the build tree. <bindir> gets
# symbolic links to the two programs; the programs resolve their folder through the link.
include(GNUInstallDirs)
set(KAVOZR_PROGRAMMORDNER ${CMAKE_INSTALL_LIBDIR}/kavozr)

set(kavozr_programme kavozr-cli)
if(TARGET kavozr)
  list(PREPEND kavozr_programme kavozr)
endif()
install(TARGETS ${kavozr_programme} RUNTIME DESTINATION ${KAVOZR_PROGRAMMORDNER})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/images ${CMAKE_BINARY_DIR}/bin/locale
        DESTINATION ${KAVOZR_PROGRAMMORDNER})
install(FILES ${KAVOZR_HANDBUCH} DESTINATION ${KAVOZR_PROGRAMMORDNER})
file(GLOB kavozr_beispiele CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.kza)
install(FILES ${kavozr_beispiele} DESTINATION ${KAVOZR_PROGRAMMORDNER}/Data)

foreach(programm IN LISTS kavozr_programme)
  file(RELATIVE_PATH ziel /${CMAKE_INSTALL_BINDIR} /${KAVOZR_PROGRAMMORDNER}/${programm})
  install(CODE "
    set(ordner \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    message(STATUS \"Installing: \${ordner}/${programm} -> ${ziel}\")
    file(MAKE_DIRECTORY \"\${ordner}\")
    file(CREATE_LINK \"${ziel}\" \"\${ordner}/${programm}\" SYMBOLIC)
  ")
endforeach()

# Desktop entry and icon in the freedesktop places.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kavozr.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/bin/images/kavozr.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

include(${CMAKE_CURRENT_LIST_DIR}/Paket.cmake)
