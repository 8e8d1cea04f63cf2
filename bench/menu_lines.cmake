# Writes OUTPUT, a C header of the lines that PROGRAM prints when it starts
# and reads no word: the banner and the menu, as rfcalc itself prints them,
# for menu_start.c to print the same.
execute_process(COMMAND "${PROGRAM}" INPUT_FILE /dev/null
  OUTPUT_VARIABLE menu COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" menu "${menu}")
string(REPLACE "\\" "\\\\" menu "${menu}")
string(REPLACE "\"" "\\\"" menu "${menu}")
string(REPLACE "\n" "\",\n    \"" menu "${menu}")
file(WRITE "${OUTPUT}"
  "/* Made by bench/menu_lines.cmake from rfcalc's own output. */\n"
  "static const char *const kLines[] = {\n    \"${menu}\",\n};\n")
