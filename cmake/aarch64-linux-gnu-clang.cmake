# arm64 with clang, the phone toolchain's compiler. Debian's libc++ for arm64 cannot be installed
# beside this machine's own (both own the same files under /usr/lib/llvm-14), so this build links
# the cross toolchain's libstdc++.
set(VX_CROSS_TRIPLET aarch64-linux-gnu)
set(VX_CROSS_PROCESSOR aarch64)
set(VX_CROSS_QEMU qemu-aarch64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${VX_CROSS_TRIPLET})
set(CMAKE_CXX_COMPILER_TARGET ${VX_CROSS_TRIPLET})
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
