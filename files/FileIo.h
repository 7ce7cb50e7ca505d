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
// A symbolic link is written through, not replaced. Throws TFileError: the create error
// with the system's reason, or "Stream-Schreibfehler".
void WriteFileAtomically(const std::string& fileName, std::string_view bytes);

} // namespace sudoku
