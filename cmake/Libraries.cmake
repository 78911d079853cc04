find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Platform REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2 bullet libcurl)

# What the engine stands on and nothing above it may see.
add_library(platform-libraries INTERFACE)
target_include_directories(platform-libraries SYSTEM INTERFACE ${Platform_INCLUDE_DIRS})
target_link_libraries(platform-libraries INTERFACE ${Platform_LINK_LIBRARIES} nlohmann_json::nlohmann_json)
