# Qt's own translations the program loads for the print dialog, the message-box buttons and the edit
# boxes' context menu: qtbase_<locale>.qm for every locale a shipped language file declares in its
# [Misc] section ("Locale=fr"). The program looks for them in "translations/" beside the executable,
# then in Qt's own folder; the installed folder ships them, so that it needs no system package.
#
#   ROTA_QT_TRANSLATION_FILES  full paths of the .qm files to ship (a build for another system
#                              copies these, say into its installer)
#   ROTA_QT_TRANSLATIONS_DIR   where they are taken from; by default Qt's translations folder as
#                              qtpaths reports it (the catalogues are the same on every platform)

file(GLOB _rota_lng_files ${CMAKE_SOURCE_DIR}/data/lng/*.lng)
set(ROTA_QT_TRANSLATION_LOCALES)
foreach(_lng ${_rota_lng_files})
  file(STRINGS ${_lng} _locale_lines REGEX "^[ \t]*[Ll][Oo][Cc][Aa][Ll][Ee][ \t]*=")
  foreach(_line ${_locale_lines})
    string(REGEX REPLACE "^[^=]*=[ \t]*([A-Za-z_0-9]*).*$" "\\1" _locale "${_line}")
    # Qt's texts are English already.
    if(_locale AND NOT _locale STREQUAL "en")
      list(APPEND ROTA_QT_TRANSLATION_LOCALES ${_locale})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES ROTA_QT_TRANSLATION_LOCALES)
list(SORT ROTA_QT_TRANSLATION_LOCALES)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_rota_lng_files})

if(NOT ROTA_QT_TRANSLATIONS_DIR AND TARGET Qt6::qtpaths)
  get_target_property(_qtpaths Qt6::qtpaths LOCATION)
  execute_process(COMMAND ${_qtpaths} --query QT_INSTALL_TRANSLATIONS
                  OUTPUT_VARIABLE _qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(ROTA_QT_TRANSLATIONS_DIR "${_qt_translations}" CACHE PATH "Folder holding Qt's qtbase_*.qm files")
endif()

set(ROTA_QT_TRANSLATION_FILES)
foreach(_locale ${ROTA_QT_TRANSLATION_LOCALES})
  set(_qm ${ROTA_QT_TRANSLATIONS_DIR}/qtbase_${_locale}.qm)
  if(EXISTS ${_qm})
    list(APPEND ROTA_QT_TRANSLATION_FILES ${_qm})
  else()
    message(WARNING "${_qm} is missing: Qt's dialogs stay English for locale ${_locale} "
                    "(Debian: qt6-translations-l10n)")
  endif()
endforeach()
