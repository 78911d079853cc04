option(TAMBERLO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Settings records are filled with designated initialisers, which leave the other members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(TAMBERLO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# ccache and mold only make rebuilding faster, and are used where they happen to be installed.
find_program(CCACHE ccache)
find_program(MOLD mold)
set(with_cache_settings env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros)

if(EMSCRIPTEN)
    set(OTHER_PLATFORM Desktop)
    # WebAssembly's own exceptions. The script's would take every call that may throw out through the page's script
    # and back, which cost a phone's first visit a tenth of its time to the first tap and an eighth of its download.
    # Phones' browsers have had them since the spring of 2022.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fwasm-exceptions>)
    add_link_options(-fwasm-exceptions)
    if(CCACHE)
        # Emscripten's driver is a script, which puts the cache in front of the real compiler.
        set(CMAKE_C_COMPILER_LAUNCHER ${with_cache_settings} EM_COMPILER_WRAPPER=${CCACHE})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
else()
    set(OTHER_PLATFORM Browser)
    set(THREAD_OPTIONS -pthread)
    if(CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${with_cache_settings} ${CCACHE})
        add_compile_options(-fpch-preprocess)
    endif()
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
