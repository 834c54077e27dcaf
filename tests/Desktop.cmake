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

    # Only a Linux program can run the X servers, so the Linux build's tests drive this build's programs.
    add_test(NAME desktop COMMAND ${PROJECT_SOURCE_DIR}/build/release/tests/desktop_tests --gtest_brief=1)
    set_tests_properties(desktop PROPERTIES ENVIRONMENT NORUK_WINDOWS_BUILD=${PROJECT_BINARY_DIR})
else()
    noruk_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
    add_executable(desktop_tests ${sources})
    target_link_libraries(desktop_tests PRIVATE support_nested_desktop GTest::gtest_main)
    add_dependencies(desktop_tests probe neighbour)
    add_test(NAME desktop COMMAND desktop_tests --gtest_brief=1)
endif()
set_tests_properties(desktop PROPERTIES TIMEOUT 1800)
