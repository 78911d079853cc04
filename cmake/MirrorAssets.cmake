# Copies what changed from FROM to TO, and removes the copies of files that have since been deleted.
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
