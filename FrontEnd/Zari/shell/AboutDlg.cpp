// About box: caption from resource 2924, the version text (control 1085) from resource 6629, the
// application icon 128, and the lines of controls 2236, 2237, 2245 (a link) and 2242.
#include "FrontEnd/Zari/shell/AboutDlg.h"

#include "FrontEnd/Zari/frames/FrameIcons.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr unsigned kIdsAboutCaption = 2924, kIdsAboutText = 6629;
constexpr int kIdcVersionText = 1085, kIdcProduct = 2236, kIdcCopyright = 2237, kIdcLink = 2245, kIdcNotice = 2242;
constexpr int kAppIcon = 128, kIconSize = 32, kIconOffset = 9;
constexpr int kMajorVersion = 10, kMinorVersion = 12;

// The lines the dialog's own layout carries; no language text stands for them.
const char* const kProductLine = "Tarvelle trading workstation";
const char* const kCopyrightLine = "Copyright (C) Tarvelle. All rights reserved.";
const char* const kLinkLine = "<a href=\"https://www.tarvelle.example/\">www.tarvelle.example</a>";
const char* const kNoticeLine = "This program is protected by copyright law and international treaties.";

QLabel* Line(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    SetCtrlId(label, id);
    return label;
}
} // namespace

CAboutDlg::CAboutDlg(const std::string& appTitle, QWidget* parent) : QDialog(parent)
{
    using tvl::shell::FormatResText;
    setWindowTitle(QString::fromStdString(FormatResText(LoadResString(kIdsAboutCaption), {appTitle})));
    // Joined as two whole numbers, giving "10.12"; the minor part is not a decimal fraction, so
    // 10.10 would follow 10.9.
    const std::string version = std::to_string(kMajorVersion) + "." + std::to_string(kMinorVersion);
    auto* text = new QLabel(QString::fromStdString(FormatResText(LoadResString(kIdsAboutText), {appTitle, version, ""})), this);
    SetCtrlId(text, kIdcVersionText);
    auto* icon = new QLabel(this);
    icon->setPixmap(tvl::frames::LoadResIcon(kAppIcon).pixmap(kIconSize, kIconSize));
    // An icon may yield a pixmap smaller than the size asked for; the fixed size keeps the column
    // 32 wide even then.
    icon->setFixedSize(kIconSize, kIconSize);
    auto* link = Line(this, kIdcLink, kLinkLine);
    // Stated outright, so that the anchor is shown as a link whatever Qt would guess from the
    // text.
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true); // an https address only, opened by the desktop
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1); // IDOK
    // OK is the only button, so this one connection is all that closes the dialog from the button
    // row.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* lines = new QVBoxLayout;
    lines->addWidget(text);
    lines->addWidget(Line(this, kIdcProduct, kProductLine));
    lines->addWidget(Line(this, kIdcCopyright, kCopyrightLine));
    lines->addWidget(link);
    lines->addWidget(Line(this, kIdcNotice, kNoticeLine));
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(lines, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kIconOffset, kIconOffset, kIconOffset, kIconOffset);
    layout->addLayout(top);
    layout->addWidget(buttons);
}

void ShowAboutBox(tvl::frames::CFrameList& frames, QWidget* parent, const std::string& appTitle)
{
    // A local object, so it relies on DoModal running until the box is closed.
    CAboutDlg dlg(appTitle, parent);
    frames.DoModal(&dlg, 0, true);
}
