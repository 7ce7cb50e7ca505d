# SPDX-License-Identifier: GPL-3.0-or-later
# Removes every file the last `cmake --install` recorded in install_manifest.txt, then
# every folder the install created (install_folders.txt) that is left empty, deepest
# first. Folders that were there before the install, or that hold anything else now,
# stay.
#   cmake -DMANIFEST=build/install_manifest.txt [-DFOLDERS=build/install_folders.txt] -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} fehlt: es wurde nichts installiert.")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Entfernt: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

if(FOLDERS AND EXISTS "${FOLDERS}")
  file(STRINGS "${FOLDERS}" folders)
  # Longest paths first: a folder's subfolders go before it.
  set(keyed)
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    math(EXPR key "100000 + ${length}")
    list(APPEND keyed "${key}|${folder}")
  endforeach()
  list(SORT keyed ORDER DESCENDING)
  foreach(entry IN LISTS keyed)
    string(REGEX REPLACE "^[0-9]+\\|" "" folder "${entry}")
    if(NOT IS_DIRECTORY "${folder}" OR IS_SYMLINK "${folder}")
      continue()
    endif()
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    list(FILTER left EXCLUDE REGEX "/\\.\\.?$")
    if(NOT left)
      message(STATUS "Entfernt: ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endforeach()
  file(REMOVE "${FOLDERS}")
endif()
