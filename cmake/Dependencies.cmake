# Libraries that the engine and the game need on every platform. They are found through their
# CMake packages and plain header searches, never pkg-config, so that a phone toolchain can build
# the library. On a phone, where Debian's copies do not exist, point the build at a source tree:
#   -DVX_TINYXML2_SOURCE_DIR=<tinyxml2 checkout>   compiled in as a static library
#   -DVX_LIBZIP_SOURCE_DIR=<libzip checkout>       built with its own CMake (zlib comes with the NDK)
#   -DVX_STB_INCLUDE_DIR=<folder with stb_image.h> its decoder is compiled in
set(VX_TINYXML2_SOURCE_DIR "" CACHE PATH "tinyxml2 sources to build in, where no tinyxml2 package exists")
set(VX_LIBZIP_SOURCE_DIR "" CACHE PATH "libzip sources to build in, where no libzip package exists")

if(VX_TINYXML2_SOURCE_DIR)
  add_library(vx_tinyxml2 STATIC ${VX_TINYXML2_SOURCE_DIR}/tinyxml2.cpp)
  target_include_directories(vx_tinyxml2 SYSTEM PUBLIC ${VX_TINYXML2_SOURCE_DIR})
  add_library(tinyxml2::tinyxml2 ALIAS vx_tinyxml2)
else()
  find_package(tinyxml2 CONFIG REQUIRED)
endif()

if(VX_LIBZIP_SOURCE_DIR)
  set(BUILD_SHARED_LIBS OFF)
  foreach(off BUILD_TOOLS BUILD_REGRESS BUILD_EXAMPLES BUILD_DOC ENABLE_OPENSSL ENABLE_GNUTLS ENABLE_MBEDTLS ENABLE_BZIP2 ENABLE_LZMA ENABLE_ZSTD)
    set(${off} OFF CACHE BOOL "" FORCE)
  endforeach()
  add_subdirectory(${VX_LIBZIP_SOURCE_DIR} ${CMAKE_BINARY_DIR}/libzip EXCLUDE_FROM_ALL)
else()
  # Debian's libzip CMake package insists on its command-line tools, so look up the library itself.
  find_path(VX_LIBZIP_INCLUDE_DIR zip.h REQUIRED)
  find_library(VX_LIBZIP_LIBRARY zip REQUIRED)
  add_library(libzip::zip UNKNOWN IMPORTED)
  set_target_properties(libzip::zip PROPERTIES IMPORTED_LOCATION ${VX_LIBZIP_LIBRARY}
                                               INTERFACE_INCLUDE_DIRECTORIES ${VX_LIBZIP_INCLUDE_DIR})
endif()

find_path(VX_STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(vx_stb INTERFACE)
target_include_directories(vx_stb SYSTEM INTERFACE ${VX_STB_INCLUDE_DIR})
add_library(vx::stb ALIAS vx_stb)
find_library(VX_STB_LIBRARY stb)
if(VX_STB_LIBRARY)
  target_link_libraries(vx_stb INTERFACE ${VX_STB_LIBRARY})
else()
  # No prebuilt stb (a phone toolchain): compile the decoder and the PNG writer (screenshots) the
  # engine needs from their headers.
  file(WRITE ${CMAKE_BINARY_DIR}/stb_image_impl.c
       "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
  add_library(vx_stb_image STATIC ${CMAKE_BINARY_DIR}/stb_image_impl.c)
  target_include_directories(vx_stb_image SYSTEM PRIVATE ${VX_STB_INCLUDE_DIR})
  target_link_libraries(vx_stb INTERFACE vx_stb_image)
endif()

find_package(Threads REQUIRED)
# The profile's checksum (CRC-32); Debian's zlib1g-dev on the desktop, the NDK's own zlib on a phone.
find_package(ZLIB REQUIRED)
