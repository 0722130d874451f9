# Warnings and sanitizers shared by every target of the project.
option(STATION_WERROR "Treat compiler warnings as errors" ON)
add_library(station_warnings INTERFACE)
target_compile_options(station_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wformat=2 -Wundef -Wimplicit-fallthrough
  $<$<BOOL:${STATION_WERROR}>:-Werror>
  # g++ 12 reports std::string copies inlined at -O3 as overlapping memcpy calls (a false
  # positive inside the standard library).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(STATION_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# lld links the large test binaries in about half the time of the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld STATION_HAVE_LLD)
if(STATION_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
