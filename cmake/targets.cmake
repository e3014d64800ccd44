# Short forms for the folders' own CMakeLists.txt.

# Adds every source below the current folder to a target, but for a program's own main.cpp.
function(add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles a header of src/. The angle brackets keep the checkout's path out of the compiler cache's key.
function(precompile target header)
    target_precompile_headers(${target} PRIVATE <${header}>)
endfunction()
