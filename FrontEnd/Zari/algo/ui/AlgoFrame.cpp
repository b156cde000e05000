// The algo order window's frame: settings, caption, the symbol and its quote, position and
// borrow flag, the bars, the menus, and the keys and mouse moves that reach the order line.
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"

#include "FrontEnd/Zari/algo/ui/AlgoBars.h"
#include "FrontEnd/Zari/algo/ui/AlgoSettingsDlg.h"
#include "FrontEnd/Zari/algo/ui/AlgoStatusBar.h"
#include "FrontEnd/Zari/algo/window/AlgoEnterKey.h"
#include "FrontEnd/Zari/algo/window/AlgoEntrySteps.h"
#include "FrontEnd/Zari/algo/window/AlgoSettingsRules.h"
#include "platform/ui/MessageBox.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/algo/window/AlgoSymbolRules.h"
#include "FrontEnd/Zari/algo/window/AlgoWindowActions.h"
#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "platform/ui/VirtualKeys.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "gui/controls/TypedSymbolEnter.h"
#include "gui/format/ResText.h"
#include "platform/core/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
// Runs the algo window around one quoted symbol. SetSymbol gives up the old subscription, clears
// the row and asks for the new quote; OnQuoteReply fills m_Quote, OnQuotePush updates it, and
// m_bRepaint leaves the drawing to the slow tick. m_strRowSymbol is the symbol the row is for, and
// m_bHasQuote tells whether m_Quote can be used. The constructor reads the settings, StartUp fills
// the fields, and WriteSettings gathers the live state again. An event filter on the child widgets
// brings keys and right-button drags to the frame.
QString Text(int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); }

// The digit of a keypad key; with Shift and Num Lock the keypad's keys come as navigation keys.
int PadDigit(const QKeyEvent* e, bool& shifted)
{
    shifted = false;
    // The top digit row and the separate arrow keys share these key codes; without the keypad
    // modifier they give -1 and stay with the field.
    if (!(e->modifiers() & Qt::KeypadModifier))
        return -1;
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
        return e->key() - Qt::Key_0;
    // The digit is recovered from a navigation code, and shifted tells the caller so: keypad Home
    // gives 7 with shifted true, while a plain keypad 7 gives 7 with shifted false.
    shifted = true;
    switch (e->key()) {
    case Qt::Key_Clear: return 5;
    case Qt::Key_PageUp: return 9;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_End: return 1;
    case Qt::Key_Home: return 7;
    case Qt::Key_Left: return 4;
    case Qt::Key_Up: return 8;
    case Qt::Key_Right: return 6;
    case Qt::Key_Down: return 2;
    case Qt::Key_Insert: return 0;
    default: shifted = false; return -1;
    }
}
} // namespace

// The order of the steps counts: settings are read before the widgets that show them are built,
// the view's boxes are filled before its callbacks are set, and the event filters go on last, when
// the child widgets exist.
CAlgoFrame::CAlgoFrame(const CAlgoFrameServices& services, QWidget* parent) : CBaseFrame(parent), m_Services(services)
{
    SetWindowKind(kWindowKind);
    TakeLinkCursor();
    SetIconId(kWindowIcon);
    m_nTimerFlags |= 0x1 | 0x2;
    m_Settings.Section = AlgoSectionName(m_Services.WindowNumber);
    m_strSection = m_Settings.Section;
    m_Keypad.Settings = m_Services.Keypad;
    const char* file = m_Services.SettingsFile.c_str();
    if (!m_Services.SettingsFile.empty()) {
        LoadAlgoSettings(m_Settings, file, true);
        // The quote strip's highlights are the stock watch template's.
        m_Hilite = ReadL1HiliteSettings(file);
    } else {
        PadAlgoColumnOrder(m_Settings.Order, 0);
    }
    // The base frame works on its own copies of these settings. WriteSettings copies them back, so
    // a setting added here needs its line there too, or a change to it is lost at the next save.
    m_nLinkGroup = m_Settings.LinkGroup;
    m_bFocusWnd = m_Settings.FocusWnd != 0;
    m_bTabStop = m_Settings.Tabstop != 0;
    m_bTopmost = m_Settings.Topmost != 0;
    m_bSnapParent = m_Settings.SnapParent != 0;
    m_nSnapGroup = m_Settings.SnapGroup;
    m_nSnapSide = m_Settings.SnapSide;

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_pQuoteBar = new CAlgoQuoteBar(body);
    m_pView = new CAlgoView(m_Services, body);
    m_pStatus = new CAlgoStatusBar(body);
    m_pHkBar = new CAlgoHkButtonBar(body);
    // The list looks orders up through this function at the time of use, so a service that is not
    // set simply finds no order.
    m_pDeskBar = new CAlgoDeskBar(
        [this](int id) { return m_Services.FindDeskOrder ? m_Services.FindDeskOrder(id) : std::nullopt; }, body);
    column->addWidget(m_pQuoteBar);
    column->addWidget(m_pDeskBar);
    column->addWidget(m_pHkBar);
    column->addWidget(m_pView, 1);
    column->addWidget(m_pStatus);
    setCentralWidget(body);
    setStyleSheet("CAlgoFrame { background: rgb(24,24,24); }");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    FillMenus(menuBar());
    ApplyBars();
    m_pQuoteBar->setVisible(m_Settings.ShowQuote);
    // A window always starts without its desk link; its hotkey buttons are its own section's.
    m_pDeskBar->hide();
    if (!m_Services.SettingsFile.empty())
        m_pHkBar->LoadButtons(m_Settings.Section, m_Services.SettingsFile);
    m_pHkBar->setVisible(m_Settings.Bars.HotkeyBar);
    m_pHkBar->Pressed = [this](int id) { RunHkButton(id); };
    m_pDeskBar->Picked = [this](CAlgoDeskList::Outcome o) { OnDeskOutcome(o); };

    // Runs before the view's callbacks below are assigned, so filling the boxes does not reach the
    // frame's handlers.
    m_pView->InitControls();
    SetSymbolCompletion(m_pView->SymbolBox(), !m_Services.SymAutoComplete || m_Services.SymAutoComplete());
    m_pView->SymbolTaken = [this](const std::string& s) {
        // A symbol started by a letter in quantity or price hands the focus back there.
        QWidget* back = m_pNextFocus;
        // Cleared before the symbol is taken, so the way back is used once and a later symbol
        // change does not move the focus.
        m_pNextFocus = nullptr;
        TakeSymbolText(s);
        if (back)
            back->setFocus();
    };
    m_pView->AccountTaken = [this] { RefreshAccountState("", ""); };
    m_pView->SideChanged = [this] { UpdateSideColours(); };
    m_pView->SendRequested = [this] { SendAlgoOrder(); };
    m_pView->SymbolDropped = [this](const std::string& symbol) {
        SetSymbol(symbol, false, true);
        raise();
        activateWindow();
    };
    m_pView->ChangingOrder = [this] { return ChangeOrderMode(); };
    m_pView->DeskDropped = [this](const std::string& text) {
        if (!ChangeOrderMode())
            OnDeskDrop(text);
    };
    m_pView->ChangedOrderParams = [this](CAlgoStrat& out) {
        return m_Services.ChangedOrderParams && m_Services.ChangedOrderParams(m_Changed.RecordId, out);
    };
    // The panel's fields hear the window's keys like the line's own.
    m_pView->PanelShown = [this](QWidget* panel) {
        // The loop at the end of the constructor reaches only the widgets that exist then, so a
        // panel shown later gets its filters here. Installing the same filter twice on a widget is
        // harmless in Qt, which keeps one entry.
        for (QWidget* w : panel->findChildren<QWidget*>())
            w->installEventFilter(this);
    };
    connect(m_pView->SymbolBox(), &QComboBox::editTextChanged, this, [this] { UpdateSymbolColours(); });
    m_pQuoteBar->Clicked = [this](int column, int x) { OnQuoteClick(column, x); };
    m_pStatus->PositionClicked = [this] {
        // A short position fills in its size without the sign: -300 gives a quantity of 300.
        m_pView->SetQty(std::to_string(std::abs(m_nPosition)));
        if (m_pView->QtyEdit()->hasFocus())
            m_pView->QtyEdit()->selectAll();
    };
    m_pStatus->ConnectionDoubleClicked = [this] {
        if (m_Services.MainCommand)
            m_Services.MainCommand(32782);
    };
    m_pStatus->ShowConnection(m_Services.Connected && m_Services.Connected());

    // Size and place: a new window while another is open keeps the template's size, not its place.
    const bool placeToo = !(m_Settings.IsTemplate() && !m_Services.NoOtherWindow);
    if (m_Settings.WindowPosSaved && m_Settings.WindowPosCount == 4) {
        // The four numbers are left, top, right and bottom: 100, 50, 700, 250 gives 600 by 200.
        // Smaller results are raised to 360 by 150.
        resize(std::max(360, m_Settings.WindowPos[2] - m_Settings.WindowPos[0]),
               std::max(150, m_Settings.WindowPos[3] - m_Settings.WindowPos[1]));
        if (placeToo)
            move(m_Settings.WindowPos[0], m_Settings.WindowPos[1]);
    } else {
        resize(560, 190);
        // A place saved without a full rectangle still positions the window, at the default size.
        if (m_Settings.WindowPosCount >= 2 && placeToo)
            move(m_Settings.WindowPos[0], m_Settings.WindowPos[1]);
    }
    m_pQuoteBar->BuildColumns(false, WidthsSaved(), m_Settings.Order, m_Settings.Widths);
    if (m_bTopmost)
        SetTopmost();

    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // findChildren does not include the frame itself, so it needs its own filter for keys and
    // drags that land on it directly.
    installEventFilter(this);
}

