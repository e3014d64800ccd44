# Language level, compiler flags, the compiler cache and the linker.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Saves and seeded runs must come out the same everywhere: ints wrap, and floats are never fused.
add_compile_options(-fwrapv -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
    # g++ 12 reports these falsely inside the standard strings and containers once they are inlined.
    add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# The fuzz targets' build: every object is instrumented for coverage and checked by the address and
# undefined-behaviour sanitizers. The check of calls through function pointers stays off, as clang 14 reports it
# falsely beside coroutines.
if(QUENDRAST_FUZZ)
    set(QUENDRAST_SANITIZERS -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link ${QUENDRAST_SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(${QUENDRAST_SANITIZERS})
endif()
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
