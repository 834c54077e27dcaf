# The programs that the desktop tests start, built for the system under test, and the tests themselves.

add_executable(probe programs/Probe.cpp)
target_include_directories(probe PRIVATE .)
target_link_libraries(probe PRIVATE noruk_platform)
add_dependencies(probe resources)

add_executable(neighbour programs/Neighbour.cpp)
target_link_libraries(neighbour PRIVATE PkgConfig::Sdl)

noruk_desktop_program(probe)
noruk_desktop_program(neighbour)

if(WIN32)
    add_executable(agent programs/windows/Agent.cpp)
    noruk_desktop_program(agent)
else()
    noruk_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
    add_executable(desktop_tests ${sources})
    target_link_libraries(desktop_tests PRIVATE support_player support_server GTest::gtest_main)
    add_dependencies(desktop_tests probe neighbour noruk)

    # Needs what scripts/package makes, so `scripts/test package` runs it and CTest does not.
    add_executable(package_tests package/PackageTests.cpp)
    target_link_libraries(package_tests PRIVATE support_player support_server support_loopback GTest::gtest_main)
endif()

# The tests mostly wait, each on a desktop of its own, so three groups of them run side by side.
function(noruk_desktop_test name filter)
    if(WIN32)
        # Only a Linux program can run the X servers, so the Linux build's tests drive this build's programs.
        set(program ${PROJECT_SOURCE_DIR}/build/release/tests/desktop_tests)
        set(environment NORUK_WINDOWS_BUILD=${PROJECT_BINARY_DIR})
    else()
        set(program desktop_tests)
    endif()
    add_test(NAME ${name} COMMAND ${program} --gtest_brief=1 --gtest_filter=${filter})
    set_tests_properties(${name} PROPERTIES TIMEOUT 1800 ENVIRONMENT "${environment}")
endfunction()

noruk_desktop_test(desktop -RealGame.*:RealServer.*)
noruk_desktop_test(desktop_game RealGame.*)
noruk_desktop_test(desktop_online RealServer.*)
