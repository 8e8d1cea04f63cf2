# Cross-builds rfcalc for every Raspberry Pi, the ARMv6 Pi 1, Zero and Zero W
# among them, with Debian's g++-arm-linux-gnueabi (armel): it targets ARMv5TE
# and assumes no floating-point unit, so it runs on any 32-bit ARM Linux. Used
# for the static tarball only. Its tests run under qemu-user on the
# processors of a Pi 1 or Zero (ARM1176) and of a Pi 2 (Cortex-A7).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv6l)
set(rfcalc_triple arm-linux-gnueabi)
set(rfcalc_emulator qemu-arm-static)
set(RFCALC_TEST_CPUS arm1176 cortex-a7)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
