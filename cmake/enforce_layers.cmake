# The include directions of cmake/layers.cmake, checked when the tree is
# configured and again by every build in which a source changed: every library
# sees the whole tree on its include path, so the compiler alone would let
# core/ include window/.
set(velmora_check_layers ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
    -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
execute_process(COMMAND ${velmora_check_layers} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the layers' include directions are broken (above)")
endif()

include(${PROJECT_SOURCE_DIR}/cmake/layers.cmake)
set(velmora_layer_sources)
foreach(row IN LISTS VELMORA_LAYERS)
    string(REGEX REPLACE ":.*" "" folder "${row}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.cc ${PROJECT_SOURCE_DIR}/${folder}/*.hpp)
    list(APPEND velmora_layer_sources ${sources})
endforeach()
set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
add_custom_command(OUTPUT ${stamp}
    COMMAND ${velmora_check_layers}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${velmora_layer_sources} ${PROJECT_SOURCE_DIR}/cmake/layers.cmake
            ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking the include directions of the layers"
    VERBATIM)
add_custom_target(velmora_layers ALL DEPENDS ${stamp})
