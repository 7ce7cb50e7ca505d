// The German error texts of the file layer.
#include "FileError.h"

#include <cerrno>
#include <cstring>

namespace sudoku {

TFileError ReadError() {
    return TFileError("Stream-Lesefehler");
}

TFileError WriteError() {
    return TFileError("Stream-Schreibfehler");
}

TFileError OpenError(const std::string& fileName, int error) {
    return TFileError("Datei " + fileName + " kann nicht geöffnet werden. " + SystemReason(error));
}

TFileError CreateError(const std::string& fileName, int error) {
    // A file that is being created can only miss its folder.
    const int reason = error == ENOENT ? ENOTDIR : error;
    return TFileError("Datei \"" + fileName + "\" kann nicht erstellt werden. " + SystemReason(reason));
}

TFileError IniWriteError(const std::string& fileName) {
    return TFileError("In " + fileName + " kann nicht geschrieben werden");
}

std::string SystemReason(int error) {
    // Without a trailing full stop: the error box adds one.
    switch (error) {
    case ENOENT:
        return "Das System kann die angegebene Datei nicht finden";
    case ENOTDIR:
        return "Das System kann den angegebenen Pfad nicht finden";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "Zugriff verweigert";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt";
    case ENAMETOOLONG:
        return "Der Dateiname oder die Erweiterung ist zu lang";
    case EMFILE:
    case ENFILE:
        return "Das System kann die Datei nicht öffnen";
    case EBUSY:
    case ETXTBSY:
        return "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess verwendet "
               "wird";
    default:
        return std::strerror(error);
    }
}

} // namespace sudoku
