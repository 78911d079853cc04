# Copies what changed from FROM to TO, and removes the copies of files that have since been deleted, and the sounds
# rendered from them.
file(GLOB_RECURSE authored RELATIVE ${FROM} ${FROM}/*)
set(manifest ${TO}.manifest)

if(EXISTS ${manifest})
    file(READ ${manifest} deleted)
    list(REMOVE_ITEM deleted ${authored})
    foreach(file IN LISTS deleted)
        file(REMOVE ${TO}/${file})
    endforeach()
endif()

foreach(file IN LISTS authored)
    cmake_path(GET file PARENT_PATH folder)
    file(MAKE_DIRECTORY ${TO}/${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()
file(WRITE ${manifest} "${authored}")

# A sound is rendered beside its recipe, and goes when the recipe does.
file(GLOB rendered RELATIVE ${TO} ${TO}/Sounds/*.wav)
foreach(sound IN LISTS rendered)
    string(REGEX REPLACE "\\.wav$" ".json" recipe ${sound})
    list(FIND authored ${recipe} found)
    if(found EQUAL -1)
        file(REMOVE ${TO}/${sound})
    endif()
endforeach()
