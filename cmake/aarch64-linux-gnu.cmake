# arm64 (a phone's arm64-v8a) with Debian's g++-aarch64-linux-gnu.
set(VX_CROSS_TRIPLET aarch64-linux-gnu)
set(VX_CROSS_PROCESSOR aarch64)
set(VX_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
