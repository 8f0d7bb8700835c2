# Every outside library comes from Debian's packages (scripts/deps.sh installs them).
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Xml Concurrent Svg Test)
find_package(Boost 1.74 REQUIRED COMPONENTS system serialization)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(QuaZip-Qt5 1.4 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(THRIFT REQUIRED IMPORTED_TARGET thrift>=0.17)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
pkg_check_modules(LIBFTDI REQUIRED IMPORTED_TARGET libftdi1)
find_program(THRIFT_EXECUTABLE thrift REQUIRED)

# libsingleapplication-dev ships a static library built for QCoreApplication and no
# CMake config.
find_library(SINGLEAPP_LIB SingleApplication REQUIRED)
find_path(SINGLEAPP_INCLUDE_DIR singleapplication/singleapplication.h REQUIRED)
if(NOT TARGET SingleApplication::SingleApplication)
  add_library(SingleApplication::SingleApplication STATIC IMPORTED)
  set_target_properties(SingleApplication::SingleApplication PROPERTIES
    IMPORTED_LOCATION "${SINGLEAPP_LIB}"
    INTERFACE_INCLUDE_DIRECTORIES "${SINGLEAPP_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "Qt5::Core;Qt5::Network")
endif()

include(GoogleTest)
