# A Debian package: the program folder under /opt, started from the desktop menu through a desktop
# entry, icons and software-centre metainfo in the system's places. `cmake --install` alone stays
# one relocatable folder: the system files belong to a component it leaves out, and the package
# leaves out the folder's own desktop integration.
set(ROTA_PACKAGE_DIR /opt/rotationsverdampfer)

file(READ ${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.desktop ROTA_DESKTOP)
string(REGEX REPLACE "Exec=[^\n]*" "Exec=${ROTA_PACKAGE_DIR}/rotationsverdampfer" ROTA_DESKTOP "${ROTA_DESKTOP}")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/${ROTA_APP_ID}.desktop CONTENT "${ROTA_DESKTOP}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.desktop)

install(FILES ${CMAKE_BINARY_DIR}/package/${ROTA_APP_ID}.desktop
        DESTINATION /usr/share/applications COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.metainfo.xml
        DESTINATION /usr/share/metainfo COMPONENT system EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rotationsverdampfer)
set(CPACK_PACKAGE_VENDOR "Varnholt")
set(CPACK_PACKAGE_CONTACT "Varnholt <anfrage@varnholt.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configurator for Solvix rotary evaporators, with inquiry for a quotation")
set(CPACK_PACKAGE_DESCRIPTION "A wizard that leads a laboratory customer one question at a time to a complete\nSolvix rotary evaporator and sends an inquiry for a quotation by print, e-mail or clipboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${ROTA_PACKAGE_DIR})
# The program folder and, in the same package, the system component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/;${CMAKE_BINARY_DIR};${PROJECT_NAME};system;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's plugin for Wayland sessions is not a linked library, so the package names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, xdg-utils, qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
