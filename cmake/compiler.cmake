set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_DEBUG "-g1 -Werror")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Options records leave most fields at their defaults and take whole numbers as coordinates, hence the two -Wno.
# The battle rules must round exactly as the server does, hence no contraction.
set(JIANGHU_FLAGS -Wall -Wextra -Wno-missing-field-initializers -Wno-narrowing -ffp-contract=off -pthread)
set(JIANGHU_SANITIZERS "")
if(JIANGHU_SANITIZE)
    set(JIANGHU_SANITIZERS -fsanitize=address,undefined -fno-sanitize=vptr,null,alignment -fno-sanitize-recover=all
        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
endif()
add_compile_options(${JIANGHU_FLAGS})
add_link_options(-pthread)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative so that every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The standard headers are precompiled by hand, because CMake's own support defeats the cache: the compiled header
# differs from build to build, so the cache is told to hash a checksum of its source instead.
set(JIANGHU_PCH ${CMAKE_BINARY_DIR}/pch/standard.h)
configure_file(cmake/standard.h ${JIANGHU_PCH} COPYONLY)
file(SHA256 ${JIANGHU_PCH} pch_checksum)
file(CONFIGURE OUTPUT ${JIANGHU_PCH}.gch.sum CONTENT "${pch_checksum}\n")
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(pch_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
add_custom_command(OUTPUT ${JIANGHU_PCH}.gch DEPENDS ${JIANGHU_PCH} COMMENT "Precompiling the standard headers"
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${pch_flags} ${JIANGHU_FLAGS} ${JIANGHU_SANITIZERS} -DFMT_SHARED
            -x c++-header ${JIANGHU_PCH} -o ${JIANGHU_PCH}.gch)
add_custom_target(standard_headers DEPENDS ${JIANGHU_PCH}.gch)
