// The messenger window: recipient bar, inbox and outbox, the paged history, live mail, sending
// with its checks, keys, colours, menu and settings.
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailSettingsDlg.h"
#include "gui/controls/ComboFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/StatusBar.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tvl::mail {

namespace {
QString Res(unsigned id) { return QString::fromStdString(::LoadResString(id)); }
// Takes the colour apart in the order MailRgb packs it, red in the low byte. QRgb has blue there,
// so passing the number straight to QColor would swap red and blue.
QColor FromRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// Base and Text are the palette roles an edit control uses for its background and its writing. The
// repaint is asked of the viewport, since that is the widget the text is drawn on.
void Paint(QPlainTextEdit* edit, std::uint32_t back, std::uint32_t text)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, FromRef(back));
    p.setColor(QPalette::Text, FromRef(text));
    edit->setPalette(p);
    edit->viewport()->update();
}
constexpr unsigned kNoConnectionText = 9700;
} // namespace

CMailMsgFrame::CMailMsgFrame(IMailShell& shell) : m_Shell(shell)
{
    SetWindowKind(kMailKind);
    m_strSection = kMailSection;
    SetCtrlId(this, kMailKind);
    // Loaded before any control is built, because the pane sizes, status bar, menu bar, window
    // place and colours below are all taken from m_Settings.
    m_Settings.Load(m_Shell.SettingsFile(), m_Shell.OpenedByRestore());

    auto* bar = new QToolBar(this);
    SetCtrlId(bar, 501);
    bar->setMovable(false);
    bar->addWidget(BuildBar());
    addToolBar(Qt::TopToolBarArea, bar);

    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pInbox = new QPlainTextEdit(m_pSplitter);
    m_pInbox->setReadOnly(true);
    m_pInbox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_pInbox->setObjectName("mailInbox");
    m_pOutbox = new QPlainTextEdit(m_pSplitter);
    m_pOutbox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_pOutbox->setObjectName("mailOutbox");
    m_pOutbox->installEventFilter(this);
    // At most 250 characters: what is typed past them is dropped.
    connect(m_pOutbox, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_pOutbox->toPlainText();
        // setPlainText below raises textChanged again; that second run finds the shortened text
        // and leaves here, so the handler does not loop.
        if (text.size() <= static_cast<int>(kMaxMailText))
            return;
        m_pOutbox->setPlainText(text.left(static_cast<int>(kMaxMailText)));
        // setPlainText puts the cursor at the start, so it is moved back to the end for typing to
        // go on there.
        m_pOutbox->moveCursor(QTextCursor::End);
    });
    // The splitter is vertical, so only the heights count here; the stored widths serve the
    // fallback window size below.
    m_pSplitter->setSizes({m_Settings.inBox.height, m_Settings.outBox.height});
    setCentralWidget(m_pSplitter);

    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1});
    AttachStatusBar(status);
    setStatusBar(status);
    status->setVisible(m_Settings.status);
    SetMenuBar(m_Settings.menu);
    // Without a stored place the size is built from the panes: with the defaults that is 420 wide,
    // since 200 is below the minimum, and 150 + 150 + 60 = 360 high.
    if (!ApplyFrameKeys(m_Settings))
        resize(std::max(m_Settings.inBox.width, 420), m_Settings.inBox.height + m_Settings.outBox.height + 60);
    QFont font = QApplication::font();
    m_pInbox->setFont(font);
    m_pOutbox->setFont(font);
    ApplyColours();
    // The keypad Enter and Ctrl+Enter send from whichever control has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    // The table is fetched through the shell by the lambda and not kept here, so a table that
    // changes or goes away leaves no old pointer behind in this window.
    RouteHotKeys([this] { return m_Shell.HotKeys(); },
                 [this](const CHotKeyRow& row) { m_Shell.RunGlobalHotkeyAction(GetIdentity(), row); });
}

