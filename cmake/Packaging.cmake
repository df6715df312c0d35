# A Debian package: the program folder under /opt, started from the desktop menu through a desktop
# entry, icons and software-centre metainfo in the system's places. `cmake --install` alone stays
# one relocatable folder: the system files belong to a component it leaves out, and the package
# leaves out the folder's own desktop integration.
#
# /opt because this is a vendor's add-on package from outside Debian, and the program reads
# everything from its own folder, which the FHS keeps whole under /opt/<package>; the override
# for lintian's tag on that lies in packaging/debian/lintian-overrides. Its one deployment
# setting, the sales address, is a conffile under /etc/opt, so that an edited address survives
# updates; the folder reaches it through a link.
set(ROTA_PACKAGE_NAME rotationsverdampfer)
set(ROTA_PACKAGE_DIR /opt/${ROTA_PACKAGE_NAME})
set(ROTA_PACKAGE_ETC /etc/opt/${ROTA_PACKAGE_NAME})
set(ROTA_PACKAGE_DOC /usr/share/doc/${ROTA_PACKAGE_NAME})
set(ROTA_PACKAGE_MAINTAINER "Varnholt <anfrage@varnholt.de>")

file(READ ${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.desktop ROTA_DESKTOP)
string(REGEX REPLACE "Exec=[^\n]*" "Exec=${ROTA_PACKAGE_DIR}/rotationsverdampfer" ROTA_DESKTOP "${ROTA_DESKTOP}")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/${ROTA_APP_ID}.desktop CONTENT "${ROTA_DESKTOP}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.desktop)

install(FILES ${CMAKE_BINARY_DIR}/package/${ROTA_APP_ID}.desktop
        DESTINATION /usr/share/applications COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.metainfo.xml
        DESTINATION /usr/share/metainfo COMPONENT system EXCLUDE_FROM_ALL)

install(FILES ${PROJECT_SOURCE_DIR}/data/settings.ini DESTINATION ${ROTA_PACKAGE_ETC} COMPONENT system EXCLUDE_FROM_ALL)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
file(CREATE_LINK ${ROTA_PACKAGE_ETC}/settings.ini ${CMAKE_BINARY_DIR}/package/settings.ini SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/package/settings.ini DESTINATION ${ROTA_PACKAGE_DIR} COMPONENT system EXCLUDE_FROM_ALL)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/conffiles CONTENT "${ROTA_PACKAGE_ETC}/settings.ini\n")

# Debian's documentation files: the licences of what the package holds, and the release notes of
# the metainfo as a Debian changelog.
set(ROTA_PACKAGE_CHANGELOG ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(
    OUTPUT ${ROTA_PACKAGE_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -DMETAINFO=${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.metainfo.xml
            -DVERSION=${PROJECT_VERSION} -DPACKAGE=${ROTA_PACKAGE_NAME} "-DMAINTAINER=${ROTA_PACKAGE_MAINTAINER}"
            -DOUTPUT=${ROTA_PACKAGE_CHANGELOG} -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${ROTA_APP_ID}.metainfo.xml ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
    COMMENT "Writing the Debian changelog from the metainfo's releases"
    VERBATIM)
add_custom_target(rota_package_changelog ALL DEPENDS ${ROTA_PACKAGE_CHANGELOG})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${ROTA_PACKAGE_CHANGELOG}
        DESTINATION ${ROTA_PACKAGE_DOC} COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides DESTINATION /usr/share/lintian/overrides
        RENAME ${ROTA_PACKAGE_NAME} COMPONENT system EXCLUDE_FROM_ALL)

# A stripped install leaves the compiler's and linker's notes in .comment; Debian strips them too.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(binary \"$<TARGET_FILE_NAME:rotationsverdampfer>\" \"$<TARGET_FILE_NAME:ZirUvav>\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\" RESULT_VARIABLE failed)
        if(failed)
          message(FATAL_ERROR \"objcopy failed on \${binary}\")
        endif()
      endforeach()
    endif()")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ROTA_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Varnholt")
set(CPACK_PACKAGE_CONTACT "${ROTA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configurator for Solvix rotary evaporators, with inquiry for a quotation")
# Lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION "A wizard that leads a laboratory customer one question at a time to a complete\n"
                              "Solvix rotary evaporator and sends an inquiry for a quotation by print, e-mail\n"
                              "or clipboard.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${ROTA_PACKAGE_DIR})
# The program folder and, in the same package, the system component.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/;${CMAKE_BINARY_DIR};${PROJECT_NAME};system;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's plugin for Wayland sessions is not a linked library, so the package names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/package/conffiles)
# dpkg-deb's own choice; the pictures shrink to a fraction of what gzip leaves.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)
set(CPACK_STRIP_FILES ON)
include(CPack)
