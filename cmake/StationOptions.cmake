# Warnings and sanitizers shared by every target of the project.
option(STATION_WERROR "Treat compiler warnings as errors" ON)
add_library(station_warnings INTERFACE)
target_compile_options(station_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wformat=2 -Wundef -Wimplicit-fallthrough
  $<$<BOOL:${STATION_WERROR}>:-Werror>)

if(STATION_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