// Builds the recipient bar and sets the control pointers that SyncRecipient, Send, Clear and
// eventFilter use; the constructor therefore calls it before anything can reach those.
QWidget* CMailMsgFrame::BuildBar()
{
    auto* w = new QWidget(this);
    m_pBar = w;
    // A right-button drag on the bar moves the window; a right click opens its popup.
    (new tvl::maintenance::CRightDrag(this, [this](const QPoint& at) { ShowPopup(at); }))->Watch(w);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(4, 2, 4, 2);
    m_pKind = new QComboBox(w);
    SetCtrlId(m_pKind, 1004);
    const std::vector<unsigned> kinds = KindsFor(m_Shell.StationType());
    // The text id travels as item data, so KindTextId does not depend on the wording shown.
    for (unsigned id : kinds)
        m_pKind->addItem(Res(id), id);
    // Selected before the change signal is connected further down: SyncRecipient uses the
    // recipient box and its label, and neither exists yet at this point.
    m_pKind->setCurrentIndex(m_pKind->findData(kKindTrader));
    m_pKind->setEnabled(kinds.size() > 1);
    m_pKind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    tvlgui::KeepLongestItemReadable(m_pKind); // "Trader" whole beside the skin's arrow
    m_pRecipientLabel = new QLabel(Res(kKindTrader) + ":", w);
    SetCtrlId(m_pRecipientLabel, 1026);
    // A trader id: letters and digits, completed from the traders written to before.
    m_pRecipient = new CTraderCombo(w);
    SetCtrlId(m_pRecipient, 1011);
    m_pRecipient->SetAutoComplete(true);
    m_pRecipient->setMinimumWidth(120);
    // The box and its inner line edit are separate widgets, and either may receive the key press,
    // so both are watched; eventFilter tests for both as well.
    m_pRecipient->installEventFilter(this);
    m_pRecipient->lineEdit()->installEventFilter(this);
    auto* clear = new QPushButton(tr("C&lear"), w);
    SetCtrlId(clear, 1127);
    auto* send = new QPushButton(tr("&Send"), w);
    SetCtrlId(send, 1002);
    row->addWidget(m_pKind);
    row->addWidget(m_pRecipientLabel);
    row->addWidget(m_pRecipient, 1);
    row->addWidget(clear);
    row->addWidget(send);
    connect(m_pKind, &QComboBox::currentIndexChanged, this, [this] { SyncRecipient(); });
    connect(clear, &QPushButton::clicked, this, [this] { Clear(); });
    connect(send, &QPushButton::clicked, this, [this] { Send(); });
    // The first selection was made without the signal, so the enabled state is set by hand once.
    SyncRecipient();
    return w;
}

// The recipient counts only for the trader kind. Text already typed stays in the disabled box, and
// BuildNewMail ignores it for the other kinds.
void CMailMsgFrame::SyncRecipient()
{
    const bool trader = KindTextId() == kKindTrader;
    m_pRecipient->setEnabled(trader);
    m_pRecipientLabel->setEnabled(trader);
}

// Returns 0 when nothing is selected, which BuildNewMail reports as NoKind.
unsigned CMailMsgFrame::KindTextId() const
{
    return m_pKind->currentIndex() < 0 ? 0u : m_pKind->currentData().toUInt();
}

void CMailMsgFrame::StartUp()
{
    SetCaption(m_Shell.Title());
    m_pRecipient->setFocus();
    m_Shell.StopBlink();
    RequestMailList(0);
}

// Start 0 begins a new load: the inbox is emptied and the page guard restarted. Any other value
// asks for a further page, keeping the entries shown and the guard's progress.
void CMailMsgFrame::RequestMailList(int start)
{
    if (start == 0) {
        m_pInbox->clear();
        m_bLoading = true;
        m_Guard.Start(0);
    }
    CMailListRqstMsg rqst = BuildMailListRequest(m_Shell.TraderId(), start);
    // A request that cannot go out ends the load: live mail shows from then on.
    if (!m_Shell.RequestMailList(GetIdentity(), rqst)) {
        m_bLoading = false;
        m_Guard.Stop();
    }
}

// The reader may have placed the cursor anywhere in the inbox and insertPlainText writes at the
// cursor, so it is moved to the end first.
void CMailMsgFrame::AddEntry(const std::string& entry)
{
    m_pInbox->moveCursor(QTextCursor::End);
    m_pInbox->insertPlainText(QString::fromStdString(entry));
    m_pInbox->ensureCursorVisible();
}

// Drives the paging: each page is appended, then the next is requested from the last record id,
// until the guard declines and the load ends. A page ending at record 812 leads to
// RequestMailList(812).
void CMailMsgFrame::OnReply(CBaseMsg* msg)
{
    if (!msg)
        return;
    if (msg->MsgType == static_cast<int>(MsgTypes::MailListRqstMsg)) {
        // The server returned the request: no history comes, and the live mail is shown.
        m_bLoading = false;
        m_Guard.Stop();
        m_Shell.Warn(::LoadResString(6212), ::LoadResString(240));
        return;
    }
    auto* reply = msg->MsgType == static_cast<int>(MsgTypes::MailListRplyMsg) ? dynamic_cast<CMailListRplyMsg*>(msg)
                                                                               : nullptr;
    if (!reply)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TextOf text = [](unsigned id) { return ::LoadResString(id); };
    int last = 0;
    for (int i = 0; i < reply->MailList.GetCount(); ++i) {
        const CMailItem* item = reply->MailList.At(static_cast<std::size_t>(i));
        if (!item)
            continue;
        // Taken before the text is tested, so records without text still move the paging forward.
        last = item->RecordId;
        if (!item->Text.empty())
            AddEntry(InboxEntry(item->Time, item->OriginPid, item->StationType, item->Station, item->Text,
                                m_Shell.TraderId(), m_Settings.newLine, text));
    }
    // Override cursors are stacked in Qt, so each set needs one restore; it is done here, before
    // either way out below.
    QApplication::restoreOverrideCursor();
    if (m_Guard.NextPage(reply->MailList.GetCount(), reply->RqstRecordCnt, kMailPageSize, last)) {
        RequestMailList(last);
        return;
    }
    m_bLoading = false;
}

