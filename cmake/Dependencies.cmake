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

if(WIN32)
    # The libraries are static, which their headers have to be told.
    target_compile_definitions(PkgConfig::Curl INTERFACE CURL_STATICLIB)
    target_compile_definitions(PkgConfig::Sodium INTERFACE SODIUM_STATIC)
    target_compile_definitions(PkgConfig::Utf8proc INTERFACE UTF8PROC_STATIC)

    # SDL's own flags would take over main() and make every test a program without a console.
    set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS -DSDL_MAIN_HANDLED INTERFACE_LINK_OPTIONS "")

    # Where the compiler's runtime comes in the link is left to the compiler.
    foreach(package Sdl Curl)
        set(libraries ${${package}_LIBRARIES})
        list(FILTER libraries EXCLUDE REGEX "SDL2main|mingw|gcc|pthread")
        set_target_properties(PkgConfig::${package} PROPERTIES
            INTERFACE_LINK_DIRECTORIES "${${package}_LIBRARY_DIRS}" INTERFACE_LINK_LIBRARIES "${libraries}")
    endforeach()
else()
    find_package(Boost 1.81 REQUIRED)
    pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xi xrandr)
endif()
