// SPDX-License-Identifier: GPL-3.0-or-later
// The German error texts of the file layer.
#include "files/FileError.h"

#include <cerrno>

namespace sudoku {

// Builds the file layer's exceptions: each builder joins a fixed German sentence, mostly with a
// file name, to the reason SystemReason finds for an error number, and stores a number in the
// TFileError for Error() to return. The builders return the exception and leave the throw to the
// caller, as TByteReader::Take does. None of them reads errno, so the caller passes the number in.
// This first builder keeps its text the same for every number, so only Error() tells a failed read
// from content that ended early.
TFileError ReadError(int error) {
    return TFileError("Stream-Lesefehler", error);
}

TFileError WriteError(const std::string& fileName, int error) {
    return TFileError("Datei \"" + fileName + "\" kann nicht geschrieben werden. " + SystemReason(error),
                      error);
}

TFileError OpenError(const std::string& fileName, int error) {
    return TFileError("Datei " + fileName + " kann nicht geöffnet werden. " + SystemReason(error), error);
}

TFileError CreateError(const std::string& fileName, int error) {
    // A file that is being created can only miss its folder.
    const int reason = error == ENOENT ? ENOTDIR : error;
    // Text and stored number both use the replaced reason: for a missing folder ENOENT comes in,
    // the message speaks of the path, and Error() returns ENOTDIR. A caller testing for ENOENT
    // would not match.
    return TFileError("Datei \"" + fileName + "\" kann nicht erstellt werden. " + SystemReason(reason),
                      reason);
}

TFileError RenameError(const std::string& fileName, const std::string& newName, int error) {
    return TFileError("Datei \"" + fileName + "\" kann nicht in \"" + newName + "\" umbenannt werden. " +
                          SystemReason(error),
                      error);
}

TFileError IniWriteError(const std::string& fileName, int error) {
    std::string message = "In " + fileName + " kann nicht geschrieben werden";
    // The separator is added together with the reason, so without one the message ends with no
    // full stop. Zero must not reach SystemReason, which would answer "Unbekannter Systemfehler
    // 0".
    if (error != 0) message += ". " + SystemReason(error);
    return TFileError(message, error);
}

std::string SystemReason(int error) {
    // The system's reasons in the words German desktops use for them.
    switch (error) {
    case ENOENT:
        return "Das System kann die angegebene Datei nicht finden";
    case ENOTDIR:
        return "Das System kann den angegebenen Pfad nicht finden";
    // Numbers that share a text stay distinguishable through Error(), which keeps the number
    // itself.
    case EACCES:
    case EPERM:
    case EISDIR:
        return "Zugriff verweigert";
    case ENOSPC:
    case EFBIG:
        return "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden";
    case EDQUOT:
        return "Das Speicherkontingent des Benutzers auf dem Datenträger ist erschöpft";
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
    case EIO:
        return "Die Anforderung konnte wegen eines E/A-Gerätefehlers nicht ausgeführt werden";
    case ENOMEM:
        return "Nicht genügend Arbeitsspeicher verfügbar";
    case ELOOP:
        return "Zu viele Ebenen symbolischer Verknüpfungen";
    case EEXIST:
        return "Die Datei ist bereits vorhanden";
    case EXDEV:
        return "Die Datei kann nicht auf ein anderes Laufwerk verschoben werden";
    case ENXIO:
    case ENODEV:
        return "Das angegebene Gerät ist nicht vorhanden";
    // ESTALE belongs here because it reports a file handle that a network file system no longer
    // recognises.
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return "Der Netzwerkpfad ist nicht erreichbar";
    case EINVAL:
        return "Falscher Parameter";
    default:
        return "Unbekannter Systemfehler " + std::to_string(error);
    }
}

} // namespace sudoku
