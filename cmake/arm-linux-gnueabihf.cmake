# Cross-builds rfcalc for the Raspberry Pi with 32-bit Raspberry Pi OS,
# Debian's armhf: ARMv7 with a floating-point unit, so a Pi 2 or later, with
# Debian's g++-arm-linux-gnueabihf. Its tests run under qemu-user with the
# target's libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(rfcalc_triple arm-linux-gnueabihf)
set(rfcalc_emulator qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
