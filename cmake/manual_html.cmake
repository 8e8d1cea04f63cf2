# Renders the manual page MANUAL as one self-contained web page OUTPUT with
# mandoc (MANDOC), its look from the stylesheet STYLE put into the page's own
# style element.
# Usage: cmake -DMANDOC=... -DMANUAL=... -DSTYLE=... -DOUTPUT=... -P manual_html.cmake
execute_process(COMMAND "${MANDOC}" -Thtml "${MANUAL}"
  OUTPUT_VARIABLE page
  COMMAND_ERROR_IS_FATAL ANY)
file(READ "${STYLE}" style)
string(FIND "${page}" "</style>" at)
if(at LESS 0)
  message(FATAL_ERROR "mandoc's page has no style element")
endif()
string(SUBSTRING "${page}" 0 ${at} head)
string(SUBSTRING "${page}" ${at} -1 rest)
file(WRITE "${OUTPUT}" "${head}${style}${rest}")