CAlgoFrame::~CAlgoFrame()
{
    m_nTimerFlags = 0;
    // CloseWindow skips the save and the unsubscribe that goes with it, so the row's subscription
    // is given back here.
    if (!m_strRowSymbol.empty() && m_Services.RequestQuote)
        m_Services.RequestQuote(m_strRowSymbol, false);
}

// The saved widths count once the place was saved with them; a place saved alone (a minimise
// before any save) keeps the default columns rather than hiding them all.
bool CAlgoFrame::WidthsSaved() const { return m_Settings.WindowPosSaved && m_Settings.WidthCount > 0; }

void CAlgoFrame::SetChangedOrder(const CAlgoChangedOrder& order) { m_Changed = order; }

void CAlgoFrame::ApplyWindowDefaults()
{
    // The order being changed and the desk order chosen keep the fields they filled in: the
    // window's defaults would replace them in the order that goes.
    if (ChangeOrderMode() || ChosenDeskOrder())
        return;
    m_pView->ApplyDefaults(m_Settings.Defaults);
}

void CAlgoFrame::ApplyBars()
{
    // Qt hides a window whose flags change, so a caller that does this on a visible window has to
    // show it again, as the title bar command does.
    setWindowFlag(Qt::FramelessWindowHint, !m_Settings.Bars.Caption);
    menuBar()->setVisible(m_Settings.Bars.Menu);
}

// Builds the same menus for the menu bar and for the right-click popup. The target must be a
// QMenuBar or a QMenu, since anything that is not a menu bar is cast to QMenu without a check.
void CAlgoFrame::FillMenus(QWidget* target)
{
    auto popup = [target](const QString& title) {
        if (auto* bar = qobject_cast<QMenuBar*>(target))
            return bar->addMenu(title);
        return static_cast<QMenu*>(target)->addMenu(title);
    };
    auto add = [this](QMenu* m, int id, const char* english, bool checkable) {
        QAction* a = m->addAction(Text(id, english), this, [this, id] { OnCommand(id); });
        // The id is kept on the action so that the aboutToShow handler can ask IsChecked and
        // IsEnabled for it.
        a->setData(id);
        a->setCheckable(checkable);
        return a;
    };
    QMenu* commands = popup(Text(2613, "Commands"));
    add(commands, 33102, "Reset Quote Columns", false);
    add(commands, 32886, "Link Windows", false);
    QMenu* settings = popup(Text(2614, "Settings"));
    add(settings, 32804, "Menu", true);
    add(settings, 32877, "Title Bar", true);
    add(settings, 33101, "Quote Bar", true);
    add(settings, 33104, "Status Bar", true);
    add(settings, 33170, "Desk Bar", true);
    add(settings, 33220, "Hotkey Button Bar", true);
    add(settings, 33218, "Hotkey Buttons...", false);
    settings->addSeparator();
    settings->addAction(Text(62809, "Window Settings..."), this, [this] { OnCommand(33113); })->setData(33113);
    settings->addSeparator();
    settings->addAction(Text(63305, "Save Strategy Defaults"), this, [this] { OnCommand(1596); })->setData(1596);
    settings->addAction(Text(63306, "Reload Strategy Defaults"), this, [this] { OnCommand(1793); })->setData(1793);
    for (QMenu* m : {commands, settings})
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            // Ticks and enabling are worked out each time the menu opens, because bars also change
            // through keys, the settings dialog and desk drops, none of which touch the actions.
            for (QAction* a : m->actions()) {
                if (a->isCheckable())
                    a->setChecked(IsChecked(a->data().toInt()));
                a->setEnabled(IsEnabled(a->data().toInt()));
            }
        });
}

bool CAlgoFrame::IsChecked(int id) const
{
    switch (id) {
    case 32804: return menuBar()->isVisible();
    case 32877: return !(windowFlags() & Qt::FramelessWindowHint);
    case 33101: return m_pQuoteBar->isVisible();
    case 33104: return m_pStatus->isVisible();
    case 33170: return m_pDeskBar->isVisible();
    case 33220: return m_pHkBar->isVisible();
    default: return false;
    }
}

bool CAlgoFrame::IsEnabled(int id) const
{
    switch (id) {
    case 33170: return false;  // the desk bar's state is shown; a desk drop switches it on
    case 33220: return !(m_Services.Restricted && m_Services.Restricted());
    // The window takes the size of its lines: it is neither sized by hand nor maximised.
    case SC_SIZE:
    case SC_MAXIMIZE: return false;
    case SC_MOVE: return !isMinimized() && !isMaximized();
    case SC_MINIMIZE: return !isMinimized();
    case SC_RESTORE: return isMinimized() || isMaximized();
    case 33218: return m_Services.HotKeys != nullptr;
    default: return true;
    }
}

