# The installed package of the station's libraries, as the station's other programs use them.
#
#   find_package(PhoneTestStation)   gives the targets PhoneTestStation::<library>
#   pkg-config <library>             one .pc file per library
#
# Registering a library is one line. A library made with station_add_shared_library() is
# registered by it (give it DESCRIPTION "..." for its pkg-config file); a shared library made
# otherwise registers itself with
#   station_package_library(<target> DESCRIPTION "<what it is>" [REQUIRES <public station libraries>])
# That gives it VERSION/SOVERSION, installs it into the package's export set with its public
# C headers (the *.h files of its include/ folder; C++ test helpers stay in the tree) and
# writes its pkg-config file. station_install_package(), called once at the end of the top
# CMakeLists.txt, installs the package files.
#
# Layout below the prefix: libraries in ${CMAKE_INSTALL_LIBDIR}, headers in
# ${CMAKE_INSTALL_INCLUDEDIR}, the CMake package in ${CMAKE_INSTALL_LIBDIR}/cmake/PhoneTestStation
# and the pkg-config files in ${CMAKE_INSTALL_LIBDIR}/pkgconfig. Both kinds of package file
# find the prefix relative to themselves, so an installed tree may be moved.

include(CMakePackageConfigHelpers)

set(STATION_PACKAGE PhoneTestStation)
set(STATION_PACKAGE_EXPORT ${STATION_PACKAGE}Targets)
set(STATION_PACKAGE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/${STATION_PACKAGE})
set(STATION_PACKAGE_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

function(station_package_library name)
  cmake_parse_arguments(ARG "" "DESCRIPTION" "REQUIRES" ${ARGN})
  if(NOT ARG_DESCRIPTION)
    set(ARG_DESCRIPTION "Phone test station library ${name}")
  endif()
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    STATION_PACKAGED ON)
  install(TARGETS ${name} EXPORT ${STATION_PACKAGE_EXPORT}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
                  NAMELINK_COMPONENT Development
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  file(GLOB public_headers ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h)
  if(public_headers)
    install(FILES ${public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
  endif()

  # Requires: the registered libraries among its public links (the header-only export
  # macros need no file of their own).
  set(requires "")
  foreach(dep IN LISTS ARG_REQUIRES)
    if(TARGET ${dep})
      get_target_property(packaged ${dep} STATION_PACKAGED)
      if(packaged)
        list(APPEND requires ${dep})
      endif()
    endif()
  endforeach()
  list(JOIN requires ", " requires)
  file(RELATIVE_PATH to_prefix /prefix/${STATION_PACKAGE_PKGCONFIG_DIR} /prefix)
  string(REGEX REPLACE "/$" "" to_prefix "${to_prefix}")
  set(pc ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc)
  file(WRITE ${pc}
    "prefix=\${pcfiledir}/${to_prefix}\n"
    "libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}\n"
    "includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}\n\n"
    "Name: ${name}\n"
    "Description: ${ARG_DESCRIPTION}\n"
    "Version: ${PROJECT_VERSION}\n"
    "Requires: ${requires}\n"
    "Libs: -L\${libdir} -l${name}\n"
    "Cflags: -I\${includedir}\n")
  install(FILES ${pc} DESTINATION ${STATION_PACKAGE_PKGCONFIG_DIR} COMPONENT Development)
endfunction()

# Installs a header-only interface (station_add_interface) into the package: its target, which
# the libraries that implement it link publicly, and its public C headers.
function(station_package_interface name)
  install(TARGETS ${name} EXPORT ${STATION_PACKAGE_EXPORT})
  file(GLOB public_headers ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h)
  install(FILES ${public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
endfunction()

function(station_install_package)
  install(TARGETS station_export EXPORT ${STATION_PACKAGE_EXPORT})
  install(EXPORT ${STATION_PACKAGE_EXPORT} NAMESPACE ${STATION_PACKAGE}::
          DESTINATION ${STATION_PACKAGE_CMAKE_DIR} COMPONENT Development)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/${STATION_PACKAGE}Config.cmake.in
    ${CMAKE_BINARY_DIR}/${STATION_PACKAGE}Config.cmake
    INSTALL_DESTINATION ${STATION_PACKAGE_CMAKE_DIR})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/${STATION_PACKAGE}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/${STATION_PACKAGE}Config.cmake
                ${CMAKE_BINARY_DIR}/${STATION_PACKAGE}ConfigVersion.cmake
          DESTINATION ${STATION_PACKAGE_CMAKE_DIR} COMPONENT Development)
endfunction()
