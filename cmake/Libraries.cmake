# The Debian packages that each layer stands on. scripts/packages lists them for apt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

pkg_check_modules(ENGINE_PACKAGES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 pugixml fmt libcurl libcrypto zlib libzip)
pkg_check_modules(SERVER_PACKAGES REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(BAKE_PACKAGES REQUIRED IMPORTED_TARGET librsvg-2.0 libpng cairo vorbisenc vorbis ogg)
find_library(TINYGLTF tinygltf REQUIRED)

set(ENGINE_LIBRARIES PkgConfig::ENGINE_PACKAGES ${TINYGLTF} Threads::Threads)
set(SERVER_LIBRARIES PkgConfig::SERVER_PACKAGES)
set(BAKE_LIBRARIES PkgConfig::BAKE_PACKAGES)

# Every target shares one precompiled header, and so must share the macros it was compiled with.
set_target_properties(PkgConfig::ENGINE_PACKAGES PROPERTIES INTERFACE_COMPILE_OPTIONS "")
add_compile_options(-pthread)