// Takes ids from menus, accelerators and the hotkey buttons. Hotkey ranges are tried first, then
// button ids, then the window's own commands; an id that fits none of them does nothing.
void CAlgoFrame::OnCommand(int id)
{
    if (const CHotKeyTable* t = m_Services.HotKeys;
        t && (t->InCommandRange1(static_cast<unsigned>(id)) || t->InCommandRange2(static_cast<unsigned>(id)))) {
        // The second range is the same rows pressed with the sending modifier.
        const bool sending = t->InCommandRange2(static_cast<unsigned>(id));
        // Taking the offset off turns a second-range id into the first-range id of the same row,
        // so ExecuteHotkey gets one id per hotkey and the sending choice separately.
        ExecuteHotkey(static_cast<unsigned>(sending ? id - hk::kSecondRangeOffset : id), sending);
        return;
    }
    if (AlgoHkSlotOf(id) >= 0) {
        RunHkButton(id);
        return;
    }
    switch (id) {
    case 32804:
        m_Settings.Bars.Menu = !menuBar()->isVisible();
        menuBar()->setVisible(m_Settings.Bars.Menu);
        break;
    case 32877: {
        m_Settings.Bars.Caption = !m_Settings.Bars.Caption;
        // The rectangle is kept because the flag change in ApplyBars hides the window and can
        // shift it; it is put back before the window is shown again.
        const QRect keep = geometry();
        ApplyBars();
        setGeometry(keep);
        show();
        break;
    }
    case 33101:
        m_pQuoteBar->setVisible(!m_pQuoteBar->isVisible());
        m_Settings.ShowQuote = m_pQuoteBar->isVisible();
        break;
    case 33102: m_pQuoteBar->BuildColumns(true, false, m_Settings.Order, m_Settings.Widths); break;
    case 33104: m_pStatus->setVisible(!m_pStatus->isVisible()); break;
    case 33170: ToggleDeskBar(); break;
    case 33220:
        // A disabled menu entry runs nothing, from a key or a script either.
        if (IsEnabled(33220))
            ToggleHotkeyBar();
        break;
    case 33218: EditHotkeyBar(); break;
    case 32886: OnFrameCommand(ID_START_LINKING); break;
    case 33113: OnWindowSettings(); break;
    case 1596: SaveStrategyDefaults(); break;
    case 1793: ReloadStrategyDefaults(); break;
    case 32893: close(); break;
    case 57665:
        if (m_Services.ExitApplication)
            m_Services.ExitApplication();
        break;
    default: break;
    }
}

void CAlgoFrame::OnWindowSettings()
{
    QTableWidget* list = m_pQuoteBar->List();
    std::vector<std::string> headers;
    std::vector<bool> shown;
    for (int c = 0; c < CAlgoWindowSettings::kStored; ++c) {
        const QTableWidgetItem* h = list->horizontalHeaderItem(c);
        headers.push_back(h ? h->text().toStdString() : std::string());
        // A column of zero width counts as not shown even when it is not hidden, so its tick in
        // the dialog starts off.
        shown.push_back(!list->isColumnHidden(c) && list->columnWidth(c) > 0);
    }
    CAlgoSettingsDlg dlg(m_Services, headers, shown, m_Settings.Defaults, this);
    m_pSettingsDlg = &dlg;
    tvl::frames::CFrameList* frames = tvl::frames::GetFrameList();
    // Without a frame list the dialog runs on its own, and its result is turned into the same IDOK
    // or IDCANCEL.
    const int answer = frames ? frames->DoModal(&dlg, 0, true) : (dlg.exec() == QDialog::Accepted ? IDOK : IDCANCEL);
    // The dialog lives on this function's stack, so the pointer is dropped as soon as it has
    // closed, whatever the answer.
    m_pSettingsDlg = nullptr;
    if (answer != IDOK)
        return;
    m_Settings.Defaults = dlg.Defaults();
    std::array<int, CAlgoWindowSettings::kColumns> order{}, widths{};
    // Starts from the widths on screen, so columns the trader resized keep their size and the
    // ticks only change which ones are shown.
    m_pQuoteBar->SaveColumnWidths(order, widths);
    AlgoApplyColumnTicks(widths, dlg.Ticks());
    for (int c = 0; c < CAlgoWindowSettings::kStored; ++c) {
        const int w = widths[static_cast<std::size_t>(c)];
        list->setColumnHidden(c, w <= 0);
        if (w > 0)
            list->setColumnWidth(c, w);
    }
    RepaintQuote();
    ApplyWindowDefaults();
    // Saved twice, to the window's own section and to the template.
    WriteSettings(false, false);
    WriteSettings(false, true);
}

void CAlgoFrame::StartUp()
{
    m_bHasQuote = false;
    // The default widths share the strip's width as the window shows it.
    m_pQuoteBar->BuildColumns(false, WidthsSaved(), m_Settings.Order, m_Settings.Widths);
    BuildHkButtons();
    // This branch reads m_Changed, so SetChangedOrder has to be called before StartUp. The
    // window's defaults are not applied to a changed order.
    if (ChangeOrderMode()) {
        m_pHkBar->hide();
        menuBar()->setVisible(false);
        char label[64];
        std::snprintf(label, sizeof label, "Changing order #%d", m_Changed.RecordId);
        m_pView->SetChangeLabel(label);
        m_pView->EnableOrderIdentity(false);
        m_pView->SetQty(std::to_string(m_Changed.Qty));
        m_pView->SelectSide(m_Changed.Side);
        m_pView->SetSymbol(m_Changed.Symbol);
        m_pView->AcctBox()->setEditText(QString::fromStdString(m_Changed.Acct));
        m_pView->SetPrice(m_Changed.Price);
        m_pView->DestBox()->setCurrentIndex(m_pView->DestBox()->findText(QString::fromStdString(m_Changed.Dest)));
        // The strategy box has to hold this destination's strategies before the order's own can be
        // found in it, and the panel is then shown for the pair.
        m_pView->FillStrategies(m_Changed.Dest);
        // MatchFixedString ignores case, unlike the plain findText calls for destination and TIF,
        // which want the exact text.
        m_pView->StrategyBox()->setCurrentIndex(
            m_pView->StrategyBox()->findText(QString::fromStdString(m_Changed.Strategy), Qt::MatchFixedString));
        m_pView->ShowStrategyPanel(m_Changed.Dest, m_Changed.Strategy);
        m_pView->TifBox()->setCurrentIndex(m_pView->TifBox()->findText(QString::fromStdString(m_Changed.Tif)));
        UpdateSideColours();
        m_pView->QtyEdit()->setFocus();
    } else {
        m_pView->ApplyDefaults(m_Settings.Defaults);
    }
    UpdateCaption("");
    ShowSymbol();
    UpdateSideColours();
    UpdateSymbolColours();
}

