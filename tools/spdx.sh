#!/usr/bin/env bash
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of every
# source file of the project that does not carry one yet: "//" for C++, "#" for CMake and
# shell scripts (after a "#!" line). Running it again changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
tag="SPDX-License-Identifier: GPL-3.0-or-later"
changed=0
while IFS= read -r -d '' file; do
  case "$file" in
    *.cpp | *.h | *.cpp.in | *.h.in) comment="// $tag" ;;
    *CMakeLists.txt | *.cmake | *.sh | .ci/run) comment="# $tag" ;;
    *) continue ;;
  esac
  if head -n 3 "$file" | grep -q "SPDX-License-Identifier:"; then continue; fi
  tmp=$(mktemp "$file.XXXXXX")
  if [ "$(head -c 2 "$file")" = "#!" ]; then
    { head -n 1 "$file"; printf '%s\n' "$comment"; tail -n +2 "$file"; } > "$tmp"
  else
    { printf '%s\n' "$comment"; cat "$file"; } > "$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  changed=$((changed + 1))
done < <(git ls-files -z)
echo "SPDX-Zeile ergänzt in $changed Dateien."
