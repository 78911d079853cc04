# The libraries, compiled from Debian's source packages with only the parts that the game calls.
enable_language(C)
set(SOURCES ${PROJECT_SOURCE_DIR}/build/library-sources)

# add_source_library(NAME FOLDER FILES patterns... INCLUDE folders... DEFINE macros... LINK libraries...)
function(add_source_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 its "" "" "FILES;INCLUDE;DEFINE;LINK")
    list(TRANSFORM its_FILES PREPEND ${SOURCES}/${folder}/)
    list(TRANSFORM its_INCLUDE PREPEND ${SOURCES}/${folder}/)
    file(GLOB files ${its_FILES})
    add_library(${name} STATIC ${files})
    target_include_directories(${name} SYSTEM PUBLIC ${its_INCLUDE})
    target_compile_definitions(${name} PRIVATE ${its_DEFINE})
    target_compile_options(${name} PRIVATE -w)
    target_link_libraries(${name} PUBLIC ${its_LINK})
endfunction()

# SDL's own CMake takes minutes to find out what the configuration header it ships for this target already says.
set(sdl_folders . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo events file filesystem/emscripten haptic
    hidapi joystick joystick/emscripten libm loadso/dlopen locale locale/emscripten misc misc/emscripten power
    power/emscripten render render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/emscripten video/yuv2rgb)
list(TRANSFORM sdl_folders REPLACE ".+" "src/\\0/*.c")
add_source_library(sdl libsdl2 FILES ${sdl_folders} INCLUDE include)
add_source_library(sdl-image libsdl2-image FILES IMG*.c INCLUDE . LINK sdl
    DEFINE LOAD_SVG SDL_IMAGE_SAVE_PNG=0 SDL_IMAGE_SAVE_JPG=0)
# Code made for size calls even the smallest helpers rather than writing them in place, which costs a loop that runs
# for every pixel or every body several times over.
set(made_for_speed -O2 -finline-functions)
# The screens' pictures are drawn from SVG as they are first shown, a few million pixels for a large one.
target_compile_options(sdl-image PRIVATE ${made_for_speed})
add_source_library(sdl-mixer libsdl2-mixer FILES src/*.c src/codecs/load_*.c INCLUDE include src src/codecs LINK sdl)

set(freetype_files base/ftbase base/ftbbox base/ftbitmap base/ftdebug base/ftglyph base/ftinit base/ftmm base/ftstroke
    base/ftsystem gzip/ftgzip lzw/ftlzw psnames/psnames sfnt/sfnt smooth/smooth truetype/truetype)
list(TRANSFORM freetype_files REPLACE ".+" "src/\\0.c")
add_source_library(freetype freetype INCLUDE include
    FILES ${freetype_files}
    DEFINE FT2_BUILD_LIBRARY "FT_CONFIG_MODULES_H=<FreeTypeModules.h>")
add_source_library(sdl-ttf libsdl2-ttf FILES SDL_ttf.c INCLUDE . LINK sdl freetype)

add_source_library(bullet bullet FILES src/bt*All.cpp INCLUDE src)
target_compile_options(bullet PRIVATE ${made_for_speed} -fno-exceptions)
add_source_library(fmt fmtlib FILES src/format.cc INCLUDE include)
add_library(fmt::fmt ALIAS fmt)

# These two are headers only. They are linked into a folder of their own, away from this machine's C library.
set(HEADERS ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${HEADERS})
foreach(library glm nlohmann)
    file(CREATE_LINK /usr/include/${library} ${HEADERS}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${HEADERS} ${CMAKE_CURRENT_LIST_DIR}/include)
add_library(glm::glm INTERFACE IMPORTED)

add_library(platform-libraries INTERFACE)
target_link_libraries(platform-libraries INTERFACE sdl sdl-image sdl-mixer sdl-ttf bullet)