void CAlgoFrame::ShowSymbol()
{
    // After the first reply this only renews the subscription, which is what Resubscribe relies
    // on. Before it, the starting symbol is loaded: the changed order's, or the one saved in the
    // window's own section. A window on the template section starts without one.
    if (m_bQuoteReplied) {
        RequestSymbolQuote(m_strRowSymbol, true);
        return;
    }
    if (ChangeOrderMode()) {
        m_pView->SetSymbol(m_Changed.Symbol);
        SetSymbol("", false, false);
        return;
    }
    if (m_strRowSymbol.empty() && !m_Settings.IsTemplate() && !m_Settings.Symbol.empty()) {
        m_pView->SetSymbol(m_Settings.Symbol);
        SetSymbol("", false, false);
    }
}

// An empty given means the text in the symbol box, which is why callers often fill the box and
// then pass "". Without force, a symbol that is already both the row's and the quote's is left
// alone, so its subscription, position and message survive.
void CAlgoFrame::SetSymbol(const std::string& given, bool force, bool tellLinkGroup)
{
    const std::string symbol = given.empty() ? m_pView->Symbol() : given;
    const std::string cur = CurrentQuoteSymbol();
    if (!force && symbol == m_strRowSymbol && symbol == cur)
        return;
    // The old symbol is given up before the row changes; the request also clears m_bHasQuote and
    // the row's quote pointer.
    RequestSymbolQuote(cur, false);
    m_bRepaint = true;
    m_bHasQuote = false;
    m_Row.Clear();
    m_Row.Symbol = symbol;
    // Set before the new request, because OnQuoteReply drops a reply for any other symbol.
    m_strRowSymbol = symbol;
    m_strMessage.clear();
    m_pStatus->Clear();
    UpdateShortRestriction();
    m_bEtb = false;
    m_nPosition = 0;
    RequestSymbolQuote(m_strRowSymbol, true);
    // SetLinkedSymbol passes false for tellLinkGroup; otherwise a symbol received from the group
    // would be broadcast back to it.
    if (tellLinkGroup && m_nLinkGroup > 0 && m_Services.BroadcastLinkedSymbol)
        m_Services.BroadcastLinkedSymbol(symbol, m_nLinkGroup);
    RepaintQuote();
}

void CAlgoFrame::TakeSymbolText(const std::string& given)
{
    const std::string symbol = given.empty() ? m_pView->Symbol() : given;
    // Text that names the row's symbol again changes nothing, so leaving the box unedited neither
    // renews the quote nor tells the link group.
    if (symbol != m_strRowSymbol)
        SetSymbol(symbol, false, true);
}

void CAlgoFrame::RequestSymbolQuote(const std::string& raw, bool subscribe)
{
    std::string symbol = raw;
    while (!symbol.empty() && symbol.front() == ' ')
        symbol.erase(symbol.begin());
    while (!symbol.empty() && symbol.back() == ' ')
        symbol.pop_back();
    if (!symbol.empty()) {
        // The trimmed text is kept because replies are compared with it exactly: " AB " is stored
        // and requested as "AB". A blank symbol sends nothing and only refreshes the caption.
        if (subscribe)
            m_strRowSymbol = symbol;
        if (m_Services.RequestQuote)
            m_Services.RequestQuote(symbol, subscribe);
        if (!subscribe) {
            m_bHasQuote = false;
            m_Row.Quote = nullptr;
        }
    }
    UpdateCaption("");
}

void CAlgoFrame::OnQuoteReply(const CQuoteInfo* item, int permissionId)
{
    // Set even for an empty reply or one for another symbol: it records that quotes are being
    // answered, which switches ShowSymbol from loading a starting symbol to renewing the current
    // one.
    m_bQuoteReplied = true;
    m_bRepaint = true;
    // A reply can arrive after the trader has moved to another symbol; taking it would put the
    // wrong prices in the row.
    if (!item || item->Sym.empty() || item->Sym != m_strRowSymbol)
        return;
    m_Quote = *item;
    m_Quote.ComputeDerivedValues();
    m_bHasQuote = true;
    // The row points at the frame's own copy and not at item, so the pointer stays good after this
    // call and later pushes show through it.
    m_Row.Quote = &m_Quote;
    m_Row.Symbol = item->Sym;
    m_Row.ClearHilite();
    bool trade = true, quote = true;
    // Id 127 is not looked up and leaves both rights granted, as does a missing QuoteRights
    // service.
    if (permissionId != 127 && m_Services.QuoteRights)
        m_Services.QuoteRights(permissionId, trade, quote);
    m_Row.Permitted = trade;
    m_Row.Permitted2 = quote;
    m_Row.News = item->NewsFlag();
    AlgoSetChangeTicks(m_Row, m_Quote, trade, trade);
    if (m_Services.ApplyRecordMarks)
        m_Services.ApplyRecordMarks(m_Quote, m_Row);
    m_pView->SetSymbol(item->Sym);
    // Still in the symbol field, the trader types the next symbol over this one.
    if (QComboBox* sym = m_pView->SymbolBox(); focusWidget() == sym || focusWidget() == sym->lineEdit())
        sym->lineEdit()->selectAll();
    m_strRowSymbol = item->Sym;
    RepaintQuote();
    UpdateShortRestriction();
    // Has to follow m_bHasQuote and m_Quote, since the position lookup uses the new quote's
    // instrument. The empty arguments take symbol and account from the fields.
    RefreshAccountState("", "");
    UpdateCaption("");
    UpdateSymbolColours();
    m_pView->AddSymbolToHistory();
    // Comes last, when quote, position and fields all belong to the new symbol.
    OnHotkeyQuote(item->Sym);
}

void CAlgoFrame::OnQuotePush(const CQuoteInfo& updated, unsigned changed, unsigned sizes)
{
    if (!m_bHasQuote || updated.Sym != m_Quote.Sym)
        return;
    m_Quote = updated;
    m_Quote.ComputeDerivedValues();
    // Ticks are worked out after m_Quote has been replaced and its derived values computed,
    // because the row's pointer already shows the new prices.
    const AlgoTickPush pushed = AlgoPushRowTicks(m_Row, m_Quote, changed, sizes);
    // Countdowns are set only for a finite highlight of a type other than 1; otherwise the marks
    // are left as they are.
    const bool timed = m_Hilite.HiliteType != 1 && m_Hilite.FiniteHilite;
    const int d = m_Hilite.HiliteDuration;
    auto& counts = m_Row.Marks;
    if (pushed.Last && timed)
        counts[CSwRow::kLast] = d;
    if (pushed.Bid && timed)
        counts[CSwRow::kBid] = d;
    if (pushed.Ask && timed)
        counts[CSwRow::kAsk] = d;
    // High and low stay marked for a count of at least 5: a duration of 2 becomes 5, a duration of
    // 8 stays 8.
    if ((changed & 0x10) && timed)
        counts[CSwRow::kHigh] = std::max(d, 5);
    if ((changed & 0x20) && timed)
        counts[CSwRow::kLow] = std::max(d, 5);
    // Nothing is drawn here, so a burst of pushes costs one repaint at the next slow tick.
    m_bRepaint = true;
}

