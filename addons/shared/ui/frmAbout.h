// The add-ons' about box: "About <title>", the title in bold, "Version major.minor.revision", a
// description line, "OK" and, where the add-on offers it, "&System Info...".
#pragma once
#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace tvl::addons {

struct AboutTexts {
    std::string title;
    int major = 1, minor = 0, revision = 0;
    std::string description;
    bool systemInfo = true;
};

// "Version 1.0.0".
std::string VersionLine(const AboutTexts& t);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const AboutTexts& texts, QWidget* parent = nullptr);
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    // No system-information program exists on this platform: the box says so.
    void StartSysInfo();
};

} // namespace tvl::addons
