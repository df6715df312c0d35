# Version information (and for the program its icon) as resources of a Windows executable or
# DLL: Explorer's properties, the taskbar and Add/Remove Programs read them.
#
#   rota_windows_resources(<target> DESCRIPTION <text> [ICON <file.ico>])
function(rota_windows_resources target)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(RC "" "DESCRIPTION;ICON" "" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(RC_FILETYPE "VFT_APP")
  else()
    set(RC_FILETYPE "VFT_DLL")
  endif()
  set(RC_FILENAME "$<TARGET_FILE_NAME:${target}>")
  set(RC_ICON_LINE "")
  if(RC_ICON)
    # The first icon of the file is the one Explorer and Qt's windows show.
    set(RC_ICON_LINE "IDI_ICON1 ICON \"${RC_ICON}\"")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc.in @ONLY)
  # The file name is known only at generation time.
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc
       INPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc.in)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  if(RC_ICON)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc PROPERTIES OBJECT_DEPENDS ${RC_ICON})
  endif()
endfunction()
