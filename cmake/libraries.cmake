find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(BaseLibraries REQUIRED IMPORTED_TARGET GLOBAL libcrypto zlib libisal)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET GLOBAL
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libcurl lua5.4-c++ libdeflate libjpeg)
