# The static files that a browser loads: the page, the game as WebAssembly, and the assets of the desktop build in one pack.
set(SITE ${PROJECT_SOURCE_DIR}/build/phone)
set(BROWSER ${PROJECT_SOURCE_DIR}/engine/Device/Browser)

add_executable(tamberlo game/Bootstrap/BrowserMain.cpp)
target_link_libraries(tamberlo PRIVATE game)
target_link_options(tamberlo PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM
    -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB --js-library=${BROWSER}/Page.js)
set_target_properties(tamberlo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE} LINK_DEPENDS ${BROWSER}/Page.js)

file(GLOB page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/page/*)
add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${PROJECT_SOURCE_DIR}/assets/UI/Icon.svg
            ${PROJECT_SOURCE_DIR}/assets/UI/Logo.svg .
    COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py assets.data --js-output=assets.js
            --preload ../release/assets@/assets --exclude */Sounds/*.json --no-node --from-emcc
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/ListSizes.cmake
    WORKING_DIRECTORY ${SITE} COMMENT "Packing the page and the assets" VERBATIM)
add_dependencies(site tamberlo)
file(MAKE_DIRECTORY ${SITE})
