# Checks the readers of NEWS and LICENSE against the small texts in texts/: the
# Debian changelog and AppStream releases that a NEWS gives, the copyright
# text that a LICENSE gives, and the errors that a NEWS with a slip stops at.
# Run as: cmake -DPACKAGING_DIR=... -DFIXTURE_DIR=... -DWORK_DIR=... -P project_texts_test.cmake
include(${PACKAGING_DIR}/project_texts.cmake)

# A child run reads one NEWS and fails as the configuration would.
if(DEFINED READ_NEWS)
    velmora_read_news(${READ_NEWS} "Test Maintainer <test@example.invalid>" NEWS)
    return()
endif()

function(expect_equal what actual expected_file)
    file(READ ${FIXTURE_DIR}/${expected_file} expected)
    if(NOT actual STREQUAL expected)
        message(SEND_ERROR "${what} differs from ${expected_file}:\n---\n${actual}---")
    endif()
endfunction()

velmora_read_news(${FIXTURE_DIR}/NEWS "Test Maintainer <test@example.invalid>" NEWS)
if(NOT NEWS_VERSION STREQUAL "1.10.0" OR NOT NEWS_DATE STREQUAL "2028-02-29")
    message(SEND_ERROR "newest release read as ${NEWS_VERSION} of ${NEWS_DATE}")
endif()
expect_equal("Debian changelog" "${NEWS_DEBIAN_CHANGELOG}" changelog)
expect_equal("AppStream releases" "${NEWS_APPSTREAM_RELEASES}" releases.xml)

velmora_read_license(${FIXTURE_DIR}/LICENSE LICENSE)
if(NOT LICENSE_COPYRIGHT STREQUAL "2027-2028 Someone; Someone Else")
    message(SEND_ERROR "copyright read as \"${LICENSE_COPYRIGHT}\"")
endif()
expect_equal("copyright licence text" "${LICENSE_DEP5_TEXT}\n" copyright-license)

# Each NEWS with a slip, and the words the error must contain to point at it.
set(slip_names unwrapped_line item_first empty_release no_release indented_heading)
set(slip_unwrapped_line "Velmora 1.0, 2027-01-05\n\n- An item\nwhose second line lost its indent.\n")
set(error_unwrapped_line "NEWS:4: neither")
set(slip_item_first "- An item\n\nVelmora 1.0, 2027-01-05\n\n- Another\n")
set(error_item_first "NEWS:1: an item before the first release heading")
set(slip_empty_release "Velmora 1.1, 2027-02-05\n\nVelmora 1.0, 2027-01-05\n\n- An item\n")
set(error_empty_release "release 1.1 lists no changes")
set(slip_no_release "\n\n")
set(error_no_release "no release")
set(slip_indented_heading "  Velmora 1.0, 2027-01-05\n\n- An item\n")
set(error_indented_heading "NEWS:1: neither")
foreach(name ${slip_names})
    set(news ${WORK_DIR}/${name}/NEWS)
    file(WRITE ${news} "${slip_${name}}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DPACKAGING_DIR=${PACKAGING_DIR} -DREAD_NEWS=${news}
                -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE result
        ERROR_VARIABLE error)
    # CMake wraps long messages.
    string(REGEX REPLACE "[ \n]+" " " error "${error}")
    string(FIND "${error}" "${error_${name}}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(SEND_ERROR "${name}: expected a failure with \"${error_${name}}\", got "
                           "${result}:\n${error}")
    endif()
endforeach()
