# Each recipe under `assets/Sounds` becomes a WAV file beside its copy. The synthesiser stands on no other layer, so
# a sound is rendered again only when its recipe or the synthesiser itself has changed.
add_layer(synth glm::glm fmt::fmt)
target_link_libraries(synth PRIVATE nlohmann_json::nlohmann_json)
add_executable(tamberlo-synth synth/SynthMain.cpp)
target_link_libraries(tamberlo-synth PRIVATE synth)

file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Sounds/*.json)
file(MAKE_DIRECTORY ${ASSETS_FOLDER}/Sounds)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM name)
    set(sound ${ASSETS_FOLDER}/Sounds/${name}.wav)
    add_custom_command(OUTPUT ${sound} COMMAND tamberlo-synth ${recipe} ${sound}
        DEPENDS tamberlo-synth ${recipe} COMMENT "Rendering the sound ${name}" VERBATIM)
    list(APPEND rendered ${sound})
endforeach()

add_custom_target(sounds DEPENDS ${rendered})
add_dependencies(assets sounds)
