# The release, from its one source: the latest entry of packaging/changelog,
# in Debian's format. Included before project(), which takes its version.
#
#   HELLO_PACKAGE_NAME   the packages' name (the entry's source name)
#   HELLO_PACKAGE_VERSION  the entry's version, Debian's whole syntax:
#                        [epoch:]upstream[-revision], e.g. 1:2.0~rc1+dfsg-3
#   HELLO_FILE_VERSION   the same without the epoch, as package file names
#                        carry it (2.0~rc1+dfsg-3)
#   HELLO_UPSTREAM_VERSION  the upstream part alone (2.0~rc1+dfsg)
#   HELLO_VERSION        the leading numbers of the upstream part, as
#                        project() takes them (2.0)
#   hello_debian_version() splits any Debian version so (HelloRPM.cmake).
#   HELLO_RELEASE_DATE   its date, YYYY-MM-DD
#   HELLO_RELEASE_EPOCH  its time in seconds since 1970-01-01 00:00 UTC: the
#                        packages' time stamp when SOURCE_DATE_EPOCH is unset
#
# HELLO_CHANGELOG names another changelog (the tests read samples).

if(NOT DEFINED HELLO_CHANGELOG)
    set(HELLO_CHANGELOG "${CMAKE_CURRENT_LIST_DIR}/../../packaging/changelog")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${HELLO_CHANGELOG}")
endif()
set(hello_changelog "${HELLO_CHANGELOG}")
file(STRINGS "${hello_changelog}" hello_changelog_top LIMIT_COUNT 1)
if(NOT hello_changelog_top MATCHES "^([a-z0-9][-a-z0-9.+]*) \\(([^ ()]*)\\) ")
    message(FATAL_ERROR "packaging/changelog: no package and version in: ${hello_changelog_top}")
endif()
set(HELLO_PACKAGE_NAME "${CMAKE_MATCH_1}")
set(HELLO_PACKAGE_VERSION "${CMAKE_MATCH_2}")
# hello_debian_version(VERSION PREFIX): the parts of a Debian version, by
# deb-version(7)'s rules, in PREFIX_EPOCH (empty without one), PREFIX_FILE
# (all but the epoch), PREFIX_UPSTREAM and PREFIX_REVISION (empty without
# one); a version outside the syntax stops the configure. The epoch is a
# number; the upstream part begins with a digit and holds letters, digits
# and . + ~ -, a hyphen only when a revision follows; the revision, after
# the last hyphen, holds letters, digits and . + ~.
function(hello_debian_version version prefix)
    set(error "packaging/changelog: '${version}' is not a Debian version, [epoch:]upstream[-revision]")
    if(NOT version MATCHES "^(([0-9]+):)?([0-9][A-Za-z0-9.+~-]*)$")
        message(FATAL_ERROR "${error}")
    endif()
    set(epoch "${CMAKE_MATCH_2}")
    set(file "${CMAKE_MATCH_3}")
    set(upstream "${file}")
    set(revision "")
    if(file MATCHES "-")
        if(NOT file MATCHES "^(.+)-([A-Za-z0-9.+~]+)$")
            message(FATAL_ERROR "${error}")
        endif()
        set(upstream "${CMAKE_MATCH_1}")
        set(revision "${CMAKE_MATCH_2}")
    endif()
    foreach(part IN ITEMS epoch file upstream revision)
        string(TOUPPER ${part} name)
        set(${prefix}_${name} "${${part}}" PARENT_SCOPE)
    endforeach()
endfunction()
hello_debian_version("${HELLO_PACKAGE_VERSION}" hello_version)
set(HELLO_FILE_VERSION "${hello_version_FILE}")
set(HELLO_UPSTREAM_VERSION "${hello_version_UPSTREAM}")
string(REGEX MATCH "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?" HELLO_VERSION "${HELLO_UPSTREAM_VERSION}")

file(STRINGS "${hello_changelog}" hello_changelog_trailer LIMIT_COUNT 1 REGEX "^ -- .*>  ")
if(NOT hello_changelog_trailer MATCHES
   ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "packaging/changelog: no date in: ${hello_changelog_trailer}")
endif()
set(hello_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND hello_months "${CMAKE_MATCH_2}" hello_month)
math(EXPR hello_month "${hello_month} + 1")
math(EXPR hello_day "${CMAKE_MATCH_1}")
math(EXPR hello_year "${CMAKE_MATCH_3}")
foreach(hello_part IN ITEMS month day)
    if(hello_${hello_part} LESS 10)
        set(hello_${hello_part}_2 "0${hello_${hello_part}}")
    else()
        set(hello_${hello_part}_2 "${hello_${hello_part}}")
    endif()
endforeach()
set(HELLO_RELEASE_DATE "${hello_year}-${hello_month_2}-${hello_day_2}")
# Days since the epoch by the proleptic Gregorian calendar, the year taken to
# begin in March (so that a leap day comes last).
if(hello_month LESS_EQUAL 2)
    math(EXPR hello_year "${hello_year} - 1")
    math(EXPR hello_month "${hello_month} + 9")
else()
    math(EXPR hello_month "${hello_month} - 3")
endif()
math(EXPR hello_days "${hello_year} * 365 + ${hello_year} / 4 - ${hello_year} / 100
    + ${hello_year} / 400 + (153 * ${hello_month} + 2) / 5 + ${hello_day} - 1 - 719468")
math(EXPR HELLO_RELEASE_EPOCH "((${hello_days} * 24 + ${CMAKE_MATCH_4}) * 60
    + ${CMAKE_MATCH_5}) * 60 + ${CMAKE_MATCH_6}
    - (${CMAKE_MATCH_7}1) * ((${CMAKE_MATCH_8} * 60 + ${CMAKE_MATCH_9}) * 60)")
