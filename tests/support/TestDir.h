// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder for the Qt tests: QTemporaryDir with the tests' folder name, removed
// when it goes out of scope, also when a check fails, unless the files are to be kept.
#pragma once

#include "TestFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace sudoku::test {

class TestDir : public QTemporaryDir {
public:
    TestDir() : QTemporaryDir(QDir::tempPath() + QLatin1Char('/') + QLatin1String(TestFolderName)) {
        setAutoRemove(!KeepTestFiles());
    }
};

} // namespace sudoku::test
