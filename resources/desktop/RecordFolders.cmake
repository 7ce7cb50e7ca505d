# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` before it writes anything: adds to SUDOKU_FOLDER_RECORD every
# folder on the way to the install's folders (SUDOKU_FOLDERS, relative to the prefix) that
# does not exist yet, so that the uninstall can remove what the install created, and only
# that. A second install over the first keeps what the first recorded.
set(record)
if(EXISTS "${SUDOKU_FOLDER_RECORD}")
  file(STRINGS "${SUDOKU_FOLDER_RECORD}" record)
endif()
foreach(dir IN LISTS SUDOKU_FOLDERS)
  set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dir}")
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/+$" "\\1" path "${path}")
  while(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
    list(APPEND record "${path}")
    cmake_path(GET path PARENT_PATH parent)
    if(parent STREQUAL path)
      break()
    endif()
    set(path "${parent}")
  endwhile()
endforeach()
list(REMOVE_DUPLICATES record)
list(JOIN record "\n" text)
if(record)
  string(APPEND text "\n")
endif()
file(WRITE "${SUDOKU_FOLDER_RECORD}" "${text}")
