# Installs the build tree into a fresh prefix and builds a small C program against it, once
# with find_package(PhoneTestStation) and once with pkg-config, and runs both.
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder> -DSOURCE_DIR=<this folder>
#         -DC_COMPILER=<cc> [-DEXTRA_FLAGS=<flags>] -P InstallTest.cmake
# EXTRA_FLAGS are compile and link flags that the installed libraries need of a program
# (the sanitizer flags of a sanitizer build).

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# Only the public C headers are installed.
file(GLOB installed_headers RELATIVE ${prefix}/include ${prefix}/include/*)
foreach(header IN LISTS installed_headers)
  if(NOT header MATCHES "\\.h$")
    message(FATAL_ERROR "not a public C header in the installed include folder: ${header}")
  endif()
endforeach()
if(NOT EXISTS ${prefix}/include/halvar.h)
  message(FATAL_ERROR "halvar.h is not installed")
endif()

# With find_package.
separate_arguments(flags UNIX_COMMAND "${EXTRA_FLAGS}")
run("configure with find_package" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/cmake-build -G Ninja
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_C_FLAGS=${EXTRA_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${EXTRA_FLAGS}")
run("build with find_package" ${CMAKE_COMMAND} --build ${WORK_DIR}/cmake-build)
run("ping built with find_package" ${WORK_DIR}/cmake-build/ping)
message(STATUS "find_package: ${last_output}")

# With pkg-config, from the prefix's own .pc files.
find_program(PKG_CONFIG pkg-config REQUIRED)
file(GLOB pc_dirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "${pc_dirs}")
run("pkg-config" ${PKG_CONFIG} --cflags --libs Halvar platform_util)
string(STRIP "${last_output}" pkg_flags)
separate_arguments(pkg_flags UNIX_COMMAND "${pkg_flags}")
run("pkg-config libdir" ${PKG_CONFIG} --variable=libdir Halvar)
string(STRIP "${last_output}" libdir)
run("build with pkg-config" ${C_COMPILER} ${flags} ${SOURCE_DIR}/ping.c -o ${WORK_DIR}/ping-pc ${pkg_flags}
    -Wl,-rpath,${libdir})
run("ping built with pkg-config" ${WORK_DIR}/ping-pc)
message(STATUS "pkg-config: ${last_output}")
