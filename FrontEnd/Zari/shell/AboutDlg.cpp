// About box: caption from resource 2924, the version text (control 1085) from resource 6629.
#include "FrontEnd/Zari/shell/AboutDlg.h"

#include "FrontEnd/Zari/shell/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr unsigned kIdsAboutCaption = 2924, kIdsAboutText = 6629;
constexpr int kIdcVersionText = 1085;
constexpr int kMajorVersion = 10, kMinorVersion = 12;
} // namespace

CAboutDlg::CAboutDlg(const std::string& appTitle, QWidget* parent) : QDialog(parent)
{
    using tvl::shell::FormatResText;
    setWindowTitle(QString::fromStdString(FormatResText(LoadResString(kIdsAboutCaption), {appTitle})));
    const std::string version = std::to_string(kMajorVersion) + "." + std::to_string(kMinorVersion);
    auto* text = new QLabel(QString::fromStdString(FormatResText(LoadResString(kIdsAboutText), {appTitle, version, ""})), this);
    SetCtrlId(text, kIdcVersionText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1); // IDOK
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

void ShowAboutBox(QWidget* parent, const std::string& appTitle)
{
    CAboutDlg dlg(appTitle, parent);
    dlg.setModal(true);
    dlg.exec();
}
