# 32-bit ARM (an older phone's armeabi-v7a: ARMv7, hardware floating point) with Debian's
# g++-arm-linux-gnueabihf.
set(VX_CROSS_TRIPLET arm-linux-gnueabihf)
set(VX_CROSS_PROCESSOR armv7l)
set(VX_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
