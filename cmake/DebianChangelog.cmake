# Writes the Debian package's changelog.gz from the releases of the AppStream metainfo, so that
# the package and the software centre tell the same history; the newest release must be the
# version being packaged.
#   cmake -DMETAINFO=FILE -DVERSION=X.Y.Z -DPACKAGE=NAME -DMAINTAINER="Name <address>"
#         -DOUTPUT=changelog.gz -P DebianChangelog.cmake

foreach(var METAINFO VERSION PACKAGE MAINTAINER OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "DebianChangelog.cmake needs -D${var}=...")
  endif()
endforeach()

file(READ "${METAINFO}" xml)
# Lists below are split at semicolons; the text's own stand aside meanwhile.
string(REPLACE ";" "@SEMICOLON@" xml "${xml}")
string(REGEX MATCHALL "<release [^>]*>.*</release>" releases "${xml}")
# One match from the first release to the last; split it at each release's end.
string(REPLACE "</release>" "</release>;" releases "${releases}")

# "  * " and the text, wrapped at 80 columns with its continuation lines under the text.
function(append_entry text)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(STRIP "${text}" text)
  string(REPLACE " " ";" words "${text}")
  set(line "  *")
  foreach(word IN LISTS words)
    string(REPLACE "@SEMICOLON@" ";" word "${word}")
    string(REPLACE "&lt;" "<" word "${word}")
    string(REPLACE "&gt;" ">" word "${word}")
    string(REPLACE "&quot;" "\"" word "${word}")
    string(REPLACE "&apos;" "'" word "${word}")
    string(REPLACE "&amp;" "&" word "${word}")
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 80 AND NOT line STREQUAL "  *")
      string(APPEND body "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  string(APPEND body "${line}\n")
  set(body "${body}" PARENT_SCOPE)
endfunction()

set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(changelog "")
set(newest "")
foreach(release IN LISTS releases)
  if(NOT release MATCHES "<release[^>]* version=\"([^\"]+)\"")
    continue()
  endif()
  set(version "${CMAKE_MATCH_1}")
  if(NOT release MATCHES "<release[^>]* date=\"([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\"")
    message(FATAL_ERROR "${METAINFO}: release ${version} has no date of the form YYYY-MM-DD")
  endif()
  set(year "${CMAKE_MATCH_1}")
  set(month "${CMAKE_MATCH_2}")
  set(day "${CMAKE_MATCH_3}")
  if(newest STREQUAL "")
    set(newest "${version}")
  endif()

  # The English paragraphs and list items of the release notes, one entry each.
  set(body "")
  string(REGEX MATCHALL "<(p|li)>[^<]*</(p|li)>" items "${release}")
  foreach(item IN LISTS items)
    string(REGEX REPLACE "^<(p|li)>(.*)</(p|li)>$" "\\2" text "${item}")
    append_entry("${text}")
  endforeach()
  if(body STREQUAL "")
    append_entry("Release ${version}.")
  endif()

  # The day of the week, by Sakamoto's method.
  math(EXPR m "${month}")
  math(EXPR d "${day}")
  set(y "${year}")
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${m} - 1")
  list(GET offsets ${index} offset)
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
  list(GET weekdays ${weekday} weekdayName)
  list(GET months ${index} monthName)

  string(APPEND changelog
         "${PACKAGE} (${version}) stable; urgency=medium\n\n${body}\n"
         " -- ${MAINTAINER}  ${weekdayName}, ${day} ${monthName} ${year} 12:00:00 +0000\n\n")
endforeach()

if(NOT newest STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest release is '${newest}', the package is ${VERSION}; "
                      "add the release's notes there first")
endif()
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")

get_filename_component(dir "${OUTPUT}" DIRECTORY)
get_filename_component(name "${OUTPUT}" NAME_WE)
file(WRITE "${dir}/${name}" "${changelog}")
# As dh_compress does it: the best compression and no time stamp, so that builds are the same.
execute_process(COMMAND gzip -9nc "${dir}/${name}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip failed on ${dir}/${name}")
endif()
