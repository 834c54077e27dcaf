# Every third-party library, found once. scripts/setup installs them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLiteCpp REQUIRED)

pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Pixman REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Utf8proc REQUIRED IMPORTED_TARGET libutf8proc)

if(NOT WIN32)
    find_package(Boost 1.81 REQUIRED)
    pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xi)
endif()