void CAlgoFrame::OnMarketAlert(const CAlert2Msg& alert)
{
    if (!m_bHasQuote)
        return;
    // The market record is looked up at an alert only while the row has none, then reused for the
    // following alerts.
    if (m_Row.Mdx == nullptr && m_Services.FindMarketRecord)
        m_Row.Mdx = m_Services.FindMarketRecord(m_Quote);
    m_Row.ApplyAlertMsg(alert);
    m_bRepaint = true;
}

bool CAlgoFrame::OnPositionMessage(const std::string& root, const std::string& acct, int position)
{
    // The message must match the root and account last set by RefreshAccountState and also the
    // root of the quote itself, because the symbol field can already name something else.
    if (root != m_strRoot || acct != m_strAcct || !m_bHasQuote || AlgoRootOf(m_Quote.Sym) != root)
        return false;
    // The result tells the caller whether the shown position changed, so a repeated value gives
    // false.
    if (position == m_nPosition)
        return false;
    m_nPosition = position;
    m_pStatus->ShowPosition(m_nPosition);
    return true;
}

void CAlgoFrame::OnBorrowInfoReply(const std::string& text)
{
    m_bEtb = AlgoBorrowReplyEtb(text, m_strAcct, m_strRoot);
    m_pStatus->ShowBorrowFlag(m_bEtb);
}

void CAlgoFrame::OnOrderLine(const std::string& symbol, const std::string& text, char subType)
{
    if (!m_bHasQuote || symbol != m_Quote.Sym || text.empty() || subType == 'C')
        return;
    m_strMessage = text;
    m_pStatus->SetMessage(text, 0);
}

void CAlgoFrame::OnTradeLine(const std::string& symbol, const std::string& text, char subType, char side)
{
    if (!m_bHasQuote || symbol != m_Quote.Sym || text.empty() || subType == 'C')
        return;
    m_strMessage = text;
    m_pStatus->SetMessage(text, AlgoTradeLineColour(subType, side));
}

void CAlgoFrame::OnLogLine(const std::string& text, char subType, unsigned flags)
{
    // A log line carries no symbol of its own, so it is matched by looking for the quote's symbol
    // in its text.
    if (!m_bHasQuote || subType == 'C' || !AlgoTextNamesSymbol(text, m_Quote.Sym))
        return;
    m_strMessage = text;
    m_pStatus->SetMessage(text, (flags & 1u) ? 0xC46200 : 0);
}

// Empty arguments stand for the fields' current text. The root and account stored here are what
// later position messages and borrow replies are matched against, so they are set before the
// borrow request goes out.
void CAlgoFrame::RefreshAccountState(const std::string& symbol, const std::string& acct)
{
    const std::string s = symbol.empty() ? m_pView->Symbol() : symbol;
    const std::string a = acct.empty() ? m_pView->Account() : acct;
    UpdateCaption(a);
    m_strRoot = AlgoRootOf(s);
    m_strAcct = a;
    m_nPosition = m_Services.PositionOf ? m_Services.PositionOf(m_strRoot, m_strAcct, m_bHasQuote ? m_Quote.Instrument : 0)
                                        : 0;
    m_pStatus->ShowPosition(m_nPosition);
    RequestBorrowInfo();
}

void CAlgoFrame::RequestBorrowInfo()
{
    // The flag is taken down before asking, so the former symbol's answer is not shown while the
    // new one is awaited or when no request can be made.
    m_bEtb = false;
    m_pStatus->ShowBorrowFlag(false);
    const std::string text = AlgoBorrowRequestText(m_strAcct, m_strRoot);
    if (!text.empty() && m_Services.SendBorrowRequest)
        m_Services.SendBorrowRequest(text, m_strAcct);
}

void CAlgoFrame::UpdateCaption(const std::string& acct)
{
    const std::string a = acct.empty() ? m_pView->Account() : acct;
    SetCaption(BuildAlgoCaption(CurrentQuoteSymbol(), m_bHasQuote ? m_Quote.Description : std::string(), a,
                                m_Services.AcctInTitle, m_Services.SymOnLeft, m_nLinkGroup));
}

void CAlgoFrame::OnQuoteClick(int column, int x)
{
    if (!m_bHasQuote)
        return;
    if (column == 12) {
        const std::string symbol = m_Quote.Sym;
        switch (AlgoClickIcons(m_Row, x)) {
        case AlgoIconAction::News:
            if (m_Services.OpenNews)
                m_Services.OpenNews(symbol);
            break;
        case AlgoIconAction::Alert:
            // A restricted station does not open the alerts: the notice stays.
            if (m_Services.Restricted && m_Services.Restricted()) {
                m_Row.Alert = true;
                return;
            }
            if (m_Services.MainCommand)
                m_Services.MainCommand(32842);
            break;
        case AlgoIconAction::Imbalances:
            if (m_Services.OpenImbalances)
                m_Services.OpenImbalances(symbol);
            break;
        case AlgoIconAction::None: return;
        }
        RepaintQuote();
        return;
    }
    const int decimals = m_Quote.PriceDisplay;
    auto price = [&](double v) {
        return m_Services.FormatPrice ? m_Services.FormatPrice(v, decimals) : std::to_string(v);
    };
    // A click on the last price sets only the price; a click on bid or ask also picks the side,
    // with the current position taken into account. Prices of zero or less are ignored, so an
    // empty cell leaves the order line as it is.
    if (column == 1 && tvl::algo::DisplayedLast(m_Quote) > 0)
        m_pView->SetPrice(price(tvl::algo::DisplayedLast(m_Quote)));
    if ((column == 3 && m_Quote.BidPrice > 0) || (column == 4 && m_Quote.AskPrice > 0)) {
        m_pView->SetPrice(price(column == 3 ? m_Quote.BidPrice : m_Quote.AskPrice));
        m_pView->SelectSide(AlgoClickSide(column, m_nPosition));
        UpdateSideColours();
    }
}

void CAlgoFrame::RepaintQuote()
{
    tvl::algo::QuoteCellFormat f;
    const int decimals = m_Quote.PriceDisplay;
    f.Price = [this, decimals](double v) {
        return m_Services.FormatPrice ? m_Services.FormatPrice(v, decimals) : std::to_string(v);
    };
    f.TickSign = m_Services.TickSign;
    tvl::algo::QuoteRowValues own;
    own.RecordedSize = m_Row.PrevLastSize;
    own.RecordedPrice = m_Row.PrevLast;
    if (m_Row.Mdx) {
        own.AlertPrice1 = m_Row.Mdx->IndicatorHigh();
        own.AlertPrice2 = m_Row.Mdx->IndicatorLow();
    }
    // m_Quote keeps the former symbol's values after a change of symbol, so the pointer is set
    // from m_bHasQuote each time to keep them off the strip.
    m_Row.Quote = m_bHasQuote ? &m_Quote : nullptr;
    m_pQuoteBar->ShowQuote(m_Row, f, m_Hilite, own);
    m_pQuoteBar->ShowRow(m_Row);
}

