# Build modes: a plain build, one with AddressSanitizer and UndefinedBehaviorSanitizer,
# one with ThreadSanitizer that builds only what the `threads` tests need, and the
# fuzz build (clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer)
# that builds only the fuzz targets and the libraries they link.
set(LUMEO_SANITIZE "" CACHE STRING "Sanitizer build: empty, 'address', 'thread' or 'fuzz'")
set_property(CACHE LUMEO_SANITIZE PROPERTY STRINGS "" address thread fuzz)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# A library's calls of its own exported functions bind inside it at link time: the
# loader then looks up far fewer symbols when the program and its plug-ins load.
# Executables are position-independent, so function addresses still compare equal.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,-Bsymbolic-functions")

# Project code is held to these warnings; generated code opts out (NO_WARNINGS of
# lumeo_add_library) and outside headers come in as system headers. With LUMEO_WERROR a
# warning fails the build: scripts/common.sh turns it on for the scripts' builds.
option(LUMEO_WERROR "Treat warnings in the project's own code as errors" OFF)
set(LUMEO_WARNING_FLAGS -Wall -Wextra)
if(LUMEO_WERROR)
  list(APPEND LUMEO_WARNING_FLAGS -Werror)
endif()

if(LUMEO_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(LUMEO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  # GCC warns (-Wtsan) wherever Boost.Asio's handlers, inlined, use std::atomic_thread_fence,
  # which ThreadSanitizer does not model: outside code, and no warning of the other builds.
  # Named, so that the warning check lets exactly these pass on the project's files too.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(LUMEO_WARNINGS_OFF -Wno-tsan)
    add_compile_options(${LUMEO_WARNINGS_OFF})
  endif()
  add_link_options(-fsanitize=thread)
elseif(LUMEO_SANITIZE STREQUAL "fuzz")
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz build needs clang (configure with CC=clang CXX=clang++)")
  endif()
  # Everything is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(NOT LUMEO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "LUMEO_SANITIZE must be empty, 'address', 'thread' or 'fuzz', not '${LUMEO_SANITIZE}'")
endif()

# The instrumented builds are compiled far more often than they are profiled: -O1 halves
# their compile time, and line tables (-g1) keep file and line in every report.
if(NOT LUMEO_SANITIZE STREQUAL "")
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()
