# Builds for another CPU with Debian's cross compiler, linked statically, so
# that qemu-user runs the programs and tests without the target's libraries:
#   cmake -S . -B build-arm64/target --toolchain tools/cross.cmake -DCPU=arm64
# CPU is one of tools/cpus; tools/setup --cpu CPU installs the compiler and
# the emulator.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CPU)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/cpus row REGEX "^${CPU} ")
if(NOT CPU OR NOT row)
  message(FATAL_ERROR "CPU is \"${CPU}\": give -DCPU= and one of the CPUs in tools/cpus")
endif()
string(REGEX REPLACE " +" ";" row "${row}")
list(GET row 1 triplet)
list(GET row 2 CMAKE_SYSTEM_PROCESSOR)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the target's tests through it, and so does the harness built
# for this machine beside it (PROGRAMS_BUILD) when it starts a program.
find_program(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} REQUIRED)
