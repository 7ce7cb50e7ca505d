# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: writes the menu entry with the launcher's full path.
#   IN, OUT: template and result; ICON: the icon's name; LAUNCHER: the launcher's path
# The path is quoted as the desktop entry rules ask when it holds a space or another
# character the menu would take apart (a home folder "/home/Anna Maier", say).
if(LAUNCHER MATCHES "[\n\r\t]")
  message(FATAL_ERROR "Der Pfad des Spiels \"${LAUNCHER}\" enthält einen Zeilenumbruch oder Tabulator.")
endif()
set(exec "${LAUNCHER}")
if(NOT exec MATCHES "^[A-Za-z0-9/._+,=@:%-]+$")
  # Inside the quotes, a backslash, quote, backquote and dollar take a backslash; then
  # the entry's own string rules double every backslash.
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# A percent sign alone would start a field code.
string(REPLACE "%" "%%" SUDOKU_EXEC "${exec}")
set(SUDOKU_ICON "${ICON}")
configure_file("${IN}" "${OUT}" @ONLY)
