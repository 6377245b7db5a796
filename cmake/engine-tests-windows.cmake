# The engine's tests as a Windows program, run under Wine on both kinds of lanes that the
# 32-bit build carries (scripts/test-lanes.sh), with GoogleTest built from Debian's sources
# (package googletest). GoogleTest takes std::mutex, which MinGW has with its POSIX
# threads only, so the tests have a tree of their own, made with that compiler:
#   cmake -S . -B build/win32-tests -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686-posix.cmake \
#       -DNUMPL_ENGINE_TESTS=ON
option(NUMPL_ENGINE_TESTS "Build the engine's tests as a Windows program" OFF)
set(NUMPL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the Windows tests")
if(NUMPL_ENGINE_TESTS)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${NUMPL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    file(GLOB NUMPL_ENGINE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/engine/*_test.cpp)
    add_executable(engine_tests ${NUMPL_ENGINE_TESTS})
    # The value of the lanes on its own is tested in the SSE2 kind here; the native tests
    # take each kind in a tree of its own.
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/engine/lanes_test.cpp PROPERTIES
        COMPILE_DEFINITIONS NUMPL_THIS_LANES_SSE2=1)
    target_link_libraries(engine_tests PRIVATE numpl_engine gtest gtest_main)
    target_link_options(engine_tests PRIVATE -static)
    target_compile_definitions(engine_tests PRIVATE NUMPL_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
        NUMPL_PUZZLE_BOOK="${CMAKE_SOURCE_DIR}/puzzles")
    set_target_properties(engine_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()