void CAlgoFrame::UpdateShortRestriction()
{
    m_pStatus->ShowShortRestriction(m_bHasQuote && m_Services.ShortSaleRestricted &&
                                    m_Services.ShortSaleRestricted(m_Quote));
}

void CAlgoFrame::OnSlowTick()
{
    // While the quote bar is hidden the flag stays set, so the first tick after it is shown again
    // draws the latest values.
    if (m_bRepaint && m_pQuoteBar->isVisible()) {
        m_bRepaint = false;
        RepaintQuote();
        UpdateShortRestriction();
    }
}

void CAlgoFrame::OnTimer1s()
{
    CheckPendingHotkey();
    if (L1HiliteTick(m_Row, m_Hilite))
        m_bRepaint = true;
}

void CAlgoFrame::OnPriceAlertSymbol(const std::string& symbol)
{
    if (symbol.empty() || symbol != CurrentQuoteSymbol())
        return;
    m_Row.Alert = true;
    // The alert icon is set in any case; the timed mark is added only when alert highlighting is
    // on.
    if (m_Hilite.HiliteAlerts)
        m_Row.Marks[CSwRow::kAlert] = 5;
    m_bRepaint = true;
}

void CAlgoFrame::OnBlink() { m_pStatus->ShowConnection(m_Services.Connected && m_Services.Connected()); }

void CAlgoFrame::Resubscribe() { ShowSymbol(); }

void CAlgoFrame::UpdateSideColours() { m_pView->SetSideColours(m_pView->SideCode()); }

// The colour tells whether the box's text is the symbol the row is for, so text typed but not yet
// taken can be told apart.
void CAlgoFrame::UpdateSymbolColours() { m_pView->SetSymbolColours(m_pView->Symbol() == m_strRowSymbol); }

void CAlgoFrame::OnSettingsChanged(int, int)
{
    if (m_Services.ReadSwitches) {
        // The service is handed m_Services to update, so the keypad's own copy of its settings has
        // to be renewed afterwards.
        m_Services.ReadSwitches(m_Services);
        m_Keypad.Settings = m_Services.Keypad;
    }
    m_pView->FillDestinations();
    m_pView->FillPriceTypes("");
    m_pView->FillTifs("");
    UpdateSideColours();
    SetSymbolCompletion(m_pView->SymbolBox(), !m_Services.SymAutoComplete || m_Services.SymAutoComplete());
    BuildHkButtons();
    if (!m_strRowSymbol.empty()) {
        // Giving up the symbol and asking again brings a fresh reply, and OnQuoteReply then
        // restores the position, which is zero until that happens.
        RequestSymbolQuote(m_strRowSymbol, false);
        m_nPosition = 0;
        RequestSymbolQuote(m_strRowSymbol, true);
    }
}

void CAlgoFrame::OnStationConfig()
{
    m_pView->FillPriceTypes("");
    m_pView->ShowSwipe(m_Services.SwipeEnabled && m_Services.SwipeEnabled());
    if (!m_strRowSymbol.empty()) {
        RequestSymbolQuote(m_strRowSymbol, false);
        m_nPosition = 0;
        RequestSymbolQuote(m_strRowSymbol, true);
    }
}

void CAlgoFrame::OnQuoteDescription(void* quote)
{
    // The argument is untyped, so the caller must pass a CQuoteInfo or null. Only a description
    // for the row's symbol leads to a new request.
    const auto* q = static_cast<const CQuoteInfo*>(quote);
    if (q && !q->Sym.empty() && q->Sym == m_strRowSymbol)
        RequestSymbolQuote(m_strRowSymbol, true);
}

void CAlgoFrame::OnPropDestList()
{
    m_pView->FillDestinations();
    // Filling the box again can lose the chosen destination, so the defaults are put back; a
    // changed order and a chosen desk order are left out of this.
    ApplyWindowDefaults();
}

void CAlgoFrame::OnLoggedIn() { RefreshAccountState("", ""); }

void CAlgoFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    if (group != m_nLinkGroup)
        return;
    // A symbol containing ".O" is replaced by the second text: "ABC.O1" takes text2, while "ABC"
    // is used as it is.
    const std::string s = symbol.find(".O") != std::string::npos ? text2 : symbol;
    // The box is filled first because SetSymbol then reads the symbol from it.
    m_pView->SetSymbol(s);
    SetSymbol("", false, false);
}

void CAlgoFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    const std::string s = text1.find(".O") != std::string::npos ? text2 : text1;
    m_pView->SetSymbol(s);
    SetSymbol("", false, false);
}

void CAlgoFrame::WriteSettings(bool unsubscribe, bool toTemplate)
{
    // An empty target means there is nothing to write for this window and mode, and then the
    // subscription is kept too.
    const std::string target = AlgoWriteTarget(m_Settings.Section, toTemplate, ChangeOrderMode());
    if (target.empty() || m_Services.SettingsFile.empty())
        return;
    m_Settings.LinkGroup = m_nLinkGroup;
    m_Settings.FocusWnd = m_bFocusWnd;
    m_Settings.Tabstop = m_bTabStop;
    m_Settings.Topmost = m_bTopmost;
    m_Settings.SnapParent = m_bSnapParent;
    m_Settings.SnapGroup = m_nSnapGroup;
    m_Settings.SnapSide = m_nSnapSide;
    // The bars' state is read from the live widgets. Qt reports the children of a hidden window as
    // not visible, so a save has to come before the window is hidden, or the bars would be stored
    // as off.
    m_Settings.Bars.Caption = !(windowFlags() & Qt::FramelessWindowHint);
    m_Settings.Bars.Menu = menuBar()->isVisible();
    m_Settings.ShowQuote = m_pQuoteBar->isVisible();
    m_Settings.Symbol = m_strRowSymbol;
    // Only the subscription ends here; m_strRowSymbol stays, so a second save for the template
    // still stores the symbol.
    if (unsubscribe && !m_strRowSymbol.empty() && m_Services.RequestQuote) {
        m_Services.RequestQuote(m_strRowSymbol, false);
        m_bHasQuote = false;
    }
    m_Settings.Bars.HotkeyBar = m_pHkBar->isVisible();
    m_pQuoteBar->SaveColumnWidths(m_Settings.Order, m_Settings.Widths);
    WriteAlgoSettings(m_Settings, target, m_Services.SettingsFile.c_str(), m_pDeskBar->isVisible());
    // The buttons always go to the window's own section, a template save included.
    m_pHkBar->SaveButtons(m_Settings.Section, m_Services.SettingsFile);
    // A minimised or maximised window does not have its normal rectangle, so the place saved
    // earlier is left alone.
    if (!isMinimized() && !isMaximized())
        WritePlace();
}

void CAlgoFrame::SaveWindowPos()
{
    if (!m_Services.SettingsFile.empty() && !ChangeOrderMode())
        WritePlace();
}

void CAlgoFrame::WritePlace()
{
    int pos[4] = {0, 0, 0, 0};
    FrameRectInto(pos);
    // The place goes to the window's own section, even when WriteSettings was called for the
    // template.
    WriteAlgoWindowPos(m_Settings.Section, m_Services.SettingsFile.c_str(), pos[0], pos[1], pos[2], pos[3]);
}

