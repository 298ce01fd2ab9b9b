# Turns the texts the project keeps once (NEWS, LICENSE, the description) into
# the forms that Debian and the software centres read, so that no release note,
# licence or description is written twice.

# Takes the first line off the text in TEXT_VAR into LINE_VAR, without going
# through a CMake list: a ";" or an unbalanced "[" in a line would break a list
# apart or glue lines together. Once the text is used up it gives one empty line
# more and sets END_VAR, so that a reader closes its last paragraph as it would
# at a blank line. A macro, so that it sets its caller's variables.
macro(_velmora_next_line text_var line_var end_var)
    string(FIND "${${text_var}}" "\n" _velmora_end)
    if("${${text_var}}" STREQUAL "")
        set(${line_var} "")
        set(${end_var} TRUE)
    elseif(_velmora_end EQUAL -1)
        set(${line_var} "${${text_var}}")
        set(${text_var} "")
    else()
        string(SUBSTRING "${${text_var}}" 0 ${_velmora_end} ${line_var})
        math(EXPR _velmora_end "${_velmora_end} + 1")
        string(SUBSTRING "${${text_var}}" ${_velmora_end} -1 ${text_var})
    endif()
endmacro()

function(_velmora_xml_escape text out_var)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# The date of a Debian changelog trailer (RFC 5322, as `date -R` writes it) for
# a calendar day; the weekday is counted from 1970-01-01, a Thursday, by the
# days-from-civil rule that shifts the year to start in March.
function(_velmora_changelog_date year month day out_var)
    # Leading zeros would make math() read "08" as octal.
    string(REGEX REPLACE "^0" "" month_number "${month}")
    string(REGEX REPLACE "^0" "" day_number "${day}")
    set(year_from_march ${year})
    if(month_number LESS_EQUAL 2)
        math(EXPR year_from_march "${year} - 1")
        math(EXPR month_from_march "${month_number} + 9")
    else()
        math(EXPR month_from_march "${month_number} - 3")
    endif()
    math(EXPR era "${year_from_march} / 400")
    math(EXPR year_of_era "${year_from_march} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${day_number} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days_since_1970 "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR weekday "(${days_since_1970} + 4) % 7")
    math(EXPR month_index "${month_number} - 1")
    set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekday_names ${weekday} weekday_name)
    list(GET month_names ${month_index} month_name)
    set(${out_var} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Reads NEWS: the releases newest first, each a heading "Velmora 1.2.3,
# YYYY-MM-DD" followed by items; an item starts with "- " and goes on in lines
# indented by two blanks, and blank lines separate. Any other line stops the
# configuration, so that a slip in NEWS cannot vanish from the changelogs.
# Sets in the caller:
#   <prefix>_VERSION, <prefix>_DATE    the newest release and its day
#   <prefix>_DEBIAN_CHANGELOG          the Debian changelog, maintainer as signer
#   <prefix>_APPSTREAM_RELEASES        the <release> elements of AppStream metadata
function(velmora_read_news news_file maintainer prefix)
    file(READ "${news_file}" text)
    set(debian "")
    set(appstream "")
    set(newest_version "")
    set(newest_date "")
    set(in_entry FALSE)
    set(in_item FALSE)
    set(item "")
    set(line_number 0)
    set(done FALSE)
    while(NOT done)
        _velmora_next_line(text line done)
        math(EXPR line_number "${line_number} + 1")
        set(where "${news_file}:${line_number}")

        if(line MATCHES "^  +([^ ].*)$" AND in_item)
            string(APPEND item " ${CMAKE_MATCH_1}")
            string(APPEND debian "    ${CMAKE_MATCH_1}\n")
            continue()
        endif()
        # Every other line ends the item before it.
        if(in_item)
            _velmora_xml_escape("${item}" item)
            string(APPEND appstream "          <li>${item}</li>\n")
            set(in_item FALSE)
        endif()

        if(line MATCHES "^- (.+)$")
            if(NOT in_entry)
                message(FATAL_ERROR "${where}: an item before the first release heading")
            endif()
            set(in_item TRUE)
            set(item_count_${version} 1)
            set(item "${CMAKE_MATCH_1}")
            string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^Velmora ([0-9]+(\\.[0-9]+)*), ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$"
               OR (done AND in_entry))
            if(in_entry)
                if(NOT item_count_${version})
                    message(FATAL_ERROR "${news_file}: release ${version} lists no changes")
                endif()
                string(APPEND debian "\n -- ${maintainer}  ${trailer_date}\n")
                string(APPEND appstream "        </ul>\n      </description>\n    </release>\n")
            endif()
            if(done)
                break()
            endif()
            set(version "${CMAKE_MATCH_1}")
            set(date "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}")
            _velmora_changelog_date(${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} trailer_date)
            if(in_entry)
                string(APPEND debian "\n")
            else()
                set(newest_version "${version}")
                set(newest_date "${date}")
            endif()
            string(APPEND debian "velmora (${version}) unstable; urgency=medium\n\n")
            string(APPEND appstream "    <release version=\"${version}\" date=\"${date}\">\n")
            string(APPEND appstream "      <description>\n        <ul>\n")
            set(in_entry TRUE)
        elseif(line STREQUAL "")
            if(done)
                break()
            endif()
        else()
            message(FATAL_ERROR "${where}: neither a release heading, an item, "
                                "its continuation nor a blank line: \"${line}\"")
        endif()
    endwhile()
    if(newest_version STREQUAL "")
        message(FATAL_ERROR "${news_file}: no release")
    endif()
    set(${prefix}_VERSION "${newest_version}" PARENT_SCOPE)
    set(${prefix}_DATE "${newest_date}" PARENT_SCOPE)
    set(${prefix}_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
    set(${prefix}_APPSTREAM_RELEASES "${appstream}" PARENT_SCOPE)
endfunction()

# Reads a LICENSE made of a title line, "Copyright (c) YEARS HOLDERS" and the
# licence text, and sets <prefix>_COPYRIGHT ("YEARS HOLDERS") and
# <prefix>_DEP5_TEXT, the text as the continuation lines of a machine-readable
# copyright file: each line indented by one blank, an empty line as " .", no
# line break after the last.
function(velmora_read_license license_file prefix)
    file(READ "${license_file}" text)
    if(NOT text MATCHES "^[^\n]+\n\nCopyright \\([cC]\\) ([^\n]+)\n\n(.+)$")
        message(FATAL_ERROR "${license_file}: expected a title, a copyright line and the text")
    endif()
    set(copyright "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" body)
    set(dep5 "")
    set(done FALSE)
    _velmora_next_line(body line done)
    while(NOT done)
        if(line STREQUAL "")
            string(APPEND dep5 " .\n")
        else()
            string(APPEND dep5 " ${line}\n")
        endif()
        _velmora_next_line(body line done)
    endwhile()
    string(REGEX REPLACE "\n$" "" dep5 "${dep5}")
    set(${prefix}_COPYRIGHT "${copyright}" PARENT_SCOPE)
    set(${prefix}_DEP5_TEXT "${dep5}" PARENT_SCOPE)
endfunction()

# Reads a plain description, paragraphs separated by blank lines, as it is
# (<prefix>_TEXT) and as the <p> elements of AppStream metadata
# (<prefix>_APPSTREAM_PARAGRAPHS).
function(velmora_read_description description_file prefix)
    file(READ "${description_file}" text)
    string(STRIP "${text}" text)
    set(${prefix}_TEXT "${text}" PARENT_SCOPE)
    set(paragraphs "")
    set(paragraph "")
    set(done FALSE)
    while(NOT done)
        _velmora_next_line(text line done)
        if(line STREQUAL "")
            if(NOT paragraph STREQUAL "")
                _velmora_xml_escape("${paragraph}" paragraph)
                string(APPEND paragraphs "    <p>\n      ${paragraph}\n    </p>\n")
                set(paragraph "")
            endif()
        elseif(paragraph STREQUAL "")
            set(paragraph "${line}")
        else()
            string(APPEND paragraph "\n      ${line}")
        endif()
    endwhile()
    set(${prefix}_APPSTREAM_PARAGRAPHS "${paragraphs}" PARENT_SCOPE)
endfunction()
