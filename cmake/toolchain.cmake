# Language level, compiler flags, the compiler cache and the linker.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Saves and seeded runs must come out the same everywhere: ints wrap, and floats are never fused.
add_compile_options(-fwrapv -ffp-contract=off -fpch-preprocess -Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 reports these falsely inside the standard strings and containers once they are inlined.
add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(QUENDRAST_WERROR)
    add_compile_options(-Werror)
endif()

# These settings let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
