// SPDX-License-Identifier: GPL-3.0-or-later
// The one error type of the file layer. Its text is German and ready for the error box;
// the window catches it at the end of the command that failed.
#pragma once

#include <stdexcept>
#include <string>

namespace sudoku {

class TFileError : public std::runtime_error {
public:
    explicit TFileError(const std::string& message, int error = 0)
        : std::runtime_error(message), error_(error) {}
    // The system's error number behind the message; 0 when the content was at fault.
    int Error() const { return error_; }

private:
    int error_;
};

// "Stream-Lesefehler": a file ended before a field that must be there, or (with the
// system's error number) reading it failed.
TFileError ReadError(int error = 0);
// "Datei "%s" kann nicht geschrieben werden. %s" with the reason for errno: the data
// could not be written completely.
TFileError WriteError(const std::string& fileName, int error);
// "Datei %s kann nicht geöffnet werden. %s" with the reason for errno.
TFileError OpenError(const std::string& fileName, int error);
// "Datei "%s" kann nicht erstellt werden. %s" with the reason for errno.
TFileError CreateError(const std::string& fileName, int error);
// "Datei "%s" kann nicht in "%s" umbenannt werden. %s" with the reason for errno.
TFileError RenameError(const std::string& fileName, const std::string& newName, int error);
// "In %s kann nicht geschrieben werden. %s", the reason left out when error is 0.
TFileError IniWriteError(const std::string& fileName, int error);

// The system's reason for errno in German, without a final full stop (the error box
// adds one). Numbers without a text of their own name themselves.
std::string SystemReason(int error);

} // namespace sudoku
