// The one error type of the file layer. Its text is German and ready for the error box;
// the window catches it at the end of the command that failed.
#pragma once

#include <stdexcept>
#include <string>

namespace sudoku {

class TFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Stream-Lesefehler": a file ended before a field that must be there.
TFileError ReadError();
// "Stream-Schreibfehler": the data could not be written completely.
TFileError WriteError();
// "Datei %s kann nicht geöffnet werden. %s" with the reason for errno.
TFileError OpenError(const std::string& fileName, int error);
// "Datei "%s" kann nicht erstellt werden. %s" with the reason for errno.
TFileError CreateError(const std::string& fileName, int error);
// "In %s kann nicht geschrieben werden"
TFileError IniWriteError(const std::string& fileName);

// The system's reason for errno, in German for the errors a player is likely to meet
// (the wording of the Windows version), otherwise the C library's text.
std::string SystemReason(int error);

} // namespace sudoku