// While the history loads, a live message adds no entry to the inbox, but the blink and alert
// handling below still runs for it.
void CMailMsgFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    auto* mail = msg && msg->MsgType == static_cast<int>(MsgTypes::MailMsg) ? dynamic_cast<CMailMsg*>(msg) : nullptr;
    if (!mail)
        return;
    if (!m_bLoading && !mail->Text.empty())
        AddEntry(InboxEntry(mail->Time, mail->OriginPid, mail->StationType, mail->Station, mail->Text,
                            m_Shell.TraderId(), m_Settings.newLine, [](unsigned id) { return ::LoadResString(id); }));
    // Mail arriving in the active window counts as seen and ends the blinking. Elsewhere the
    // window calls for attention, except for the trader's own messages.
    if (isActiveWindow())
        m_Shell.StopBlink();
    else if (mail->OriginPid != m_Shell.TraderId())
        QApplication::alert(this);
}

void CMailMsgFrame::changeEvent(QEvent* e)
{
    CBaseFrame::changeEvent(e);
    // The event comes both when the window gains and when it loses activation, so the present
    // state is checked as well.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        m_Shell.StopBlink();
}

void CMailMsgFrame::Send()
{
    const unsigned kind = KindTextId();
    const std::string recipient = m_pRecipient->currentText().trimmed().toStdString();
    CNewMailMsg mail;
    // The outbox goes in as UTF-8, the encoding that the character count in BuildNewMail relies
    // on.
    const SendProblem problem =
        BuildNewMail(kind, recipient, m_pOutbox->toPlainText().toStdString(), m_Shell.SenderId(), mail);
    if (problem != SendProblem::None) {
        m_Shell.Warn(::LoadResString(ProblemText(problem)), ::LoadResString(240));
        // The focus goes to the control that has to be completed; NoText is the remaining case and
        // leads to the outbox.
        QWidget* focus = problem == SendProblem::NoKind ? static_cast<QWidget*>(m_pKind)
                         : problem == SendProblem::NoRecipient ? static_cast<QWidget*>(m_pRecipient)
                                                                : static_cast<QWidget*>(m_pOutbox);
        focus->setFocus();
        return;
    }
    if (!m_Shell.SendMail(mail)) {
        // Nothing went out: the trader hears of it and keeps what he wrote.
        m_Shell.Warn(::LoadResString(kNoConnectionText), ::LoadResString(240));
        return;
    }
    // Reached only once the shell has taken the message, so a failed send changes neither the
    // recipient history nor the outbox.
    m_pRecipient->AddStringToHistory();
    if (m_Settings.clearMsg)
        m_pOutbox->clear();
}

void CMailMsgFrame::Clear()
{
    // A trader's box has no "everyone" entry; findData then gives -1 and the current kind is kept.
    const int everyone = m_pKind->findData(kKindEveryone);
    m_pKind->setCurrentIndex(everyone >= 0 ? everyone : m_pKind->currentIndex());
    m_pRecipient->setEditText(QString());
    m_pOutbox->clear();
    // Setting an index that is already current raises no signal, so the recipient box is
    // synchronised explicitly.
    SyncRecipient();
}

// Enter is handled in two steps: the keypad key or Ctrl+Enter sends from any watched control, the
// plain key only from the outbox and only with enterSends on. Otherwise plain Enter goes on to the
// base class.
bool CMailMsgFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool keypad = key->key() == Qt::Key_Enter || (key->modifiers() & Qt::KeypadModifier);
        if (enter && (keypad || (key->modifiers() & Qt::ControlModifier))) {
            // A held key repeats; the repeats are swallowed without sending, so one press gives
            // one message.
            if (!key->isAutoRepeat())
                Send();
            return true;
        }
        if (watched == m_pOutbox && enter && m_Settings.enterSends) {
            if (!key->isAutoRepeat())
                Send();
            return true; // never a line break while Enter sends
        }
        // Tab jumps straight to the outbox, past the Clear and Send buttons that lie between in
        // the bar.
        if ((watched == m_pRecipient || watched == m_pRecipient->lineEdit()) && key->key() == Qt::Key_Tab &&
            !(key->modifiers() & Qt::ControlModifier)) {
            m_pOutbox->setFocus();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, e);
}