void CAlgoFrame::SaveSettings(int number)
{
    // Both names change together: m_Settings.Section is what the writes use, and m_strSection is
    // the base frame's copy.
    m_Settings.Section = m_strSection = AlgoSectionName(number);
    WriteSettings(false, false);
    WriteSettings(false, true);
}

void CAlgoFrame::SaveAndClose(int number)
{
    // While this is set closeEvent refuses a close, so one that arrives during the save cannot
    // take the window away. It has to be cleared before the close() below, which would otherwise
    // be refused as well.
    m_bClosing = true;
    m_Settings.Section = m_strSection = AlgoSectionName(number);
    WriteSettings(true, false);
    WriteSettings(true, true);
    // The settings are already written under the window's number, so closeEvent must not save them
    // again under "AlgoOE-0".
    m_bSaveOnClose = false;
    m_bClosing = false;
    close();
}

void CAlgoFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

void CAlgoFrame::closeEvent(QCloseEvent* e)
{
    if (m_bClosing) {
        e->ignore();
        return;
    }
    if (m_bSaveOnClose) {
        // A window the trader closes leaves its defaults, bars, symbol and place to the next one.
        m_Settings.Section = m_strSection = "AlgoOE-0";
        WriteSettings(true, false);
    }
    CBaseFrame::closeEvent(e);
}

void CAlgoFrame::ShowPopup(const QPoint& at)
{
    // popup() returns at once, so the menu has to outlive this call; it is kept in a member and
    // deleted when the next one is opened.
    delete m_pPopup;
    m_pPopup = new QMenu(this);
    FillMenus(m_pPopup);
    m_pPopup->addSeparator();
    QMenu* window = m_pPopup->addMenu(Text(2615, "Window"));
    const struct {
        int Text;
        const char* English;
        unsigned Command;
    } items[] = {{2607, "Restore", SC_RESTORE}, {2608, "Move", SC_MOVE},         {2609, "Size", SC_SIZE},
                 {2610, "Minimize", SC_MINIMIZE}, {2611, "Maximize", SC_MAXIMIZE}, {2612, "Close", SC_CLOSE}};
    for (const auto& item : items) {
        if (item.Command == SC_CLOSE)
            window->addSeparator();
        const unsigned command = item.Command;
        QAction* a = window->addAction(Text(item.Text, item.English), this, [this, command] {
            // Checked again at the click, since the entry was enabled or disabled when the menu
            // was built.
            if (IsEnabled(static_cast<int>(command)))
                OnFrameCommand(command);
        });
        a->setEnabled(IsEnabled(static_cast<int>(command)));
    }
    m_pPopup->addSeparator();
    m_pPopup->addAction(Text(2616, "Close Window"), this, [this] { OnCommand(32893); });
    m_pPopup->addAction(Text(2617, "Exit Application"), this, [this] { OnCommand(57665); });
    m_pPopup->popup(at);
}

bool CAlgoFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // True ends the key here and the field never sees it; false lets the field handle it as
        // usual.
        if (OnKey(watched, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton) {
            m_bDragging = true;
            m_PressAt = m->globalPosition().toPoint();
            // The offset runs from the window's corner to the press point. Pressed at 500,300 with
            // the corner at 450,280 it is 50,20, so a move to 520,310 puts the corner at 470,290.
            m_Offset = m_PressAt - frameGeometry().topLeft();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m_bDragging && (m->buttons() & Qt::RightButton)) {
            move(m->globalPosition().toPoint() - m_Offset);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m_bDragging && m->button() == Qt::RightButton) {
            m_bDragging = false;
            const QPoint at = m->globalPosition().toPoint();
            // Press and release points together decide between a click, which opens the menu, and
            // a drag. A window changing an order has no popup.
            if (!ChangeOrderMode() && AlgoReleaseOpensMenu(m_PressAt.x(), m_PressAt.y(), at.x(), at.y()))
                ShowPopup(at);
            return true;
        }
        break;
    }
    // Swallowed so that a field's own context menu does not open on the button that drags the
    // window and opens its popup.
    case QEvent::ContextMenu: return true;
    default: break;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CAlgoFrame::RunWindowAction(const CHotKeyRow& row)
{
    const int code = row.Action;
    // The actions work on the quote's root symbol and not on the text in the box; without a quote
    // it is empty.
    const std::string symbol = m_bHasQuote ? AlgoRootOf(m_Quote.Sym) : std::string();
    const AlgoWindowAction a = AlgoWindowActionOf(code);
    switch (a.Type) {
    case AlgoWindowAction::CancelOne:
        if (m_bHasQuote && m_Services.ConfirmAndCancelOrder)
            m_Services.ConfirmAndCancelOrder(symbol);
        return;
    case AlgoWindowAction::FocusQty: m_pView->QtyEdit()->setFocus(); return;
    case AlgoWindowAction::Broadcast:
        if (m_nLinkGroup > 0 && m_Services.BroadcastLinkedSymbol)
            m_Services.BroadcastLinkedSymbol(symbol, m_nLinkGroup);
        return;
    case AlgoWindowAction::FocusReturn:
        if (m_bFocusWnd && m_pSender && m_Services.ActivateWindow)
            m_Services.ActivateWindow(m_pSender);
        return;
    case AlgoWindowAction::Defaults: ApplyWindowDefaults(); return;
    case AlgoWindowAction::Shell:
        if (m_Services.GlobalAction)
            m_Services.GlobalAction(row);
        return;
    default: break;
    }
    // The cancel family: the question first when the trader asks for it, then the cache's cancels.
    const std::string question = AlgoCancelQuestion(GuiResText(a.QuestionId, "Cancel the orders of %s?"), symbol);
    // With confirmation switched on and no Ask service, the cancel is dropped instead of being
    // sent unasked.
    if (m_Services.MultiCxlConfirm && !(m_Services.Ask && m_Services.Ask(question, a.CaptionId)))
        return;
    // Without a quote there is no symbol, and no cancel goes out.
    if (symbol.empty())
        return;
    if (a.Type == AlgoWindowAction::CancelOrders && m_Services.CancelOrders)
        m_Services.CancelOrders(symbol, a.Code);
    else if (a.Type == AlgoWindowAction::CancelMost && m_Services.CancelMostAggressive)
        m_Services.CancelMostAggressive(symbol, a.Code);
    else if (a.Type == AlgoWindowAction::CancelLeast && m_Services.CancelLeastAggressive)
        m_Services.CancelLeastAggressive(symbol);
}

void CAlgoFrame::OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol)
{
    if (!m_bFocusWnd)
        return;
    activateWindow();
    raise();
    // Remembered for the FocusReturn action, which activates the sender again. A satellite takes
    // precedence over a window when both are given.
    m_pSender = fromSatellite ? fromSatellite : static_cast<void*>(fromWindow);
    if (!symbol.empty()) {
        m_pView->SetSymbol(symbol);
        SetSymbol("", false, true);
    }
}

