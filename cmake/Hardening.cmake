# The distribution's hardening for the optimised builds that ship (Release, RelWithDebInfo,
# MinSizeRel) on Linux: fortified libc calls, stack protector, read-only relocations bound at
# start-up, position-independent executables. The flags come from dpkg-buildflags with every
# hardening feature on, as Debian's own packages get them; elsewhere the same set is spelled out.
# The sanitizer and fuzzing builds stay without: _FORTIFY_SOURCE's checked calls hide accesses
# from AddressSanitizer. Debug builds stay as they are, and other platforms have their own.
option(ROTA_HARDEN "Build the optimised configurations with the distribution's hardening flags" ON)

set(ROTA_HARDENED OFF)
set(ROTA_HARDENED_CONFIGS "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
if(ROTA_HARDEN AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND NOT ROTA_SANITIZE AND NOT ROTA_FUZZ)
  set(ROTA_HARDENED ON)
endif()

if(ROTA_HARDENED)
  find_program(ROTA_DPKG_BUILDFLAGS dpkg-buildflags)
  mark_as_advanced(ROTA_DPKG_BUILDFLAGS)
  if(ROTA_DPKG_BUILDFLAGS)
    # The build type chooses optimisation and debug information. The path maps are made for a
    # build started in the source folder; from elsewhere they would point the debugger astray.
    set(ROTA_BUILDFLAGS_ENV "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                            "DEB_CXXFLAGS_MAINT_STRIP=-g -O2")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ROTA_BUILDFLAGS_ENV} ${ROTA_DPKG_BUILDFLAGS} --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
      endif()
      separate_arguments(ROTA_HARDENING_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    # A plain -Wformat after the project's -Wformat=2 would take back the stricter checks.
    list(REMOVE_ITEM ROTA_HARDENING_CXXFLAGS -Wformat)
  else()
    # A compiler may define _FORTIFY_SOURCE already, at another level.
    set(ROTA_HARDENING_CPPFLAGS -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    set(ROTA_HARDENING_CXXFLAGS -fstack-protector-strong -Werror=format-security)
    set(ROTA_HARDENING_LDFLAGS -Wl,-z,relro -Wl,-z,now)
  endif()

  foreach(flag IN LISTS ROTA_HARDENING_CPPFLAGS ROTA_HARDENING_CXXFLAGS)
    add_compile_options("$<${ROTA_HARDENED_CONFIGS}:${flag}>")
  endforeach()
  foreach(flag IN LISTS ROTA_HARDENING_LDFLAGS)
    add_link_options("$<${ROTA_HARDENED_CONFIGS}:${flag}>")
  endforeach()

  # Debian's compilers make position-independent executables by default; others are told to.
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