void CMailMsgFrame::ApplyColours()
{
    Paint(m_pInbox, m_Settings.inBack, m_Settings.inText);
    Paint(m_pOutbox, m_Settings.outBack, m_Settings.outText);
}

void CMailMsgFrame::FillMenus(QMenu* commands, QMenu* settings)
{
    for (const auto& [id, text] : {std::pair<unsigned, QString>{ID_SEND, tr("&Send")}, {ID_CLEAR, tr("C&lear")}}) {
        // Each entry stores its command id and runs it through RunCommand, so menu and direct
        // callers share one path.
        QAction* a = commands->addAction(text);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    }
    QAction* options = settings->addAction(tr("&Options..."));
    options->setData(ID_SETTINGS);
    connect(options, &QAction::triggered, this, [this] { RunCommand(ID_SETTINGS); });
}

void CMailMsgFrame::FillViewMenu(QMenu* view)
{
    // The resource text is preferred; the built-in caption serves when the resource is empty.
    QAction* menu = view->addAction(Res(ID_MENU_BAR).isEmpty() ? tr("&Menu Bar") : Res(ID_MENU_BAR));
    menu->setData(ID_MENU_BAR);
    menu->setCheckable(true);
    menu->setChecked(m_Settings.menu);
    connect(menu, &QAction::triggered, this, [this] { RunCommand(ID_MENU_BAR); });
}

// Tells whether the command was handled; ids that are not the messenger's own go on to the frame.
bool CMailMsgFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SEND: Send(); return true;
    case ID_CLEAR: Clear(); return true;
    case ID_SETTINGS: OpenSettings(); return true;
    case ID_MENU_BAR: SetMenuBar(!m_Settings.menu); return true;
    case ID_CLEAR_LINK: m_Shell.NotifyLinkGroup(GetIdentity(), ""); return true;
    default: return OnFrameCommand(id);
    }
}

// Returns at once with the dialog still open, as show() does not wait; the result arrives through
// accepted. While a dialog exists, that same one is returned.
CMailSettingsDlg* CMailMsgFrame::OpenSettings()
{
    if (m_pDialog)
        return m_pDialog;
    m_pDialog = new CMailSettingsDlg(m_Settings, this);
    m_pDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_pDialog, &QDialog::accepted, this, [this] {
        const MailSettings v = m_pDialog->Values();
        // Copied field by field: the dialog began with a copy of the settings, and taking all of
        // it back would overwrite the place, bars or pane sizes changed since.
        m_Settings.clearMsg = v.clearMsg, m_Settings.enterSends = v.enterSends, m_Settings.newLine = v.newLine;
        m_Settings.inBack = v.inBack, m_Settings.inText = v.inText;
        m_Settings.outBack = v.outBack, m_Settings.outText = v.outText;
        ApplyColours();
        SaveSettings(0);
    });
    // The dialog deletes itself on closing, so the pointer is cleared to let the next call build a
    // new one.
    connect(m_pDialog, &QObject::destroyed, this, [this] { m_pDialog = nullptr; });
    m_pDialog->setModal(true);
    m_pDialog->show();
    return m_pDialog;
}

// Flashes only in the list's "on" phase and while the window is inactive; the mail pane and the
// status bar are refreshed on each call regardless.
void CMailMsgFrame::OnBlink()
{
    // The caption flashes with the new-mail blinking while the trader is elsewhere.
    if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList(); list && list->m_bBlinkPhase && !isActiveWindow()) {
        ++m_nFlashes;
        QApplication::alert(this, 500);
    }
    UpdateMailPane();
    if (CTvlStatusBar* bar = GetStatusBar())
        bar->update();
}

void CMailMsgFrame::SaveWindowPos()
{
    const tvl::frames::WindowPlace g = WindowPlaceNow();
    // Has to be set before SavePlaceKeys, which writes nothing without a place; the pane sizes are
    // stored first too, as they go out in the same call.
    m_Settings.windowPos = tvl::maintenance::FrameRect{g.left, g.top, g.right, g.bottom};
    StorePlaceExtras();
    m_Settings.SavePlaceKeys(m_Shell.SettingsFile());
}

void CMailMsgFrame::StorePlaceExtras()
{
    m_Settings.inBox = {m_pInbox->width(), m_pInbox->height()};
    m_Settings.outBox = {m_pOutbox->width(), m_pOutbox->height()};
}

} // namespace tvl::mail
