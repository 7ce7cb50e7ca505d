// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/VersionsInfo.h"

#include "widgets/FileVersion.h"

namespace sudoku {

TVersionsInfo::TVersionsInfo(QObject* owner) : QObject(owner) {
    // The stamp is a weak symbol: its address is null in a program built without one.
    const TFileVersionStamp* stamp = &sudoku_file_version;
    if (stamp != nullptr) version_ = FormatVersion(stamp->FileVersionMS, stamp->FileVersionLS);
}

QString TVersionsInfo::FormatVersion(std::uint32_t versionMS, std::uint32_t versionLS) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(versionMS >> 16)
        .arg(versionMS & 0xFFFFu)
        .arg(versionLS >> 16)
        .arg(versionLS & 0xFFFFu);
}

} // namespace sudoku
