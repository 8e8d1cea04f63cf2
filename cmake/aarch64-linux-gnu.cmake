# Cross-builds rfcalc for the Raspberry Pi with 64-bit Raspberry Pi OS,
# Debian's arm64 (a Pi 3, 4, 5 or Zero 2), with Debian's g++-aarch64-linux-gnu.
# Its tests run under qemu-user with the target's libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(rfcalc_triple aarch64-linux-gnu)
set(rfcalc_emulator qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake)
