# Everything comes from Debian packages; scripts/packages.txt lists them.

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt pugixml zlib libcrypto)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 sqlite3 libcurl libutf8proc gumbo
  libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(Server REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(Packer REQUIRED IMPORTED_TARGET librsvg-2.0)

# -pthread changes the language options, which would rule out the shared precompiled header; glibc needs none.
foreach(group Platform Server Packer)
  get_target_property(options PkgConfig::${group} INTERFACE_COMPILE_OPTIONS)
  if(options)
    list(REMOVE_ITEM options -pthread)
    set_target_properties(PkgConfig::${group} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
  endif()
endforeach()
