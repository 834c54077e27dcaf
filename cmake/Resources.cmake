# The programs find their resources beside them, in bin/Resources. The target `resources` fills that folder.
set(NORUK_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(NORUK_RESOURCE_DIR ${NORUK_BIN_DIR}/Resources)

file(GLOB tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/Resources ${PROJECT_SOURCE_DIR}/Resources/Data/*)
set(copies)
foreach(table ${tables})
    add_custom_command(
        OUTPUT ${NORUK_RESOURCE_DIR}/${table}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/Resources/${table} ${NORUK_RESOURCE_DIR}/${table}
        DEPENDS ${PROJECT_SOURCE_DIR}/Resources/${table})
    list(APPEND copies ${NORUK_RESOURCE_DIR}/${table})
endforeach()

find_file(NORUK_FONT NotoSansCJK-Regular.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto noto-cjk
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(font ${NORUK_RESOURCE_DIR}/Fonts/NotoSansCJK-Regular.ttc)
add_custom_command(OUTPUT ${font} COMMAND ${CMAKE_COMMAND} -E copy ${NORUK_FONT} ${font} DEPENDS ${NORUK_FONT})
list(APPEND copies ${font})

add_custom_target(resources ALL DEPENDS ${copies})
