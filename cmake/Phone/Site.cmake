# The static files that a browser loads: the page, the game as WebAssembly, and the assets of the desktop build in two
# packs. Site.py names each by its content.
set(SITE ${PROJECT_SOURCE_DIR}/build/phone)
set(BROWSER ${PROJECT_SOURCE_DIR}/engine/Device/Browser)

add_executable(tamberlo game/Bootstrap/BrowserMain.cpp)
target_link_libraries(tamberlo PRIVATE game)
target_link_options(tamberlo PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM
    -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB --js-library=${BROWSER}/Page.js
    # The renderer keeps to WebGL 2 itself, and turning every extension on costs a phone a tenth of a second.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)
set_target_properties(tamberlo PROPERTIES LINK_DEPENDS ${BROWSER}/Page.js)
# The game is made for size, but for the code that goes through every pixel of a picture or every character of a file,
# which a phone runs while its first visit loads, and which runs far faster made for speed.
set_source_files_properties(engine/Canvas/Drawing/CanvasAtlas.cpp engine/Canvas/Typography/DistanceField.cpp
    engine/Core/Fields.cpp engine/Core/Json.cpp engine/Device/Picture.cpp
    DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES COMPILE_OPTIONS "${made_for_speed}" SKIP_PRECOMPILE_HEADERS ON)

file(GLOB page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/page/*)
set(pictures ${PROJECT_SOURCE_DIR}/assets/UI/Icon.svg ${PROJECT_SOURCE_DIR}/assets/UI/Logo.svg)
# The assets are those of the desktop build, whose folder the build of the sounds leaves up to date.
add_custom_target(site ALL
    COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/Site.py --program ${CMAKE_BINARY_DIR}
            --assets ${PROJECT_SOURCE_DIR}/build/release/assets --page ${PROJECT_SOURCE_DIR}/page
            --pictures ${pictures} --out ${SITE}
    COMMENT "Laying out the page, the game and its assets" VERBATIM)
add_dependencies(site tamberlo)
