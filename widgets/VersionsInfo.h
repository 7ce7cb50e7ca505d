// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the file version stamped into the running program, once, and offers it as text.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace sudoku {

class TVersionsInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version CONSTANT)

public:
    explicit TVersionsInfo(QObject* owner = nullptr);

    // "major.minor.patch.build" in decimal, or empty when the program carries no version.
    QString Version() const { return version_; }

    // The text for the two 32-bit words of a file version (high and low 16 bits each).
    static QString FormatVersion(std::uint32_t versionMS, std::uint32_t versionLS);

private:
    QString version_;
};

} // namespace sudoku
