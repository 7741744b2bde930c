# Builds for another CPU with Debian's cross compiler, linked statically, so
# that qemu-user runs the programs and tests without the target's libraries:
#   cmake -S . -B build-arm64/target --toolchain tools/cross.cmake -DCPU=arm64
# CPU is arm64, armhf, s390x, riscv64 or ppc64le; tools/setup --cpu CPU
# installs the compiler and the emulator.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CPU)
if(CPU STREQUAL "arm64")
  set(triplet aarch64-linux-gnu)
  set(CMAKE_SYSTEM_PROCESSOR aarch64)
elseif(CPU STREQUAL "armhf")
  set(triplet arm-linux-gnueabihf)
  set(CMAKE_SYSTEM_PROCESSOR arm)
elseif(CPU STREQUAL "s390x")
  set(triplet s390x-linux-gnu)
  set(CMAKE_SYSTEM_PROCESSOR s390x)
elseif(CPU STREQUAL "riscv64")
  set(triplet riscv64-linux-gnu)
  set(CMAKE_SYSTEM_PROCESSOR riscv64)
elseif(CPU STREQUAL "ppc64le")
  set(triplet powerpc64le-linux-gnu)
  set(CMAKE_SYSTEM_PROCESSOR ppc64le)
else()
  message(FATAL_ERROR "CPU is \"${CPU}\": give -DCPU=arm64, armhf, s390x, riscv64 or ppc64le")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user, named by the processor. ctest runs the target's tests through
# it, and so does the harness built for this machine beside it
# (PROGRAMS_BUILD) when it starts a program.
find_program(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} REQUIRED)
