// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and crash-safe whole-file writes, shared by the three file formats.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace sudoku {

bool FileExists(const std::string& fileName);

// Reads the file, or its first maxBytes bytes. Never reserves more than the file holds.
// Throws TFileError: the open error with the system's reason, or "Stream-Lesefehler".
std::string ReadFileBytes(const std::string& fileName,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes bytes into a temporary file beside fileName and renames it over fileName only
// once it is complete and on disk, so a full disk or a crash keeps the previous file.
// The new file keeps the old one's mode, but always stays readable and writable by its
// owner. A symbolic link is written through, not replaced; a missing target is created.
// Throws TFileError naming fileName with the system's reason.
void WriteFileAtomically(const std::string& fileName, std::string_view bytes);

// Every temporary file of a save is named fileName + TempMarker + six letters or digits.
inline constexpr std::string_view TempMarker = ".sudoku-tmp-";
bool IsTempFileName(std::string_view name);

// Deletes the temporary files an interrupted save left in folder: only regular files
// of the pattern directly in it, and none that a running save still holds. Returns how
// many were deleted. Problems are ignored; the files are only clutter.
int RemoveLeftoverTempFiles(const std::string& folder);

// Renames fileName to fileName + ".bak", replacing an older one, so a damaged file is
// kept before anything is written over it. Throws TFileError with the system's reason.
void KeepAsBackup(const std::string& fileName);

} // namespace sudoku
