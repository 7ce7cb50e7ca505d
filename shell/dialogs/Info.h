// SPDX-License-Identifier: GPL-3.0-or-later
// The info dialog: the program's icon, its title and version, the maker's lines and the
// build number.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace sudoku {

class TLabel3D;

// The title line for a four-part file version: major and minor only, as players know
// versions; just the name when the program carries no version.
QString InfoTitle(const QString& fileVersion);
// The bottom line: "Build: " and the full file version (nothing after it without one).
QString BuildLine(const QString& fileVersion);

class TInfo : public QDialog {
    Q_OBJECT

public:
    // Takes the version from the main window's VersionsInfo1 when the parent has one, else
    // reads the running program's version itself.
    explicit TInfo(QWidget* parent = nullptr);

    QLabel* Image1() const { return image1_; }
    TLabel3D* Label3D1() const { return label3D1_; }
    TLabel3D* Label3D2() const { return label3D2_; }
    TLabel3D* Label3D3() const { return label3D3_; }
    TLabel3D* Label3D4() const { return label3D4_; }
    TLabel3D* L_Version() const { return lVersion_; }
    QPushButton* Button1() const { return button1_; }

private:
    void FormCreate();
    void Button1Click();

    QLabel* image1_ = nullptr;
    TLabel3D* label3D1_ = nullptr;
    TLabel3D* label3D2_ = nullptr;
    TLabel3D* label3D3_ = nullptr;
    TLabel3D* label3D4_ = nullptr;
    TLabel3D* lVersion_ = nullptr;
    QPushButton* button1_ = nullptr;
};

} // namespace sudoku
