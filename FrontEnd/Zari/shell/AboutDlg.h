// The About box: the application icon, title and version from the language resource texts, and
// the program's own lines about itself.
#pragma once
#include <QDialog>
#include <string>

namespace tvl::frames {
class CFrameList;
}

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(const std::string& appTitle, QWidget* parent = nullptr);
};

// Shows the About box modally through the frame list, every other window disabled while it is up.
void ShowAboutBox(tvl::frames::CFrameList& frames, QWidget* parent, const std::string& appTitle);