// The stages run in a fixed order: Enter, Escape while linking, accelerators, window switching,
// letters, arrows, then the keypad. A key taken by one stage never reaches the next. True keeps
// the key from the field and false passes it on, as with Backspace, which clears the symbol and
// still goes through.
bool CAlgoFrame::OnKey(QObject* watched, QKeyEvent* e)
{
    // Backspace in the symbol field starts the symbol over.
    if (e->key() == Qt::Key_Backspace && !e->isAutoRepeat() && watched == m_pView->SymbolBox()->lineEdit())
        m_pView->SymbolBox()->lineEdit()->clear();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QComboBox* sym = m_pView->SymbolBox();
        const AlgoEnterTarget target = watched == static_cast<QObject*>(m_pView->SendButton()) ? AlgoEnterTarget::SendButton
                                       : watched == sym || watched == sym->lineEdit()         ? AlgoEnterTarget::SymbolField
                                                                                              : AlgoEnterTarget::Other;
        AlgoEnterKey key;
        key.AutoRepeat = e->isAutoRepeat();
        // Qt sends Key_Enter for the keypad and Key_Return for the main key; the modifier is
        // tested as well, so either sign is enough.
        key.Keypad = e->key() == Qt::Key_Enter || (e->modifiers() & Qt::KeypadModifier);
        key.Ctrl = e->modifiers() & Qt::ControlModifier;
        key.TransmitKey = m_Services.TransmitKey;
        key.EnterXmit = m_Services.EnterXmit;
        switch (AlgoEnterActionOf(key, target, m_pNextFocus != nullptr)) {
        case AlgoEnterAction::Send: SendAlgoOrder(); return true;
        case AlgoEnterAction::Swallow: return true;
        case AlgoEnterAction::SymbolNext: {
            sym->hidePopup();
            QWidget* next = m_pNextFocus;
            // Cleared before the symbol is taken and the focus moves, or a SymbolTaken raised on
            // the way would hand the focus back a second time.
            m_pNextFocus = nullptr;
            TakeSymbolText(m_pView->Symbol());
            next->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(next))
                edit->selectAll();
            return true;
        }
        case AlgoEnterAction::SymbolTake:
            sym->hidePopup();
            TakeSymbolText(m_pView->Symbol());
            return true;
        case AlgoEnterAction::PassOn: break;  // the hotkeys, then the control's own Enter
        }
    }
    // Escape ends the linking the trader started.
    if (e->key() == Qt::Key_Escape)
        if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList(); list && list->m_bLinkingMode) {
            CancelLinking();
            return true;
        }
    // The application's accelerators come before the fields: a translated key runs its command.
    if (const CHotKeyTable* t = m_Services.HotKeys; t && !e->isAutoRepeat() && t->HasAccelerators()) {
        const Qt::KeyboardModifiers m = e->modifiers();
        // Qt's modifiers are turned into the accelerator table's flags: Ctrl+Shift becomes
        // FCONTROL | FSHIFT. Auto-repeat was ruled out above, so holding a key runs its command
        // once.
        const std::uint8_t held = (m & Qt::ShiftModifier ? FSHIFT : 0) | (m & Qt::ControlModifier ? FCONTROL : 0) |
                                  (m & Qt::AltModifier ? FALT : 0);
        if (const unsigned cmd = t->Translate(VirtualKeyOfEvent(e), held)) {
            OnCommand(static_cast<int>(cmd));
            return true;
        }
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (ctrl && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Left ||
                 e->key() == Qt::Key_Right)) {
        // Qt reports Shift+Tab as Backtab, hence the separate test. Shift reverses the right arrow
        // too, so Ctrl+Shift+Right goes to the previous window.
        const bool previous = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier) ||
                              e->key() == Qt::Key_Left;
        if (m_Services.ActivateNextWindow)
            m_Services.ActivateNextWindow(previous);
        return true;
    }
    QLineEdit* qty = m_pView->QtyEdit();
    QLineEdit* price = m_pView->PriceBox()->lineEdit();
    const bool inQty = watched == qty, inPrice = watched == price;
    // A letter typed in quantity or price starts a new symbol; leaving the symbol returns there.
    if (m_Services.AlphaSym && (inQty || inPrice) && !ctrl && e->text().size() == 1 && e->text().at(0).isLetter()) {
        // Remembers the field for the return, which either Enter in the symbol box or the
        // SymbolTaken callback makes.
        m_pNextFocus = static_cast<QWidget*>(watched);
        QComboBox* sym = m_pView->SymbolBox();
        sym->setFocus();
        sym->setEditText(e->text().toUpper());
        // The letter has replaced the old symbol, and the cursor goes behind it so that the next
        // one typed follows it.
        sym->lineEdit()->setCursorPosition(sym->lineEdit()->text().size());
        return true;
    }
    // The arrows step quantity and price by the order-entry options (the keypad's are quantity keys).
    const bool upDown = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    const bool leftRight = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
    if ((upDown || leftRight) && (inQty || inPrice) && !ctrl && !(e->modifiers() & Qt::KeypadModifier)) {
        const AlgoEntrySteps steps = m_Services.EntrySteps ? m_Services.EntrySteps() : AlgoEntrySteps{};
        // Up and Right step by +1, Down and Left by -1.
        const int direction = e->key() == Qt::Key_Up || e->key() == Qt::Key_Right ? 1 : -1;
        if (inQty && upDown) {
            qty->setText(QString::fromStdString(AlgoStepQty(qty->text().toStdString(), direction, steps.QtyInc)));
            qty->selectAll();
            return true;
        }
        if (inPrice) {
            const std::optional<std::string> next = AlgoStepPrice(price->text().toStdString(), upDown, direction,
                                                                  e->modifiers() & Qt::ShiftModifier, steps);
            if (next) {
                price->setText(QString::fromStdString(*next));
                return true;
            }
        }
        // Left and Right in quantity, and arrows in price for which AlgoStepPrice gives no result,
        // go on to the field and move the cursor as usual.
        return false;
    }
    if (e->key() == Qt::Key_Control) {
        // Repeats are skipped so that a held Ctrl counts as one press; the key itself is still
        // passed on.
        if (!e->isAutoRepeat())
            m_Keypad.OnCtrlDown();
        return false;
    }
    bool shifted = false;
    const int digit = PadDigit(e, shifted);
    if (digit < 0)
        return false;
    // A digit recovered from a navigation key is used only with both options on; otherwise the key
    // keeps its navigation meaning.
    if (shifted && !(m_Keypad.Settings.ShiftThousands && m_Keypad.Settings.QuickOeQty))
        return false;
    // Shift counts as held for a recovered digit even when the event itself does not carry the
    // modifier.
    const bool shift = shifted || (e->modifiers() & Qt::ShiftModifier);
    const CAlgoKeyResult r = m_Keypad.OnDigit(digit, ctrl, shift, inQty, qty->text().toStdString());
    // A digit the keypad logic does not want is typed into the field in the normal way.
    if (!r.Taken)
        return false;
    if (r.FocusQty)
        qty->setFocus();
    if (r.SetText) {
        qty->setText(QString::fromStdString(r.Text));
        qty->setCursorPosition(qty->text().size());
    }
    return true;
}
