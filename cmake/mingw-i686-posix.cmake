# The 32-bit Windows cross build with MinGW-w64's POSIX threads, whose C++ library has
# std::mutex: for the engine's tests as a Windows program (cmake/engine-tests-windows.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)
set(CMAKE_C_COMPILER   i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
