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

# Gives a Windows program the icon drawn in art/icon.art, and the project's version.
function(noruk_identify name)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/Noruk.ico)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/Identity.rc)
    add_custom_command(
        OUTPUT ${icon}
        COMMAND ${sheet_tool} ${PROJECT_SOURCE_DIR}/art --match ^Icon/ --icon ${icon}
        DEPENDS noruk-sheets ${sheet_tool} ${art}
        VERBATIM)
    configure_file(${PROJECT_SOURCE_DIR}/src/app/windows/Identity.rc.in ${script} @ONLY)
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${icon})
    target_sources(${name} PRIVATE ${script})
endfunction()
