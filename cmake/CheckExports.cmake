# Fails when a shared library exports a name that its public headers do not declare.
#   cmake -DLIBRARY=<path> "-DHEADERS=<dir|dir...>" -P CheckExports.cmake
execute_process(COMMAND nm -D --defined-only --extern-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()

set(header_text "")
string(REPLACE "|" ";" header_dirs "${HEADERS}")
foreach(dir IN LISTS header_dirs)
  file(GLOB_RECURSE headers ${dir}/*.h)
  foreach(h IN LISTS headers)
    file(READ ${h} text)
    string(APPEND header_text "\n${text}")
  endforeach()
endforeach()

string(REPLACE "\n" ";" lines "${symbols}")
set(stray "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([A-Za-z_][A-Za-z0-9_]*)(@.*)?$")
    set(name ${CMAKE_MATCH_1})
    if(name MATCHES "^_(init|fini|edata|end|_bss_start)$" OR name MATCHES "^__bss_start$")
      continue()
    endif()
    # Instances of standard-library templates, and the type information of standard-library
    # classes, keep the library's own default visibility under some compilers; they are not
    # part of our interface.
    if(name MATCHES "^_Z(Z?N|NK|T[ISV])?S[tabiod]" OR name MATCHES "^_ZN9__gnu_cxx")
      continue()
    endif()
    if(NOT header_text MATCHES "[^A-Za-z0-9_]${name}[^A-Za-z0-9_]")
      list(APPEND stray ${name})
    endif()
  endif()
endforeach()

if(stray)
  list(LENGTH stray count)
  list(SUBLIST stray 0 20 shown)
  message(FATAL_ERROR "${LIBRARY} exports ${count} names that no public header declares: ${shown}")
endif()
