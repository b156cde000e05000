// The alert popup's widgets (three label and bold value rows, two check boxes) and the host that
// keeps the open popups and remembers where each alert's popup was closed.
#include "FrontEnd/Zari/dialogs/AlertPopups.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tvl::dialogs {

// Shows price alerts in popups that do not take the focus and keeps one such popup per alert key.
// A trigger first looks for the alert's open popup and adds its values there; otherwise it builds
// a new one, places it by the shared rules, registers it and shows it. Cancel, the close box and
// OK without "Close" all run through reject, which steps back one trigger and ends the popup once
// none is left. Ending emits the frame, and the host uses it to move the alert from its open map
// to its remembered places. Market alerts bypass all this with independent popups that delete
// themselves.
CAlertTriggeredDlg::CAlertTriggeredDlg(const std::string& caption) : QDialog(nullptr)
{
    SetCtrlId(this, 190);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (!caption.empty())
        setWindowTitle(Q(caption));
    auto* grid = new QGridLayout(this);
    const int labelIds[3] = {1094, 1095, 1096}, valueIds[3] = {1097, 1098, 1099};
    for (int r = 0; r < 3; ++r) {
        m_labels[r] = TextLabel(this, labelIds[r]);
        m_values[r] = TextLabel(this, valueIds[r]);
        MakeBold(m_values[r]);
        grid->addWidget(m_labels[r], r, 0);
        grid->addWidget(m_values[r], r, 1);
    }
    m_closeNow = new QCheckBox(QStringLiteral("Close"), this);
    SetCtrlId(m_closeNow, 1001);
    m_switchOff = new QCheckBox(QStringLiteral("Disable alert"), this);
    SetCtrlId(m_switchOff, 1002);
    grid->addWidget(m_closeNow, 3, 0, 1, 2);
    grid->addWidget(m_switchOff, 4, 0, 1, 2);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    grid->addWidget(box, 5, 0, 1, 2);
    connect(box, &QDialogButtonBox::accepted, this, &CAlertTriggeredDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CAlertTriggeredDlg::reject);
}

// Adds one value per shown row, then paints the newest ones. A trigger without a third row adds
// nothing to that row's history, so the rows' histories can differ in length.
void CAlertTriggeredDlg::ShowValues(const AlertTriggerValues& v)
{
    for (int r = 0; r < 3; ++r) {
        if (r == 2 && !v.thirdRow)
            continue;
        // Id 0 leaves the label's text from construction or from an earlier trigger.
        if (v.labelIds[r])
            m_labels[r]->setText(ResText(v.labelIds[r]));
        m_hist.Show(r, v.values[r]);
    }
    m_labels[2]->setVisible(v.thirdRow);
    m_values[2]->setVisible(v.thirdRow);
    ShowCurrent();
}

// Writes only the values; the labels and the third row's visibility stay as the latest ShowValues
// set them. A row with an empty history keeps its last text.
void CAlertTriggeredDlg::ShowCurrent()
{
    for (int r = 0; r < 3; ++r)
        if (const std::string* s = m_hist.Current(r))
            m_values[r]->setText(Q(*s));
}

bool CAlertTriggeredDlg::PopValues()
{
    const bool left = m_hist.Pop();
    ShowCurrent();
    return left;
}

// Unless "Close" is checked, OK is one step back: with three triggers shown, the first two presses
// reveal older values and the third ends the popup.
void CAlertTriggeredDlg::accept()
{
    // Emitted before any closing, so a directly connected handler runs while the popup is still
    // open.
    if (m_switchOff->isChecked())
        emit switchOffRequested();
    if (m_closeNow->isChecked())
        Finish();
    else
        reject();
}

void CAlertTriggeredDlg::reject()
{
    if (!PopValues())
        Finish();
}

void CAlertTriggeredDlg::Finish()
{
    // Deletion is deferred, so another button press or close event can still arrive; the flag
    // keeps closing from being emitted twice.
    if (m_finished)
        return;
    m_finished = true;
    // The frame is read before hide(), while the window still stands where the user left it.
    emit closing(frameGeometry());
    hide();
    // This runs inside handlers of the dialog and its own buttons, so deleting at once would
    // destroy objects still on the call stack.
    deleteLater();
}

void CAlertTriggeredDlg::closeEvent(QCloseEvent* e)
{
    // The close box steps back like Esc; the popup goes once the oldest trigger was shown.
    e->ignore();
    reject();
}

