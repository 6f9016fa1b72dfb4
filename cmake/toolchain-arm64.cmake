# Cross-builds for 64-bit ARM (Debian's arm64) on an amd64 Debian with
# Debian's own parts: the aarch64-linux-gnu compilers of
# crossbuild-essential-arm64 and the arm64 libraries installed beside the
# native ones (multiarch, `dpkg --add-architecture arm64`). Qt's code
# generators (moc, rcc, lrelease, ...) are the host's. Test programs run
# under qemu-user, named here, so ctest runs them as it runs native ones.
# scripts/package.sh arm64 installs all of it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch: the arm64 libraries and CMake packages live in the host's own
# tree, under /usr/lib/aarch64-linux-gnu; the architecture above picks them.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's host tools come from the native Qt (qt6-base-dev, qt6-tools-dev).
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the host's Qt tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt's CMake packages")

# The loader and libraries are the multiarch ones under /.
find_program(COPPERWHISTLER_QEMU NAMES qemu-aarch64 qemu-aarch64-static)
if(COPPERWHISTLER_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COPPERWHISTLER_QEMU} -L /)
endif()

set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
