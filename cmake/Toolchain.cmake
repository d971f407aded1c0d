# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE})
endif()

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -Wno-deprecated-declarations # libstdc++ 12 trips it from inside std::stable_sort.
  -ffp-contract=off # The same seed gives the same game on every processor.
  "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT FMT_SHARED TOLVA_VERSION="${PROJECT_VERSION}")
add_link_options(-fuse-ld=lld-19 LINKER:--as-needed)
include_directories(${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})

# The standard and third-party headers that nearly every file needs are parsed once for each set of flags.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
foreach(flavour plain optimised)
  add_library(pch_${flavour} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(pch_${flavour} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
endforeach()
target_compile_options(pch_optimised PRIVATE $<$<CONFIG:Debug>:-O1>)

function(tolva_target_defaults name)
  target_link_libraries(${name} PUBLIC PkgConfig::Common)
  target_precompile_headers(${name} REUSE_FROM pch_plain)
endfunction()

# For code whose speed decides how long a debug build's tests and content take.
function(tolva_always_optimise name)
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM pch_optimised)
  add_dependencies(${name} pch_optimised)
endfunction()
