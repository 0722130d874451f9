# Fails when a target's include path lacks a folder it must see or holds one it must not.
#   cmake "-DINCLUDE_DIRS=<dir|dir...>" -DREQUIRED=<dir> -DFORBIDDEN=<dir> -P CheckIncludeDirs.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" dirs "${INCLUDE_DIRS}")
list(TRANSFORM dirs REPLACE "/$" "")
if(NOT REQUIRED IN_LIST dirs)
  message(FATAL_ERROR "${REQUIRED} is not on the include path: ${dirs}")
endif()
if(FORBIDDEN IN_LIST dirs)
  message(FATAL_ERROR "${FORBIDDEN} is on the include path: ${dirs}")
endif()
