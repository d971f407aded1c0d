# Everything comes from Debian packages; scripts/packages.txt lists them.

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt pugixml zlib libcrypto)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libzstd sqlite3 libcurl libutf8proc gumbo
  libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(Packer REQUIRED IMPORTED_TARGET librsvg-2.0)

# These flags would rule out the shared precompiled header, and C++ on glibc needs none of them.
foreach(group Platform Server Packer)
  get_target_property(options PkgConfig::${group} INTERFACE_COMPILE_OPTIONS)
  if(options)
    list(FILTER options EXCLUDE REGEX "^-pthread$|_SOURCE")
    set_target_properties(PkgConfig::${group} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
  endif()
endforeach()
