# Helpers that every deliverable, test and benchmark is declared with.

set(LUMEO_DEFAULT_TEST_TIMEOUT 120)
set(LUMEO_GLOBAL_HEADER_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/library_global.h.in")

# Adds <dir> itself when it has a CMakeLists.txt, else each child folder that has one,
# in name order. Targets resolve at generate time, so the order does not matter.
function(lumeo_add_subdirectories dir)
  set(abs "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  if(EXISTS "${abs}/CMakeLists.txt")
    add_subdirectory("${dir}")
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${abs}" "${abs}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${abs}/${child}" AND EXISTS "${abs}/${child}/CMakeLists.txt")
      add_subdirectory("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# Adds each child folder of the current folder that has a CMakeLists.txt, in name order.
function(lumeo_add_child_directories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

function(_lumeo_common_target_setup target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

function(_lumeo_relative_rpath out from_dir)
  file(RELATIVE_PATH rel "${from_dir}" "${LUMEO_LIB_DIR}")
  if(rel STREQUAL "")
    set(${out} "$ORIGIN" PARENT_SCOPE)
  else()
    set(${out} "$ORIGIN/${rel}" PARENT_SCOPE)
  endif()
endfunction()

# lumeo_add_library(<name> [STATIC|OBJECT] [NO_WARNINGS]
#                   SOURCES ... [PUBLIC_LINK ...] [PRIVATE_LINK ...]
#                   [PUBLIC_INCLUDE_DIRS ...] [PRIVATE_INCLUDE_DIRS ...])
# A shared library by default: hidden visibility, an export macro <NAME>_EXPORT in a
# generated <name>_global.h, output into the program tree's library folder and an
# $ORIGIN-relative RPATH. The library's folder is its public include folder.
function(lumeo_add_library name)
  cmake_parse_arguments(ARG "STATIC;OBJECT;NO_WARNINGS"
    "" "SOURCES;PUBLIC_LINK;PRIVATE_LINK;PUBLIC_INCLUDE_DIRS;PRIVATE_INCLUDE_DIRS" ${ARGN})
  if(ARG_STATIC)
    add_library(${name} STATIC ${ARG_SOURCES})
  elseif(ARG_OBJECT)
    add_library(${name} OBJECT ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY "${LUMEO_LIB_DIR}"
      BUILD_WITH_INSTALL_RPATH ON
      INSTALL_RPATH "$ORIGIN")
  endif()
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  _lumeo_common_target_setup(${name})

  string(TOUPPER "${name}" upper)
  string(MAKE_C_IDENTIFIER "${upper}" LUMEO_LIBRARY_MACRO)
  set(global_dir "${CMAKE_CURRENT_BINARY_DIR}/lumeo_global")
  configure_file("${LUMEO_GLOBAL_HEADER_TEMPLATE}" "${global_dir}/${name}_global.h" @ONLY)
  target_compile_definitions(${name} PRIVATE ${LUMEO_LIBRARY_MACRO}_LIBRARY)
  target_include_directories(${name} PUBLIC
    "${CMAKE_CURRENT_SOURCE_DIR}" "${global_dir}" ${ARG_PUBLIC_INCLUDE_DIRS})
  if(ARG_PRIVATE_INCLUDE_DIRS)
    target_include_directories(${name} PRIVATE ${ARG_PRIVATE_INCLUDE_DIRS})
  endif()
  if(ARG_NO_WARNINGS)
    set_target_properties(${name} PROPERTIES LUMEO_GENERATED_CODE ON)
  else()
    target_compile_options(${name} PRIVATE ${LUMEO_WARNING_FLAGS})
  endif()
  if(ARG_PUBLIC_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINK})
  endif()
  if(ARG_PRIVATE_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINK})
  endif()
endfunction()

# lumeo_add_program(<name> DESTINATION <dir> SOURCES ... [LINK ...] [OUTPUT_NAME n])
# An executable placed at <dir> of the program tree, finding the shared libraries
# through an RPATH relative to its own folder.
function(lumeo_add_program name)
  cmake_parse_arguments(ARG "" "DESTINATION;OUTPUT_NAME" "SOURCES;LINK" ${ARGN})
  if(NOT ARG_DESTINATION)
    message(FATAL_ERROR "lumeo_add_program(${name}): DESTINATION is required")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  _lumeo_relative_rpath(rpath "${ARG_DESTINATION}")
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ARG_DESTINATION}"
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${rpath}")
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME "${ARG_OUTPUT_NAME}")
  endif()
  _lumeo_common_target_setup(${name})
  target_compile_options(${name} PRIVATE ${LUMEO_WARNING_FLAGS})
  if(ARG_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
  endif()
endfunction()

# lumeo_add_plugin(<name> SOURCES ... [LINK ...]): a shared library loaded at run time
# from the program tree's plug-in folder.
function(lumeo_add_plugin name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  lumeo_add_library(${name} SOURCES ${ARG_SOURCES} PRIVATE_LINK ${ARG_LINK})
  _lumeo_relative_rpath(rpath "${LUMEO_PLUGIN_DIR}")
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${LUMEO_PLUGIN_DIR}"
    INSTALL_RPATH "${rpath}")
endfunction()

# lumeo_add_test(<name> SOURCES ... [LINK ...] [LABELS ...] [TIMEOUT s]
#                [RESOURCE_LOCK ...] [ENVIRONMENT ...] [COST n] [GUI] [OWN_MAIN])
# A GoogleTest executable whose tests CTest discovers one by one. The default main
# creates a QCoreApplication (a QApplication with GUI); OWN_MAIN supplies its own.
# Tests run headless. Under the ThreadSanitizer build only tests labelled `threads`
# are built and registered. COST makes CTest start the tests early when it has no times of
# an earlier run (a fresh clone): long tests that share a lock then run beside the rest
# instead of one after another at the end.
function(lumeo_add_test name)
  cmake_parse_arguments(ARG "GUI;OWN_MAIN" "TIMEOUT;COST"
    "SOURCES;LINK;LABELS;RESOURCE_LOCK;ENVIRONMENT" ${ARGN})
  # The ThreadSanitizer build runs only threaded tests: the others are still declared
  # (so calls on their targets after this one work) but neither built nor registered.
  set(declared_only OFF)
  if(LUMEO_SANITIZE STREQUAL "thread" AND NOT "threads" IN_LIST ARG_LABELS)
    set(declared_only ON)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${LUMEO_DEFAULT_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(declared_only)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  _lumeo_common_target_setup(${name})
  target_compile_options(${name} PRIVATE ${LUMEO_WARNING_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock Qt5::Core Qt5::Test
    lumeo_shippedfonts)
  if(ARG_OWN_MAIN)
    # Mains that run the program again on an X display of their own (tests/support/ownxvfb).
    target_link_libraries(${name} PRIVATE ownxvfb)
  else()
    if(ARG_GUI)
      target_link_libraries(${name} PRIVATE lumeo_test_main_gui)
    else()
      target_link_libraries(${name} PRIVATE lumeo_test_main)
    endif()
  endif()

  if(declared_only)
    return()
  endif()

  set(props TIMEOUT ${ARG_TIMEOUT})
  set(env "QT_QPA_PLATFORM=offscreen" ${ARG_ENVIRONMENT})
  list(JOIN env "\\;" env_joined)
  list(APPEND props ENVIRONMENT "${env_joined}")
  if(ARG_LABELS)
    list(JOIN ARG_LABELS "\\;" labels_joined)
    list(APPEND props LABELS "${labels_joined}")
  endif()
  if(ARG_RESOURCE_LOCK)
    list(JOIN ARG_RESOURCE_LOCK "\\;" locks_joined)
    list(APPEND props RESOURCE_LOCK "${locks_joined}")
  endif()
  if(ARG_COST)
    list(APPEND props COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
  set_property(GLOBAL APPEND PROPERTY LUMEO_TEST_TARGETS ${name})
endfunction()

# lumeo_add_benchmark(<name> SOURCES ... [LINK ...]): a Google Benchmark program under
# bench/, run by hand and never by CTest. Not built by the sanitizer builds.
function(lumeo_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  if(NOT LUMEO_SANITIZE STREQUAL "")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  _lumeo_common_target_setup(${name})
  target_compile_options(${name} PRIVATE ${LUMEO_WARNING_FLAGS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  target_link_libraries(${name} PRIVATE ${ARG_LINK} benchmark::benchmark)
endfunction()

# lumeo_add_fuzz_target(<name> SOURCES ... [LINK ...]): a libFuzzer target built only
# by the fuzz build, as <build>/fuzz/<name>. Its seed corpus is the folder `seeds/`
# beside the calling CMakeLists.txt (tests/fuzz/<name>/seeds), which `./test.sh --fuzz`
# runs it from. The sources define LLVMFuzzerTestOneInput; LINK names only the
# decoder's own libraries.
function(lumeo_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  if(NOT LUMEO_SANITIZE STREQUAL "fuzz")
    return()
  endif()
  if(NOT IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/seeds")
    message(FATAL_ERROR "lumeo_add_fuzz_target(${name}): no seeds/ folder in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  _lumeo_common_target_setup(${name})
  target_compile_options(${name} PRIVATE ${LUMEO_WARNING_FLAGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  _lumeo_relative_rpath(rpath "${CMAKE_BINARY_DIR}/fuzz")
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz"
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${rpath}")
  if(ARG_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
  endif()
  file(RELATIVE_PATH seeds "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds")
  set_property(GLOBAL APPEND PROPERTY LUMEO_FUZZ_TARGETS ${name})
  set_property(GLOBAL APPEND PROPERTY LUMEO_FUZZ_LIST "${name} ${seeds}")
endfunction()

# Extra targets a test needs built (a program it starts, a tool it runs).
function(lumeo_test_depends name)
  if(TARGET ${name})
    add_dependencies(${name} ${ARGN})
  endif()
endfunction()

# `lumeo_tests` builds every declared test executable and what they need, and nothing
# else: the ThreadSanitizer mode builds only this target.
function(lumeo_finish_test_targets)
  get_property(tests GLOBAL PROPERTY LUMEO_TEST_TARGETS)
  add_custom_target(lumeo_tests)
  if(tests)
    add_dependencies(lumeo_tests ${tests})
  endif()

  # `lumeo_fuzz` builds every fuzz target; fuzz/targets.txt lists "<target> <seed folder>"
  # per line for the runner.
  get_property(fuzzers GLOBAL PROPERTY LUMEO_FUZZ_TARGETS)
  get_property(fuzz_list GLOBAL PROPERTY LUMEO_FUZZ_LIST)
  add_custom_target(lumeo_fuzz)
  if(fuzzers)
    add_dependencies(lumeo_fuzz ${fuzzers})
  endif()
  list(JOIN fuzz_list "\n" fuzz_lines)
  file(WRITE "${CMAKE_BINARY_DIR}/fuzz/targets.txt" "${fuzz_lines}\n")
endfunction()

# Every target that compiles the project's own code builds with the warning flags in force,
# also those declared with a bare add_executable/add_library: a file built without them, or
# with flags that take them back (-w, -Wno-error) or switch one off (-Wno-<warning>), would
# pass every build while it warns.
# What a file is really compiled with is known only once the build is generated, so
# scripts/warningcheck.py reads it from the compile commands: the scripts' builds run it
# before they compile, and so does the test BuildWarnings.EveryOwnFileBuildsWithTheProjectWarnings.
# Only generated code (NO_WARNINGS) is left out; this writes what the check needs.
function(_lumeo_generated_code_targets dir out)
  set(found)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(generated ${t} LUMEO_GENERATED_CODE)
    if(generated)
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _lumeo_generated_code_targets("${sub}" sub_found)
    list(APPEND found ${sub_found})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(lumeo_check_warning_flags)
  _lumeo_generated_code_targets("${CMAKE_SOURCE_DIR}" exempt)
  set(json "[]")
  foreach(t IN LISTS exempt)
    string(JSON length LENGTH "${json}")
    string(JSON json SET "${json}" ${length} "\"${t}\"")
  endforeach()
  set(flags "[]")
  foreach(f IN LISTS LUMEO_WARNING_FLAGS)
    string(JSON length LENGTH "${flags}")
    string(JSON flags SET "${flags}" ${length} "\"${f}\"")
  endforeach()
  set(off "[]")
  foreach(f IN LISTS LUMEO_WARNINGS_OFF)
    string(JSON length LENGTH "${off}")
    string(JSON off SET "${off}" ${length} "\"${f}\"")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/lumeo_warnings.json"
    "{\"flags\": ${flags}, \"exempt_targets\": ${json}, \"switched_off\": ${off}}\n")
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME BuildWarnings.EveryOwnFileBuildsWithTheProjectWarnings
    COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/scripts/warningcheck.py" "${CMAKE_BINARY_DIR}")
endfunction()