// Deletes the popups directly rather than through Finish, so closing is not emitted and m_open is
// not changed while the loop walks it.
CAlertPopupHost::~CAlertPopupHost()
{
    for (auto& [key, dlg] : m_open)
        delete dlg.data();
}

// Null both for an unknown key and for an entry whose popup was destroyed without emitting
// closing, as QPointer then clears itself.
CAlertTriggeredDlg* CAlertPopupHost::Open(const std::string& alertKey) const
{
    auto it = m_open.find(alertKey);
    return it == m_open.end() ? nullptr : it->second.data();
}

std::size_t CAlertPopupHost::OpenCount() const
{
    std::size_t n = 0;
    for (const auto& [key, dlg] : m_open)
        n += !dlg.isNull();
    return n;
}

CAlertTriggeredDlg* CAlertPopupHost::Trigger(const std::string& alertKey, const std::string& caption,
                                             const AlertTriggerValues& v, std::function<void()> onSwitchOff)
{
    // For an open popup only the values are used: its caption and the switch-off callback stay
    // those of the trigger that created it.
    if (CAlertTriggeredDlg* open = Open(alertKey)) {
        if (m_last != open)
            open->raise();
        m_last = open;
        open->ShowValues(v);
        return open;
    }
    // Taken before the new popup is registered, so it counts the others only.
    const bool othersOpen = OpenCount() > 0;
    auto* dlg = new CAlertTriggeredDlg(caption);
    // Gives the unshown dialog a real size, which the placement below needs.
    dlg->adjustSize();
    std::optional<PopupRect> remembered, last;
    if (auto it = m_closedAt.find(alertKey); it != m_closedAt.end())
        remembered = it->second;
    if (m_last) {
        const QRect g = m_last->frameGeometry();
        // Right and bottom are exclusive here, unlike QRect::right(): left 100 and width 200 give
        // 300, not 299, so PopupRect::Width() returns 200.
        last = PopupRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect s = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
    const PopupPlace at = PlaceAlertPopup(remembered, othersOpen, last, dlg->width(), dlg->height(),
                                          PopupRect{s.left(), s.top(), s.left() + s.width(), s.top() + s.height()},
                                          [](int x, int y) { return QGuiApplication::screenAt(QPoint(x, y)) != nullptr; });
    dlg->move(at.x, at.y);
    if (onSwitchOff)
        QObject::connect(dlg, &CAlertTriggeredDlg::switchOffRequested, dlg, std::move(onSwitchOff));
    // The key is captured by value because the connection outlives this call. The captured host
    // stays valid, since its destructor deletes the popups still open.
    QObject::connect(dlg, &CAlertTriggeredDlg::closing, dlg, [this, alertKey](const QRect& g) {
        m_open.erase(alertKey);
        m_closedAt[alertKey] = PopupRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    });
    m_open[alertKey] = dlg;
    m_last = dlg;
    dlg->ShowValues(v);
    dlg->show();
    return dlg;
}

CScannerTriggeredDlg::CScannerTriggeredDlg(const std::string& caption, const MarketAlertRows& rows) : QDialog(nullptr)
{
    SetCtrlId(this, 222);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing by OK, Cancel or the close box destroys the dialog, so nobody has to own it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Q(caption));
    auto* grid = new QGridLayout(this);
    const int labelIds[3] = {1094, 1095, 1096}, valueIds[3] = {1097, 1098, 1099};
    for (int r = 0; r < 3; ++r) {
        QLabel* label = TextLabel(this, labelIds[r]);
        QLabel* value = TextLabel(this, valueIds[r]);
        MakeBold(value);
        if (rows.labelIds[r])
            label->setText(ResText(rows.labelIds[r]));
        value->setText(Q(rows.values[r]));
        label->setVisible(r < 2 || rows.thirdRow);
        value->setVisible(r < 2 || rows.thirdRow);
        grid->addWidget(label, r, 0);
        grid->addWidget(value, r, 1);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    grid->addWidget(box, 3, 0, 1, 2);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The popup enters neither m_open nor m_closedAt, so it affects no price alert's placement or
// count.
CScannerTriggeredDlg* CAlertPopupHost::MarketTrigger(const std::string& caption, const MarketAlertRows& rows)
{
    auto* dlg = new CScannerTriggeredDlg(caption, rows);
    m_lastMarket = dlg;
    dlg->show();
    return dlg;
}

} // namespace tvl::dialogs
