# One precompiled header of the standard library, glm and fmt serves every target.
file(CONFIGURE OUTPUT common-headers.cpp CONTENT "")
add_library(common-headers OBJECT ${CMAKE_BINARY_DIR}/common-headers.cpp)
target_link_libraries(common-headers PUBLIC glm::glm fmt::fmt)
target_precompile_headers(common-headers PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(use_common_headers target)
    target_compile_options(${target} PRIVATE ${THREAD_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM common-headers)
endfunction()
target_compile_options(common-headers PRIVATE ${THREAD_OPTIONS})

# A target's includes are found only in the folders named here: its include root under the build tree holds a link to
# each, and nothing else, so that `#include "game/..."` from a layer below the game does not compile.
function(see_folders target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(GLOB links ${root}/*)
    foreach(link IN LISTS links)
        file(REMOVE ${link})
    endforeach()
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
    set_property(TARGET ${target} PROPERTY SEEN_FOLDERS ${ARGN})
endfunction()

# A layer is the library of every source in its folder, less the programs' entry points and the other platform's devices.
# It sees its own folder and those of the layers that it stands on.
function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$|/engine/Device/${OTHER_PLATFORM}/")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    use_common_headers(${name})
    set(folders ${name})
    foreach(below IN LISTS ARGN)
        if(TARGET ${below})
            get_property(seen TARGET ${below} PROPERTY SEEN_FOLDERS)
            list(APPEND folders ${seen})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    see_folders(${name} ${folders})
endfunction()
