# The game reads `assets/` beside its executable: the authored files, and the font with its licence.
set(ASSETS_FOLDER ${CMAKE_BINARY_DIR}/assets)

find_file(FONT_FILE Manrope-ExtraBold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/manrope REQUIRED)
find_file(FONT_LICENCE copyright PATHS /usr/share/doc/fonts-manrope NO_DEFAULT_PATH)
configure_file(${FONT_FILE} ${ASSETS_FOLDER}/Fonts/Manrope-ExtraBold.ttf COPYONLY)
if(FONT_LICENCE)
    configure_file(${FONT_LICENCE} ${ASSETS_FOLDER}/Fonts/Manrope-Licence.txt COPYONLY)
endif()

add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/assets -DTO=${ASSETS_FOLDER}
            -P ${PROJECT_SOURCE_DIR}/cmake/MirrorAssets.cmake
    COMMENT "Copying assets" VERBATIM)
