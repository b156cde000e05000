// The About box: the application title and version from the language resource texts.
#pragma once
#include <QDialog>
#include <string>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(const std::string& appTitle, QWidget* parent = nullptr);
};

// Shows the About box modally with the other windows disabled.
void ShowAboutBox(QWidget* parent, const std::string& appTitle);
