# The system's libraries. packages.txt names the Debian packages that bring them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl freetype2 openal vorbisfile imgui stb libcurl sqlite3 libcrypto libpcre2-16
    icu-uc)
pkg_check_modules(TOML REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(SYNTH REQUIRED IMPORTED_TARGET fluidsynth vorbisenc vorbis ogg)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
