# Warnings, and what keeps the build quick.

set(TIBLO_ENGINE_OPTIONS "" CACHE STRING "Extra compiler options for the engine alone")
option(TIBLO_SKIP_BENCH "Build the benchmarks only when asked for by name" OFF)
option(TIBLO_WARNINGS_ARE_ERRORS "Fail on any warning, as the presets and CI do; a packager's compiler may warn more" OFF)

if(TIBLO_WARNINGS_ARE_ERRORS)
    set(warnings_are_errors -Werror)
endif()
add_compile_options(-Wall -Wextra ${warnings_are_errors} -Wno-missing-field-initializers
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # These misfire inside the standard library when GCC 12 optimises (the release preset names them itself).
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-array-bounds;-Wno-maybe-uninitialized>"
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-restrict;-Wno-stringop-overflow>")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache, the precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess -fpch-deps)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Collecting garbage would only make the compiler touch every page of the precompiled header.
    add_compile_options(--param=ggc-min-heapsize=1048576)
endif()

# ccache reads the small .sum file in place of the huge precompiled one, which differs from build to build. It still
# notices a change in any header, as those are listed among each object's dependencies.
function(use_precompiled_header target)
    target_precompile_headers(${target} PRIVATE <cmake/precompiled.h> ${ARGN})
    set(extension gch)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(extension pch)
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.${extension}.sum
        CONTENT "${ARGN}")
endfunction()
