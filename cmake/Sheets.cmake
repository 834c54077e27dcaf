# Draws art/ into Resources/Sheets with the tool in tools/, which is always built for the machine that builds.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(sheet_tool ${PROJECT_BINARY_DIR}/tools/noruk-sheets)
    ExternalProject_Add(noruk-sheets
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools
        BINARY_DIR ${PROJECT_BINARY_DIR}/tools
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${sheet_tool}
        INSTALL_COMMAND "")
else()
    add_subdirectory(${PROJECT_SOURCE_DIR}/tools)
    set(sheet_tool $<TARGET_FILE:noruk-sheets>)
endif()

file(GLOB_RECURSE art CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.art)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/sheets.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${NORUK_RESOURCE_DIR}/Sheets
    COMMAND ${sheet_tool} ${PROJECT_SOURCE_DIR}/art --out ${NORUK_RESOURCE_DIR}/Sheets
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/sheets.stamp
    DEPENDS noruk-sheets ${sheet_tool} ${art}
    COMMENT "Drawing the sprite sheets")
add_custom_target(sheets DEPENDS ${PROJECT_BINARY_DIR}/sheets.stamp)
add_dependencies(resources sheets)
