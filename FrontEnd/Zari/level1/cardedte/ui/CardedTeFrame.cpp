// The carded trade entry frame: placement, title, replies, the Enter keys, saving and closing.
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeFrame.h"

#include <algorithm>

#include <QApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeView.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/ResText.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"

namespace {
// A place saved on a screen that is gone, or further out than this one reaches, is moved back so
// that the whole fixed-size window is on the screen at hand.
QPoint KeptOnScreen(QPoint at, QSize size)
{
    QScreen* screen = QGuiApplication::screenAt(at);
    // With no screen under the point the primary one is used; with no screen at all the point is
    // returned unchanged.
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return at;
    const QRect area = screen->availableGeometry();
    // right() is the last pixel inside, hence the + 1: an area from 0 to 1919 and a width of 400
    // allow x up to 1520. The max keeps the upper bound from falling below the lower, which
    // std::clamp does not allow; a window wider than the area goes to its left edge.
    return {std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}
} // namespace

CCardedTeFrame::CCardedTeFrame(const CCteFrameServices& services, QWidget* parent)
    : CBaseFrame(parent), m_Services(services)
{
    SetWindowKind(kWindowKind);
    m_Settings.Section = "CardedTe-" + std::to_string(m_Services.WindowNumber);
    // Loaded before the view is built, because the view is given m_Settings in its constructor.
    if (!m_Services.SettingsFile.empty())
        cte::LoadSettings(m_Settings, m_Services.SettingsFile.c_str());
    m_pView = new CCardedTeView(m_Services, m_Settings, this);
    setCentralWidget(m_pView);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Without saved control bars the default frame stays; otherwise a first value of 0 removes the
    // caption.
    if (m_Settings.HasControlBars)
        setWindowFlag(Qt::FramelessWindowHint, m_Settings.ControlBars[0] == 0);
    // The menu is shown unless saved control bars say otherwise.
    const bool menu = !m_Settings.HasControlBars || m_Settings.ControlBars[1] != 0;
    QMenu* edit = menuBar()->addMenu(QString::fromStdString(GuiResText(2614, "Edit")));
    edit->addAction(QString::fromStdString(GuiResText(32802, "Symbol List...")), this, [this] { m_pView->OnEditList(1); });
    edit->addAction(QString::fromStdString(GuiResText(33143, "Contra List...")), this, [this] { m_pView->OnEditList(2); });
    edit->addAction(QString::fromStdString(GuiResText(33144, "Defaults...")), this, [this] { m_pView->OnDefaults(); });
    menuBar()->setVisible(menu);
    // The size is fixed only after the menu's visibility is settled, and the move below needs that
    // final size to keep the window on the screen.
    resize(sizeHint());
    setFixedSize(size());
    // A position needs both x and y. One from the template is used only when no other window is
    // open, so that a further new window does not land exactly on the first.
    if (m_Settings.WindowPosCount >= 2 && !(m_Settings.IsTemplate() && !m_Services.NoOtherWindow))
        move(KeptOnScreen(QPoint(m_Settings.WindowPos[0], m_Settings.WindowPos[1]), size()));
    // The filter reaches only the child widgets that exist at this moment; one created later would
    // need its own installEventFilter for the Enter and pad keys to work in it.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

CCardedTeFrame::~CCardedTeFrame() = default;

std::string CCardedTeFrame::LinkSymbol() const { return m_pView ? m_pView->CurrentSymbol() : std::string(); }

// Run once the window is to appear: sets the title, "Label - Trader" or the trader alone, and
// corrects the place with the real frame size, which the constructor could not yet know.
void CCardedTeFrame::StartUp()
{
    std::string title = m_Services.Trader;
    if (!m_Services.Label.empty())
        title = m_Services.Label + " - " + title;
    SetCaption(title);
    // Restored before the geometry is read, so the rectangle measured is the normal one.
    if (isMinimized())
        showNormal();
    // Shown, the window knows its border: the whole of it stays on the screen.
    const QRect placed = frameGeometry();
    if (const QPoint kept = KeptOnScreen(placed.topLeft(), placed.size()); kept != placed.topLeft())
        move(kept);
    raise();
}

void CCardedTeFrame::OnReply(CBaseMsg* msg)
{
    // The cast also gives null for a null message, which then falls through to the test below and
    // is ignored.
    if (auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg)) {
        m_pView->OnQuoteReply(reply->GetFirstQuoteItem());
        return;
    }
    // Other messages are judged by type and reject state only; their contents are not passed on.
    if (msg)
        OnReplyOfType(msg->MsgType, msg->IsReject());
}

void CCardedTeFrame::OnReplyOfType(int type, bool hasRejectReasons)
{
    if (cte::ReplyShowsPopup(type, hasRejectReasons) && m_Services.ShowTradeReject)
        m_Services.ShowTradeReject();
}

// Asks for a snapshot of the current symbol without subscribing.
void CCardedTeFrame::RequestQuotes(int)
{
    if (m_Services.RequestQuote)
        m_Services.RequestQuote(m_pView->CurrentSymbol(), false);
}

void CCardedTeFrame::OnSettingsChanged(int, int)
{
    if (!m_Services.ReadGlobals)
        return;
    // Refreshes the frame's own copy in place; the view is then handed the result so that both
    // work with the same switches.
    m_Services.ReadGlobals(m_Services);
    if (m_pView != nullptr)
        m_pView->TakeServices(m_Services);
}

void CCardedTeFrame::Save(bool toTemplate)
{
    if (m_Services.SettingsFile.empty())
        return;
    // The view holds the current acronym list and the window its current place, so both are
    // fetched into m_Settings before writing.
    m_Settings.Acronyms = m_pView->Acronyms();
    FrameRectInto(m_Settings.WindowPos);
    cte::SaveSettings(m_Settings, m_Services.SettingsFile.c_str(), toTemplate,
                      !windowFlags().testFlag(Qt::FramelessWindowHint), menuBar()->isVisible(),
                      isMinimized() || isMaximized());
}

void CCardedTeFrame::changeEvent(QEvent* e)
{
    // The place must be taken as the window leaves its normal state, because Save skips the
    // position while the window is minimised or maximised.
    if (!m_Services.SettingsFile.empty() && LeavesNormalState(e)) {
        FrameRectInto(m_Settings.WindowPos);
        cte::SaveWindowPos(m_Settings, m_Services.SettingsFile.c_str());
    }
    CBaseFrame::changeEvent(e);
}

void CCardedTeFrame::SaveSettings(int number)
{
    m_Settings.Section = "CardedTe-" + std::to_string(number);
    Save(false);
    // The template copy takes effect only for number 1; for other numbers cte::SaveSettings
    // refuses it.
    Save(true);
}

void CCardedTeFrame::SaveAndClose(int number)
{
    m_Settings.Section = "CardedTe-" + std::to_string(number);
    // While this is set closeEvent ignores a close request, so the window cannot go away in the
    // middle of saving.
    m_bClosing = true;
    Save(false);
    Save(true);
    // The section is already written, so closeEvent must not save again into the template.
    // m_bClosing has to be cleared before close(), or that close would be ignored as well.
    m_bSaveOnClose = false;
    m_bClosing = false;
    close();
}

void CCardedTeFrame::CloseWindow()
{
    // Closes without saving anything.
    m_bSaveOnClose = false;
    close();
}

void CCardedTeFrame::closeEvent(QCloseEvent* e)
{
    if (m_bClosing) {
        e->ignore();
        return;
    }
    // A close that came neither from SaveAndClose nor from CloseWindow saves into the template
    // section, so the next new window starts from these values. The frame switches are not part of
    // that save.
    if (m_bSaveOnClose) {
        m_Settings.Section = cte::kTemplateSection;
        Save(false);
    }
    // Quote subscriptions are dropped only once the close is certain, after the early return
    // above.
    m_pView->UnsubscribeAll();
    CBaseFrame::closeEvent(e);
}

namespace {
// The digit (1-10, Insert being 10) of a numeric-pad key that Shift turned into its navigation key.
int ShiftedPadDigit(const QKeyEvent* e)
{
    // The arrow, Home and End keys outside the pad carry the same key codes; only this modifier
    // tells them apart.
    if (!(e->modifiers() & Qt::KeypadModifier))
        return 0;
    const std::pair<int, int> keys[] = {{Qt::Key_End, 1}, {Qt::Key_Down, 2}, {Qt::Key_PageDown, 3},
        {Qt::Key_Left, 4}, {Qt::Key_Clear, 5}, {Qt::Key_Right, 6}, {Qt::Key_Home, 7}, {Qt::Key_Up, 8},
        {Qt::Key_PageUp, 9}, {Qt::Key_Insert, 10}};
    // The results match the digits NumpadPresetQty expects, where 10 stands for the 0 key: Shift
    // with pad 3 arrives as PageDown and gives 3.
    for (const auto& [key, digit] : keys)
        if (e->key() == key)
            return digit;
    return 0;
}
} // namespace

// The Enter keys send; Ctrl+Enter always, the keypad's Enter with TransmitKey, the main Enter by
// EnterXmit and EnterXmitSymbol. Ctrl with Tab or an arrow cycles windows; the pad fills the quantity.
bool CCardedTeFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first receiver decides: a key the field passes on reaches its parents too.
    if (event->type() == QEvent::KeyPress && watched == focusWidget()) {
        auto* e = static_cast<QKeyEvent*>(event);
        // Shift on the numeric pad: the thousands preset of the key's digit.
        if (m_Services.NumPadQty && m_Services.QuickOeQty && m_Services.ShiftThousands && m_Services.NumpadPresetQty)
            if (const int n = ShiftedPadDigit(e); n > 0) {
                // Handled before the window cycling below, which would otherwise take pad Left and
                // Right when Ctrl is held too.
                m_pView->QtyBox()->setText(QString::number(m_Services.NumpadPresetQty(n, true)));
                return true;
            }
        // A held Enter repeats its key press; ignoring the repeats keeps one press from sending
        // several orders.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
            const bool keypad = e->key() == Qt::Key_Enter || (e->modifiers() & Qt::KeypadModifier);
            // Focus can sit on the combo box or on its inner edit, so both count as the symbol
            // field.
            const bool inSymbol = watched == m_pView->SymbolBox()->lineEdit() || watched == m_pView->SymbolBox();
            bool send = false;
            // The pad is tested first, so its Enter follows TransmitKey even with Ctrl held. For
            // the main Enter with EnterXmit and EnterXmitSymbol both on, the symbol field is the
            // one place where it does not send.
            if (keypad)
                send = m_Services.TransmitKey;
            else if (e->modifiers() & Qt::ControlModifier)
                send = true;
            else if (m_Services.EnterXmit)
                send = !m_Services.EnterXmitSymbol || !inSymbol;
            if (send) {
                m_pView->OnSendClicked();
                return true;
            }
        }
        // Ctrl with Tab (Shift: back), Left or Right cycles the shell's windows.
        if (e->modifiers() & Qt::ControlModifier) {
            const int k = e->key();
            if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Left || k == Qt::Key_Right) {
                const bool previous = k == Qt::Key_Backtab || k == Qt::Key_Left || (e->modifiers() & Qt::ShiftModifier);
                if (m_Services.ActivateNextWindow)
                    m_Services.ActivateNextWindow(this, previous);
                // The key is consumed even without a cycling function, so Ctrl+Left and Ctrl+Right
                // do not move the cursor by words in a text field.
                return true;
            }
        }
        // The numeric pad's digits fill the quantity.
        const bool keypad = e->modifiers() & Qt::KeypadModifier;
        // A disabled quantity box is left alone, and the digit then goes to the focused field as
        // usual.
        if (keypad && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9 && m_Services.NumPadQty &&
            m_pView->QtyBox()->isEnabled()) {
            const int digit = e->key() - Qt::Key_0;
            QLineEdit* qty = m_pView->QtyBox();
            // In this mode a digit stands for a whole preset quantity, with 0 passed as 10. Ctrl
            // with ExactQty appends the plain digit instead, and the key is consumed in either
            // case.
            if (m_Services.QuickOeQty) {
                if (m_Services.ExactQty && (e->modifiers() & Qt::ControlModifier))
                    qty->setText(qty->text() + QString::number(digit));
                else if (m_Services.NumpadPresetQty)
                    qty->setText(QString::number(m_Services.NumpadPresetQty(
                        digit == 0 ? 10 : digit, m_Services.ShiftThousands && (e->modifiers() & Qt::ShiftModifier))));
                return true;
            }
            // The first pad digit typed elsewhere replaces the old quantity and moves the focus: 2
            // then 5 from the price box gives "25", since the 5 already reaches the quantity box
            // and takes the normal path.
            if (watched != qty) {
                qty->setFocus();
                qty->setText(QString::number(digit));
                qty->end(false);
                return true;
            }
        }
        // Pressing Ctrl empties the box so that the digits typed while it is held build a new
        // quantity instead of extending the old one.
        if (e->key() == Qt::Key_Control && m_Services.NumPadQty && m_Services.QuickOeQty && m_Services.ExactQty &&
            m_pView->QtyBox()->isEnabled()) {
            m_pView->QtyBox()->clear();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

CBaseFrame* CreateCardedTeFrame(const CCteFrameServices& services, QWidget* parent)
{
    return new CCardedTeFrame(services, parent);
}
