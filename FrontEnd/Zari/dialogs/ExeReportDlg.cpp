// The execution report popup.
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ServerClock.h"
#include "FrontEnd/Zari/frames/ReportPopups.h"
#include "FrontEnd/Zari/frames/ReportRules.h"
#include "platform/ui/RejectWarning.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tvl::dialogs {

namespace {
// Ids without a case of their own, 32516 among them, get the information icon.
QStyle::StandardPixmap IconFor(int iconId)
{
    switch (iconId) {
    case 32513: return QStyle::SP_MessageBoxCritical;
    case 32514: return QStyle::SP_MessageBoxQuestion;
    case 32515: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// Packs red into the low byte, green into the next and blue into the third, the reverse of the
// usual RRGGBB order: 255, 255, 64 becomes 0x40FFFF.
std::uint32_t ToColorRef(const QColor& c)
{
    return c.red() | (c.green() << 8) | (static_cast<std::uint32_t>(c.blue()) << 16);
}
} // namespace

// text1 goes to the plain upper label and stays there, while text2 becomes the first entry of the
// history and appears in the bold label. The owner is used only to centre the window.
CExeReportDlg::CExeReportDlg(QWidget* owner, const std::string& text1, const std::string& text2,
                             const std::string& title, int iconId, char side, std::uint32_t background, bool modeless)
    : QDialog(nullptr), m_strTitle(title), m_clrBackground(background), m_bModeless(modeless)
{
    setProperty("templateId", 169);
    // Never a child of its owner: the modal form runs with every window disabled, and the popup
    // outlives the window that reported.
    if (modeless)
        setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, IconFor(iconId)), 0, 0, 2, 1);
    m_pText1 = TextLabel(this, 1137, Q(text1));
    m_pMessage = TextLabel(this, 1076);
    MakeBold(m_pMessage);
    m_pMessage->setMinimumWidth(260);
    grid->addWidget(m_pText1, 0, 1);
    grid->addWidget(m_pMessage, 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), IDOK);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    grid->addWidget(buttons, 2, 0, 1, 2);

    // Read before any palette change below. It is both the fallback handed to ReportSideColour and
    // the test for whether the message needs a colour rule of its own.
    const std::uint32_t windowText = ToColorRef(palette().color(QPalette::WindowText));
    m_clrText = ReportSideColour(side, windowText);
    QPalette pal = m_pMessage->palette();
    pal.setColor(QPalette::WindowText, FromColorRef(m_clrText));
    m_pMessage->setPalette(pal);
    // The program's style sheet would paint the side's colour over with its own text colour.
    if (m_clrText != windowText)
        m_pMessage->setStyleSheet(QStringLiteral("color: %1;").arg(FromColorRef(m_clrText).name()));
    if (m_clrBackground != kNoColour) {
        // The statics draw transparently on the dialog's brush.
        QPalette p = palette();
        p.setColor(QPalette::Window, FromColorRef(m_clrBackground));
        setPalette(p);
        setAutoFillBackground(true);
        // The program's style sheet would paint over the palette.
        setObjectName(QStringLiteral("exeReport"));
        // The #exeReport selector keeps the background on the dialog itself, and the QLabel rule
        // lets it show through behind the texts.
        setStyleSheet(QStringLiteral("#exeReport { background-color: %1; } #exeReport QLabel { background: transparent; }")
                          .arg(FromColorRef(m_clrBackground).name()));
    }
    // Runs even for an empty text2, because this call also sets the window title, through
    // ShowNewest. m_pMessage must exist by now.
    AddMessage(text2, title);
    if (text2.empty()) {
        // Text 1 takes the whole message area.
        m_pMessage->hide();
        grid->removeWidget(m_pText1);
        grid->addWidget(m_pText1, 0, 1, 2, 1);
    }
    CentreOver(this, owner);
}

void CExeReportDlg::AddMessage(const std::string& text, const std::string& title)
{
    m_History.Add(text, title, ServerNow());
    ShowNewest();
}

// Title and message both come from the history, so this has to follow each change to it that
// leaves a message to show.
void CExeReportDlg::ShowNewest()
{
    setWindowTitle(Q(m_History.Caption()));
    m_pMessage->setText(Q(m_History.Message()));
}

// When nothing remains, the labels keep the last text, as the callers then go on to close the
// window.
bool CExeReportDlg::PopMessage()
{
    const bool more = m_History.Pop();
    if (more)
        ShowNewest();
    return more;
}

QColor CExeReportDlg::TextColour() const
{
    return FromColorRef(m_clrText);
}

// With two messages in a modeless popup, the first OK drops the newer one and shows the older, and
// the window stays open; the second OK empties the history and ends the dialog. deleteLater waits
// for the event loop, so the button signal that led here can finish while the object still exists.
void CExeReportDlg::Dismiss(int r)
{
    if (!m_bModeless) {
        QDialog::done(r);
        return;
    }
    if (!PopMessage()) {
        QDialog::done(r);
        deleteLater();
    }
}

// Qt sends both accept and reject through done, so OK and Escape share the one-message-at-a-time
// rule.
void CExeReportDlg::done(int r)
{
    Dismiss(r);
}

// Once the last message is popped, the base handler rejects the dialog, which comes back through
// done and Dismiss and pops again. That pop on an empty history must also return false, or the
// window would stay open.
void CExeReportDlg::closeEvent(QCloseEvent* e)
{
    if (m_bModeless && PopMessage()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// The popup deletes itself after its last message, so the caller must not delete it or keep the
// pointer beyond that. Colour 0 stands for no background, which means black cannot be asked for.
tvl::frames::IExeReportDlg* CExeReportDlgFactory::CreateModeless(QWidget* owner, const tvl::frames::ExeReport& r)
{
    return new CExeReportDlg(owner, r.Detail, r.Report, r.Caption, r.IconId, static_cast<char>(r.Value),
                             r.Colour == 0 ? kNoColour : r.Colour, true);
}

// Here the unique_ptr owns the dialog, which is why the modal form must not carry
// WA_DeleteOnClose: both would delete it.
std::unique_ptr<tvl::frames::IExeReportDlg> CExeReportDlgFactory::CreateModal(QWidget* owner,
                                                                              const tvl::frames::ExeReport& r)
{
    return std::make_unique<CExeReportDlg>(owner, r.Detail, r.Report, r.Caption, r.IconId,
                                           static_cast<char>(r.Value), r.Colour == 0 ? kNoColour : r.Colour, false);
}

tvl::frames::ExeReport ServerRejectReport(const std::string& orderText, const std::string& reasonText)
{
    tvl::frames::ExeReport r;
    r.Detail = ResTextStd(3372);
    // The order's text wins; the reason is used only when that is empty.
    r.Report = orderText.empty() ? reasonText : orderText;
    r.Caption = ResTextStd(3373);
    r.IconId = 160;
    r.Colour = tvl::frames::Rgb(255, 255, 64);
    return r;
}

tvl::frames::IExeReportDlg* AnnounceServerReject(tvl::frames::CReportPopups& popups, QWidget* owner,
                                                 const RejectWarningSettings& warning, bool rejectBox,
                                                 const std::string& orderText, const std::string& reasonText)
{
    // Runs whether or not the box is wanted, and before it opens.
    PlayRejectWarning(warning);
    if (!rejectBox)
        return nullptr;
    return popups.ShowExeReport(owner, ServerRejectReport(orderText, reasonText), false);
}

} // namespace tvl::dialogs
