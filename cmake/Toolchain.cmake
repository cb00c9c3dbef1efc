# Compiler flags, the compiler cache and the precompiled headers.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(COMMON_FLAGS
  -std=c++20 -fPIC -pthread -fno-semantic-interposition -fvisibility-inlines-hidden -ferror-limit=8
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -DGLM_FORCE_CTOR_INIT -DFMT_SHARED
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -Wno-reorder-init-list -Wno-range-loop-construct -Wno-potentially-evaluated-expression)
add_link_options(-fuse-ld=mold -pthread)

# Under the sanitizers the engine stays optimized, so that scenarios run fast; the rest compiles fast instead.
if(SANITIZE)
  list(APPEND COMMON_FLAGS -fsanitize=${SANITIZE} -fno-sanitize=vptr,function -fno-sanitize-recover=all
    -fno-omit-frame-pointer -gline-tables-only -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${SANITIZE})
  set(ENGINE_OPTIMIZATION -O1)
  set(PRODUCT_OPTIMIZATION -O0)
else()
  list(APPEND COMMON_FLAGS -DNDEBUG)
  set(ENGINE_OPTIMIZATION -O2)
  set(PRODUCT_OPTIMIZATION -O1)
endif()
# The "coverage" preset also records which lines ran, for llvm-cov; tools/coverage reads it.
if(COVERAGE)
  list(APPEND COMMON_FLAGS -fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate)
endif()
add_compile_options(${COMMON_FLAGS})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header holds its checkout's paths, so it is never cached itself. ccache hashes the ".sum" beside it
# in its place, which lets objects be shared between checkouts.
function(add_precompiled_header name header optimization)
  set(pch ${PROJECT_BINARY_DIR}/${name}.pch)
  set(compile ${CMAKE_CXX_COMPILER} ${COMMON_FLAGS} ${optimization} -I${PROJECT_BINARY_DIR}/include/engine
    -x c++-header ${PROJECT_BINARY_DIR}/include/engine/${header})
  add_custom_command(OUTPUT ${pch} DEPFILE ${pch}.d COMMENT "Precompiling ${header}" VERBATIM
    COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${pch}.d -o ${pch}
    COMMAND ${compile} -E -P -dD | sha256sum > ${pch}.sum)
  add_custom_target(${name}_pch DEPENDS ${pch})
  set_target_properties(${name}_pch PROPERTIES OPTIMIZATION ${optimization})
endfunction()

function(use_precompiled_header target name)
  get_target_property(optimization ${name}_pch OPTIMIZATION)
  target_compile_options(${target} PRIVATE ${optimization} "SHELL:-include-pch ${PROJECT_BINARY_DIR}/${name}.pch")
  add_dependencies(${target} ${name}_pch)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
endfunction()

add_precompiled_header(standard engine/base/Standard.h ${ENGINE_OPTIMIZATION})
add_precompiled_header(product engine/Engine.h ${PRODUCT_OPTIMIZATION})
add_precompiled_header(test engine/testing/Testing.h ${PRODUCT_OPTIMIZATION})
