// The about box is modeless and single; Enter and Esc both close it.
#include "addons/shared/ui/frmAbout.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tvl::addons {

// Builds the whole box in the constructor from one AboutTexts; the fields are copied into labels,
// so the struct need not outlive the call. Both buttons are wired there: OK closes through accept,
// and the system button leads to StartSysInfo, which shows a message over the still open box.
std::string VersionLine(const AboutTexts& t) {
    return "Version " + std::to_string(t.major) + "." + std::to_string(t.minor) + "." + std::to_string(t.revision);
}

frmAbout::frmAbout(const AboutTexts& t, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromStdString("About " + t.title));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    lblTitle = new QLabel(QString::fromStdString(t.title), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // The title is scaled from the label's own font, so it follows the user's font setting: 10
    // points become 14.
    QFont bold = lblTitle->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    lblTitle->setFont(bold);
    lblVersion = new QLabel(QString::fromStdString(VersionLine(t)), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(QString::fromStdString(t.description), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Hidden before the size is computed, so the layout keeps no room for a button that is not
    // offered.
    cmdSysInfo->setVisible(t.systemInfo);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addWidget(lblDescription);
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    top->addLayout(buttons);
    setLayout(top);
    // Must come after setLayout, as the hint comes from the layout. Each dimension takes the
    // larger value: a hint of 380 by 170 gives 420 by 170, so a long description adds height
    // instead of being cut.
    setFixedSize(sizeHint().expandedTo(QSize(420, 150)));
}

void frmAbout::StartSysInfo() {
    XMessageBox(this, "System Information Is Unavailable At This Time", "", MB_OK);
}

} // namespace tvl::addons
