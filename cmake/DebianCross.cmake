# Shared by the cross toolchain files: Debian's cross compilers with the multiarch -dev packages
# (scripts/deps installs both). The target's headers and libraries sit in /usr/include/<triplet>
# and /usr/lib/<triplet> beside this machine's own, so the whole of /usr stays the search root
# and CMAKE_LIBRARY_ARCHITECTURE picks the target's folders. Test programs run under qemu-user
# with the cross C library as its root; ctest and test discovery go through it on their own.
# Expects VX_CROSS_TRIPLET, VX_CROSS_PROCESSOR and VX_CROSS_QEMU from the including file, and the
# compilers: Debian's <triplet>-gcc and <triplet>-g++ unless it set them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${VX_CROSS_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${VX_CROSS_TRIPLET})
# The loader comes from the cross root, so the C library must too: the multiarch libc6 beside it
# is another build of glibc, and a loader with a C library not its own hangs at the first thread.
set(CMAKE_CROSSCOMPILING_EMULATOR ${VX_CROSS_QEMU} -L /usr/${VX_CROSS_TRIPLET} -E
                                  LD_LIBRARY_PATH=/usr/${VX_CROSS_TRIPLET}/lib)
# The phone library's jni.h is the same for every processor: the JDK's of this machine.
set(VX_JNI_INCLUDE_DIR /usr/lib/jvm/default-java/include CACHE PATH "")
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_C_COMPILER ${VX_CROSS_TRIPLET}-gcc)
  set(CMAKE_CXX_COMPILER ${VX_CROSS_TRIPLET}-g++)
endif()
