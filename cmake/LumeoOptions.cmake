# Build modes: a plain build, one with AddressSanitizer and UndefinedBehaviorSanitizer,
# and one with ThreadSanitizer that builds only what the `threads` tests need.
set(LUMEO_SANITIZE "" CACHE STRING "Sanitizer build: empty, 'address' or 'thread'")
set_property(CACHE LUMEO_SANITIZE PROPERTY STRINGS "" address thread)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# Project code is held to these warnings; generated code opts out through
# lumeo_exempt_from_warnings().
set(LUMEO_WARNING_FLAGS -Wall -Wextra)

if(LUMEO_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
elseif(LUMEO_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT LUMEO_SANITIZE STREQUAL "")
  message(FATAL_ERROR "LUMEO_SANITIZE must be empty, 'address' or 'thread', not '${LUMEO_SANITIZE}'")
endif()
