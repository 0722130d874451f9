# How the build is listed, everywhere: each CMakeLists.txt names its source files one by one
# (paths relative to its folder) and names the folders below it that take part with
# station_add_subdirectories; no source file and no folder is found by a glob (the public
# headers are: a library's include/*.h are installed and swept). A folder that takes part
# only under a condition (a back-end, the benchmarks, the fuzz targets) is listed inside
# that condition.

# add_subdirectory for each listed folder; a listed folder without a CMakeLists.txt is an error.
function(station_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} is listed in "
                          "${CMAKE_CURRENT_LIST_FILE} but holds no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# A shared library with a public C interface in include/, registered in the installed package.
#   station_add_shared_library(NAME SOURCES ... [LINKS ...] [PRIVATE_LINKS ...]
#                              [IMPLEMENTS interface ...] [DESCRIPTION text])
# DESCRIPTION is the one line of its pkg-config file (see StationPackage.cmake). IMPLEMENTS
# names interfaces made with station_add_interface whose functions the library defines: their
# headers count as the library's own public headers.
function(station_add_shared_library name)
  cmake_parse_arguments(ARG "" "DESCRIPTION" "SOURCES;LINKS;PRIVATE_LINKS;IMPLEMENTS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC station_export ${ARG_IMPLEMENTS} ${ARG_LINKS}
                                PRIVATE station_warnings ${ARG_PRIVATE_LINKS})
  station_package_library(${name} DESCRIPTION "${ARG_DESCRIPTION}" REQUIRES ${ARG_LINKS})
  set(header_dirs ${CMAKE_CURRENT_SOURCE_DIR}/include)
  foreach(interface IN LISTS ARG_IMPLEMENTS)
    get_target_property(interface_dir ${interface} STATION_PUBLIC_HEADERS)
    list(APPEND header_dirs ${interface_dir})
  endforeach()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    # The hostile sweep calls every function that these headers export.
    set_property(GLOBAL APPEND PROPERTY STATION_SHARED_LIBRARIES ${name})
    set_property(TARGET ${name} PROPERTY STATION_PUBLIC_HEADERS ${header_dirs})
  endif()
  station_add_exports_check(${name} ${header_dirs})
endfunction()

# A header-only C interface in include/ that a shared library implements (IMPLEMENTS above);
# its headers are installed with the package.
#   station_add_interface(NAME)
function(station_add_interface name)
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} INTERFACE station_export)
  set_property(TARGET ${name} PROPERTY STATION_PUBLIC_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/include)
  station_package_interface(${name})
endfunction()

# The test <NAME>.exports_only_public_names: the shared library exports no name that the
# headers in the given folders do not declare.
#   station_add_exports_check(NAME HEADER_DIR...)
function(station_add_exports_check name)
  if(STATION_BUILD_TESTS)
    list(JOIN ARGN "|" header_dirs)
    add_test(NAME ${name}.exports_only_public_names
             COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${name}> "-DHEADERS=${header_dirs}"
                     -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
  endif()
endfunction()

# A GoogleTest binary registered with CTest: each of its cases as a test of its own, or, with
# STATION_TEST_EACH_CASE off, the binary as one test that runs all its cases.
#   station_add_gtest(NAME SOURCES ... LINKS ...)
# With the tests switched off the target still exists, so that its folder can set it up, but
# it is not built and not registered.
function(station_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE station_warnings GTest::gtest GTest::gmock GTest::gtest_main
                                        ${ARG_LINKS})
  # Line tables are all a failing test needs from the debugger; full debug information of the
  # test code costs about a third of its compile time.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
  # Every test file includes GoogleTest: a binary of many files compiles its headers once.
  list(LENGTH ARG_SOURCES source_count)
  if(source_count GREATER_EQUAL 8)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  if(STATION_BUILD_TESTS AND STATION_TEST_EACH_CASE)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         DISCOVERY_TIMEOUT 60)
  elseif(STATION_BUILD_TESTS)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  else()
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# Compiles a C file that includes public headers, so the headers stay usable from C.
#   station_add_c_header_check(NAME SOURCE LINKS ...)
function(station_add_c_header_check name source)
  add_library(${name} OBJECT ${source})
  set_source_files_properties(${source} PROPERTIES LANGUAGE C)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
