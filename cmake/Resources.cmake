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

# The main font, and the one whose emoji and symbols stand in for the letters that it lacks.
find_file(NORUK_FONT NotoSansCJK-Regular.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto noto-cjk
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(NORUK_FALLBACK_FONT Symbola_hint.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/ancient-scripts
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
foreach(source ${NORUK_FONT} ${NORUK_FALLBACK_FONT})
    cmake_path(GET source FILENAME name)
    set(font ${NORUK_RESOURCE_DIR}/Fonts/${name})
    add_custom_command(OUTPUT ${font} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${font} DEPENDS ${source})
    list(APPEND copies ${font})
endforeach()

add_custom_target(resources ALL DEPENDS ${copies})
