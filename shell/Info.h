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

    QLabel* Image1() const { return m_image1; }
    TLabel3D* Label3D1() const { return m_label3D1; }
    TLabel3D* Label3D2() const { return m_label3D2; }
    TLabel3D* Label3D3() const { return m_label3D3; }
    TLabel3D* Label3D4() const { return m_label3D4; }
    TLabel3D* L_Version() const { return m_lVersion; }
    QPushButton* Button1() const { return m_button1; }

private:
    void FormCreate();
    void Button1Click();

    QLabel* m_image1 = nullptr;
    TLabel3D* m_label3D1 = nullptr;
    TLabel3D* m_label3D2 = nullptr;
    TLabel3D* m_label3D3 = nullptr;
    TLabel3D* m_label3D4 = nullptr;
    TLabel3D* m_lVersion = nullptr;
    QPushButton* m_button1 = nullptr;
};

} // namespace sudoku
