# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the metainfo from its template; run by the build and by the metainfo test.
#   cmake -DIN=... -DOUT=... -DAPP_ID=... -DNAME=... -DVERSION=... -DDATE=... [-DSCREENSHOT_URL=...] -P Metainfo.cmake
# The screenshot is part of the metainfo only with the address it is published at: the
# game has no web address of its own, and AppStream accepts nothing but web addresses.
set(SUDOKU_APP_ID ${APP_ID})
set(SUDOKU_NAME ${NAME})
set(PROJECT_VERSION ${VERSION})
set(SUDOKU_RELEASE_DATE ${DATE})
set(SUDOKU_METAINFO_SCREENSHOTS "")
if(SCREENSHOT_URL)
  string(CONCAT SUDOKU_METAINFO_SCREENSHOTS "\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>A 9 × 9 game with the player's pencil marks</caption>\n"
    "      <caption xml:lang=\"de\">Ein Spiel auf 9 × 9 Feldern mit Notizen</caption>\n"
    "      <image>${SCREENSHOT_URL}</image>\n"
    "    </screenshot>\n"
    "  </screenshots>")
endif()
configure_file(${IN} ${OUT} @ONLY)
