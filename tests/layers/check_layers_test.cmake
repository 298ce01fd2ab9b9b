# Runs the layer check on a small tree with known faults and expects it to fail
# and to name each wrong include, by file and line, and nothing else.
execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/tree -P ${CHECK}
    RESULT_VARIABLE status
    ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with wrong includes")
endif()
set(expected
    "core/reading.h:6: core/ may not include \"window/twips.h\""
    "window/panel.cpp:2: window/ may not include <QString>"
    "gadgets/: C++ code in a folder with no row")
foreach(line IN LISTS expected)
    string(FIND "${output}" "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the check did not report: ${line}\nIt said:\n${output}")
    endif()
endforeach()
foreach(allowed "core/units.h\"" "commented_out" "window/twips.h:")
    string(FIND "${output}" "${allowed}" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "the check refused an allowed include (${allowed}):\n${output}")
    endif()
endforeach()
