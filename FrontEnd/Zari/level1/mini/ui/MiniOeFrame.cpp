// The mini order entry frame: symbol loading, quote replies and pushes, positions, defaults, sends,
// keys, hotkeys, linking, the context menu, moving with the right button, settings and closing.
#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>
#include <cstdlib>
#include <tuple>

#include "FrontEnd/Zari/level1/core/L1QuoteReply.h"
#include "FrontEnd/Zari/level1/mini/core/MoeKeyActions.h"
#include "FrontEnd/Zari/level1/mini/core/MoeSides.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/level1/ui/L1FrameMenu.h"
#include "FrontEnd/Zari/level1/mini/ui/MoeSettingsDlgs.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "platform/ui/VirtualKeys.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/NumberFormat.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/format/ResText.h"

// The bid and ask as the application writes numbers; two decimals where no host formats them.
std::string CMiniOeFrame::QuotePrice(double v) const
{
    // The display format comes from m_Quote, so the quote must be stored before its prices are
    // formatted.
    if (m_Services.FormatNumberDefault)
        return m_Services.FormatNumberDefault(v, m_Quote.PriceDisplay);
    return QuoteToString(v, false, 2, 0, false, true);
}

// Settings are read first, because the view, the model and the placement all depend on them. App,
// Moe, Gate and Context are dereferenced for the model, so they must be set and must outlive the
// frame. The opener's symbol is only stored here; StartUp loads it.
CMiniOeFrame::CMiniOeFrame(const CMoeFrameServices& services, const std::string& openerSymbol,
                           const std::string& openerAcct, QWidget* parent)
    : CBaseFrame(parent), m_Services(services), m_strOpenerSymbol(openerSymbol)
{
    SetWindowKind(kWindowKind);
    m_Settings.Section = "MiniOe-" + std::to_string(m_Services.WindowNumber);
    m_Options = m_Services.Switches;
    TakeSwitches();
    m_Options.Order.DefAcct = m_Options.Order.DefDest = "*";
    // With every bit set the window starts from all the global defaults. The load below passes no
    // flags, so it only lays the section's own keys over them.
    ApplyMoeGlobalDefaults(m_Options.Order, m_Services.GlobalDefaults, 0xFFFFFFFF);
    if (!m_Services.SettingsFile.empty())
        LoadMoeSettings(m_Settings, m_Options, m_Services.SettingsFile.c_str(), true, 0, m_Services.GlobalDefaults);

    m_pView = new CMiniOeView(this);
    m_pView->setAcceptDrops(true);
    setCentralWidget(m_pView);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setStyleSheet("CMiniOeFrame { background: rgb(24,24,24); }");
    ApplyControlBars();

    // The model keeps references to the view and to m_Options, so a later change to the options
    // reaches it without another call.
    m_pModel = std::make_unique<CMoeOrderModel>(*m_pView, *m_Services.App, *m_Services.Moe, *m_Services.Gate,
                                                *m_Services.Context, m_Options);
    m_pModel->OpenerAcct = openerAcct;
    m_pModel->AcctChanged = [this] { OnAcctChanged(); };
    // Passes false for the defaults: the position's defaults would otherwise overwrite the fields
    // a hotkey is filling.
    m_pModel->AcctSymbolChanged = [this](const std::string& root, const std::string& acct) {
        OnAcctSymbolChanged(root, acct, false);
    };
    m_pModel->ClearSymbol = [this] { ChangeSymbol("", true, true); };

    m_pView->ClearQuote();
    m_pView->SetToolTips(m_Settings.ToolTips);
    m_pModel->ResetFields(true);
    // Needs the view and the model in place, since switching the mode on recolours the fields,
    // moves the focus and enters the symbol.
    if (m_Settings.QuickOeMode && !m_Settings.IsTemplate())
        ToggleQuickOeMode();
    UpdateColours();
    // A numbered window keeps its defaults from the start, even if it is never saved.
    WriteSettings(false, false, true);

    // Placement: at least 200 x 140, and never lower than the form with its names needs (a size
    // saved before would squeeze the boxes over each other); a new window while another is open
    // leaves the place to the system.
    const int formHeight = std::max(kMinHeight, minimumSizeHint().height());
    // The four numbers are left, top, right and bottom: "100 50 400 300" asks for 300 wide and 250
    // high, before the minimums apply. With fewer than four the size hint decides.
    if (m_Settings.WindowPosCount == 4) {
        const int w = std::max(kMinWidth, m_Settings.WindowPos[2] - m_Settings.WindowPos[0]);
        const int h = std::max(formHeight, m_Settings.WindowPos[3] - m_Settings.WindowPos[1]);
        resize(w, h);
        if (!(m_Settings.IsTemplate() && !m_Services.NoOtherWindow))
            move(m_Settings.WindowPos[0], m_Settings.WindowPos[1]);
    } else {
        resize(std::max(kMinWidth + 60, sizeHint().width()), std::max(formHeight, sizeHint().height()));
    }
    // The size is locked from here on, so a later change of height has to set a new fixed size, as
    // FitToForm does.
    setFixedSize(size());

    // Reaches only the widgets that exist now, so it must follow the building of the view and the
    // menu bar. A field created later would bypass OnKey, OnWheel and the right-button move.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
    // textEdited fires for typing but not for setText, so a side the program writes does not come
    // back through this handler.
    connect(m_pView->Field(L1Field::Side), &QLineEdit::textEdited, this, [this](const QString& s) {
        m_pModel->OnSideChanged(s.toStdString(), false);
    });
    connect(m_pView->Field(L1Field::Acct), &QLineEdit::textEdited, this, [this] { OnAcctChanged(); });
    // Fires on Enter and when the field loses the focus. The remembered field is dropped, because
    // the symbol entry that would return to it is over. EnterSymbol does nothing when the text is
    // already loaded.
    connect(m_pView->Field(L1Field::Symbol), &QLineEdit::editingFinished, this, [this] {
        m_pLetterRedirect = nullptr;
        EnterSymbol();
    });
    // textChanged also fires for text set by the program, so the loaded or not loaded colour
    // follows both.
    connect(m_pView->Field(L1Field::Symbol), &QLineEdit::textChanged, this, [this] { UpdateColours(); });
    UpdateTitle();
}

CMiniOeFrame::~CMiniOeFrame()
{
    // RequestQuote clears m_bSubscribed when it drops a subscription, so a window that
    // unsubscribed while saving does not do it twice. The service is called directly, because the
    // frame's own RequestQuote would also work on the model and the title.
    if (!m_strSymbol.empty() && m_bSubscribed && m_Services.RequestQuote)
        m_Services.RequestQuote(m_strSymbol, false);
}

void CMiniOeFrame::ApplyControlBars()
{
    // Qt hides a visible window when its flags change, so this belongs before the first show;
    // ToggleCaption handles the change on an open window.
    setWindowFlag(Qt::FramelessWindowHint, m_Settings.ControlBars[0] == 0);
    FillCommandMenus(menuBar());
    menuBar()->setVisible(m_Settings.ControlBars[1] != 0);
}

// Fills either the menu bar or the context menu, so both offer the same commands. The target must
// be a QMenuBar or a QMenu, since anything that is not a menu bar is cast to QMenu unchecked.
void CMiniOeFrame::FillCommandMenus(QWidget* target)
{
    auto text = [](int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); };
    auto popup = [target](const QString& title) {
        if (auto* bar = qobject_cast<QMenuBar*>(target))
            return bar->addMenu(title);
        return static_cast<QMenu*>(target)->addMenu(title);
    };
    QMenu* commands = popup(text(2613, "Commands"));
    // The send, with the key that sends from any field (the text after the tab is the key's column).
    commands->addAction(text(32849, "Send Order\tCtrl+Enter"), this, [this] { OnCommand(32849); });
    commands->addAction(text(33145, "Order Settings..."), this, [this] { OnCommand(33145); });
    commands->addAction(text(32777, "Window Settings..."), this, [this] { OnCommand(32777); });
    // Only the context menu gets the separator; for the menu bar the cast gives null.
    if (auto* menu = qobject_cast<QMenu*>(target))
        menu->addSeparator();
    // The look of the window and its linking; the checks show what is on now.
    QMenu* settings = popup(text(2614, "Settings"));
    const std::pair<int, const char*> items[] = {
        {32877, "Title Bar"}, {32804, "Menu Bar"}, {32837, "Tool Tips"}, {32886, "Link Windows"}};
    for (const auto& [id, english] : items) {
        // The id is copied into c, because the handler runs long after this loop has ended.
        QAction* a = settings->addAction(text(id, english), this, [this, c = id] { OnCommand(c); });
        // UpdateMenuChecks finds the entries again by this property.
        a->setProperty("ctrlId", id);
        // Linking starts an action and has no on or off state, so it gets no check mark.
        if (id != 32886) {
            a->setCheckable(true);
            a->setChecked(IsChecked(id));
        }
    }
}

void CMiniOeFrame::UpdateMenuChecks()
{
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        // An action without the property reads as 0 and is passed over.
        const int id = a->property("ctrlId").toInt();
        if (id == 32877 || id == 32804 || id == 32837)
            a->setChecked(IsChecked(id));
    }
}

bool CMiniOeFrame::IsChecked(int id) const
{
    switch (id) {
    case 32877: return m_Settings.ControlBars[0] != 0;
    case 32804: return m_Settings.ControlBars[1] != 0;
    case 32837: return m_Settings.ToolTips;
    default: return false;
    }
}

// Keeps the form at its height and lets the window grow or shrink by the menu bar: a form of 180
// with a bar of 22 makes 202, and 180 with the bar off.
void CMiniOeFrame::FitToForm(int formHeight)
{
    const int bar = m_Settings.ControlBars[1] ? menuBar()->sizeHint().height() : 0;
    setFixedSize(width(), formHeight + bar);
}

void CMiniOeFrame::ToggleMenu()
{
    // Measured before the bar changes, because the layout may resize the view afterwards.
    const int form = m_pView->height();
    m_Settings.ControlBars[1] = m_Settings.ControlBars[1] ? 0 : 1;
    UpdateMenuChecks();
    menuBar()->setVisible(m_Settings.ControlBars[1] != 0);
    FitToForm(form);
}

void CMiniOeFrame::ToggleCaption()
{
    const int form = m_pView->height();
    // The base frame changes the title bar first; the setting then takes the state that results,
    // so the stored value can't drift from the window.
    OnFrameCommand(ID_TITLE_BAR);
    m_Settings.ControlBars[0] = IsCommandChecked(ID_TITLE_BAR) ? 1 : 0;
    UpdateMenuChecks();
    FitToForm(form);
}

// The opener's symbol goes before the saved one. The saved symbol is loaded only when none is
// loaded yet, and it is not sent to the link group, so reopening a window does not switch the
// others.
void CMiniOeFrame::StartUp()
{
    if (!m_strOpenerSymbol.empty()) {
        // The field is filled first, because ToggleQuickOeMode takes the symbol from it.
        m_pView->SetText(L1Field::Symbol, m_strOpenerSymbol);
        // With AutoEnable on, an unnumbered window that is not yet in quick mode loads the symbol
        // by switching the mode on.
        if (!m_Services.AutoEnable || m_bQuickOe || m_Services.WindowNumber > 0)
            ChangeSymbol(m_strOpenerSymbol, false, true);
        else
            ToggleQuickOeMode();
    } else if (m_strSymbol.empty() && !m_Settings.IsTemplate() && !m_Settings.Symbol.empty()) {
        m_pView->SetText(L1Field::Symbol, m_Settings.Symbol);
        ChangeSymbol(m_Settings.Symbol, false, false);
    }
    // Runs without a symbol too, so an empty window still shows its defaults.
    m_pModel->ApplySymbolDefaults(false, false, "");
}

std::string CMiniOeFrame::Root() const
{
    std::string root, cls;
    m_Services.App->SplitSymbol(m_strSymbol, root, cls);
    return root;
}

// Subscribes or drops a symbol and keeps m_strSymbol, m_bSubscribed and the model's quote in step.
// A blank symbol makes no request and only refreshes the title.
void CMiniOeFrame::RequestQuote(const std::string& symbolIn, bool subscribe)
{
    const std::string symbol = tvlgui::Trim(symbolIn);
    if (!symbol.empty()) {
        if (subscribe) {
            // With SymAcctChg set the trader's fields stay; only the root and account used to
            // match position messages are taken again.
            if (m_Options.SymAcctChg == 0)
                m_pModel->ApplySymbolDefaults(true, true, "");
            else
                OnAcctChanged();
            m_strSymbol = symbol;
        }
        // Each subscription is dropped once, whether by a new symbol, a save or the window going.
        if (m_Services.RequestQuote && (subscribe || m_bSubscribed))
            m_Services.RequestQuote(symbol, subscribe);
        m_bSubscribed = subscribe;
        if (!subscribe) {
            // The flag and the model's pointer go together, so no price of a dropped symbol feeds
            // the order rules.
            m_bHasQuote = false;
            m_pModel->Quote = nullptr;
        }
    }
    UpdateTitle();
}

// An empty argument means the text in the symbol field. The order counts: the old subscription is
// dropped while m_strSymbol still names it, then quote, fields and position are reset, and only
// then is the new symbol requested, so that its reply meets a clean state.
void CMiniOeFrame::ChangeSymbol(const std::string& textIn, bool force, bool broadcast)
{
    const std::string text = tvlgui::Trim(textIn.empty() ? m_pView->Text(L1Field::Symbol) : textIn);
    // Without force, a symbol already loaded and shown is left alone, which keeps the trader's
    // fields and the running subscription.
    if (!force && text == m_strSymbol && text == DisplaySymbol())
        return;
    if (!m_strSymbol.empty())
        RequestQuote(m_strSymbol, false);
    m_strSymbol = text;
    m_bHasQuote = false;
    m_pModel->Quote = nullptr;
    m_pModel->SymbolLoaded = true;
    m_pView->ClearQuote();
    // A forced change empties the fields even when SymAcctChg keeps them otherwise, and resets the
    // price as well.
    if (force || m_Options.SymAcctChg == 0)
        m_pModel->ResetFields(force);
    // The new symbol counts as flat until a position message arrives. OnPositionMsg skips an
    // unchanged value, so a reported 0 triggers nothing.
    m_nPosition = 0;
    m_pModel->Position = 0;
    RequestQuote(text, true);
    // Changes that came from a link pass broadcast as false; otherwise linked windows would keep
    // sending the symbol back to each other.
    if (broadcast && GetLinkGroup() > 0 && m_Services.BroadcastLinkedSymbol)
        m_Services.BroadcastLinkedSymbol(m_strSymbol, GetLinkGroup());
    UpdateColours();
}

// Called from several places for one entry, such as Enter and the loss of focus; the comparison
// makes the repeats do nothing.
void CMiniOeFrame::EnterSymbol()
{
    const std::string text = tvlgui::Trim(m_pView->Text(L1Field::Symbol));
    if (text != m_strSymbol)
        ChangeSymbol(text, false, true);
}

// A quote reply without an item still goes on as null, because pending work has to be settled by
// it. Other messages are ignored.
void CMiniOeFrame::OnReply(CBaseMsg* msg)
{
    CQuoteInfo info;
    const L1ReplyQuote got = ReadL1ReplyQuote(msg, info);
    if (got != L1ReplyQuote::NotQuote)
        OnQuoteReply(got == L1ReplyQuote::Item ? &info : nullptr);
}

bool CMiniOeFrame::IsOwnReply(const CQuoteInfo& item) const
{
    // The item names the root; its class character is '*' for a symbol without a class suffix.
    std::string root, cls;
    m_Services.App->SplitSymbol(m_strSymbol, root, cls);
    if (cls.empty())
        cls = "*";
    // A symbol without a class matches only market '*', and one with class "A" only market 'A'. A
    // class of two or more characters matches no item.
    return !m_strSymbol.empty() && item.Sym == root && cls.size() == 1 && item.Market == cls[0];
}

// Stores the quote, then fills the defaults, then shows the prices, and runs pending work last, so
// that a waiting order is built from the new quote and the refreshed fields.
void CMiniOeFrame::OnQuoteReply(const CQuoteInfo* item)
{
    const bool own = item && IsOwnReply(*item);
    // Pending work runs only on the reply that carries the loaded symbol; any other drops it.
    const L1Work work = m_Pending.OnReply(own ? &m_strSymbol : nullptr, m_strSymbol);
    if (own) {
        // Copied into the frame, because the item lives only as long as the caller's message and
        // the model keeps a pointer to the quote.
        m_Quote = *item;
        m_Quote.ComputeDerivedValues();
        // The station's market-data permission for the quote: without it the quote fields keep
        // the zeros of the symbol just loaded.
        m_Quote.Permitted = m_Quote.PermittedDisplay = true;
        if (m_Services.IsPermitted)
            m_Services.IsPermitted(item->QuoteEntitlement0, m_Quote.Permitted, m_Quote.PermittedDisplay);
        m_bHasQuote = true;
        m_strQuoteSymbol = m_strSymbol;
        m_pModel->Quote = &m_Quote;
        // The field keeps the symbol with its class, which is what an order from it must carry.
        m_pView->SetText(L1Field::Symbol, m_strSymbol);
        UpdateTitle();
        // A waiting hotkey fills the fields itself, so the symbol's defaults are left out.
        const bool hotkeyWaiting = work == L1Work::HotkeyLoad || work == L1Work::HotkeySend;
        if (!hotkeyWaiting && m_Options.SymAcctChg == 0)
            m_pModel->ApplySymbolDefaults(true, false, "");
        UpdateColours();
        if (m_Quote.PermittedDisplay)
            ShowQuote(true);
        SetFieldSteps(m_strSymbol);
    }
    RunPending(work);
}

// Sets the arrow and wheel steps of the price and quantity fields for this symbol. Without a
// price-step service the function handed to MoeFieldSteps stays empty.
void CMiniOeFrame::SetFieldSteps(const std::string& symbol)
{
    std::function<double(double)> step;
    if (m_Services.SymbolPriceStep)
        step = [this, &symbol](double def) { return m_Services.SymbolPriceStep(symbol, def); };
    const int unit = m_Services.Context ? m_Services.Context->SymbolTradingUnit(symbol) : 0;
    const CMoeFieldSteps f = MoeFieldSteps(m_Services.Steps, step, unit);
    CPriceEdit* price = m_pView->PriceField();
    price->SetMinPrice(f.MinPrice);
    price->SetIncAmt(f.Basic);
    price->SetIncAmtLR(f.LeftRight);
    price->SetShiftIncAmt(f.Shift);
    price->SetShiftIncAmtLR(f.ShiftLeftRight);
    m_pView->QtyField()->SetIncAmt(f.QtyStep);
    m_pView->QtyField()->SetMinAmt(f.QtyMin);
}

// Fields 1024 and 1025 are bid and ask, 1028 and 1029 their sizes. With prices false only the
// sizes are written again.
void CMiniOeFrame::ShowQuote(bool prices)
{
    if (prices) {
        m_pView->ShowQuoteField(1024, QuotePrice(m_Quote.BidPrice));
        m_pView->ShowQuoteField(1025, QuotePrice(m_Quote.AskPrice));
    }
    m_pView->ShowQuoteField(1028, ConvertSize(m_Quote.BidSize, m_Services.SizeHundreds, false));
    m_pView->ShowQuoteField(1029, ConvertSize(m_Quote.AskSize, m_Services.SizeHundreds, false));
}

// Merges a partial update into the stored quote, but only after a full reply for the same root and
// market. Bits 0x2 and 0x4 mark the bid and ask as sent, and a negative size means not sent:
// changed 0x4 with sizes -1 and 300 updates the ask and its size only.
void CMiniOeFrame::OnQuotePush(const CQuoteInfo& u, unsigned changed)
{
    if (!m_bHasQuote || u.Sym != m_Quote.Sym || u.Market != m_Quote.Market)
        return;
    if (changed & 0x2) {
        m_Quote.BidPrice = u.BidPrice;
        m_pView->ShowQuoteField(1024, QuotePrice(m_Quote.BidPrice));
    }
    if (changed & 0x4) {
        m_Quote.AskPrice = u.AskPrice;
        m_pView->ShowQuoteField(1025, QuotePrice(m_Quote.AskPrice));
    }
    if (u.BidSize >= 0) {
        m_Quote.BidSize = u.BidSize;
        m_pView->ShowQuoteField(1028, ConvertSize(u.BidSize, m_Services.SizeHundreds, false));
    }
    if (u.AskSize >= 0) {
        m_Quote.AskSize = u.AskSize;
        m_pView->ShowQuoteField(1029, ConvertSize(u.AskSize, m_Services.SizeHundreds, false));
    }
    // Not shown in this window, but kept for the order rules, which read m_Quote through the
    // model.
    if (u.LastPrice > 0)
        m_Quote.LastPrice = u.LastPrice;
}

void CMiniOeFrame::OnPositionMsg(const std::string& root, const std::string& acct, int position)
{
    // The message must name the root and account last taken by OnAcctSymbolChanged. A repeated
    // value is dropped, so it can't overwrite fields the trader has edited since.
    if (root != m_strRootKept || acct != m_strAcct || !m_bHasQuote || position == m_nPosition)
        return;
    m_nPosition = position;
    m_pModel->Position = position;
    // With PosChg set the new position is still recorded, but the fields keep what they hold.
    if (m_Options.Order.PosChg == 0)
        m_pModel->ApplyPositionDefaults();
}

void CMiniOeFrame::OnAcctChanged()
{
    OnAcctSymbolChanged(m_pView->Text(L1Field::Symbol), m_pView->Text(L1Field::Acct), true);
}

// Remembers the root and account that position messages are matched against. The class is split
// off, because positions are kept by root. Hotkeys and a pending send pass defaults as false, so
// the fields of the order about to go are not refilled.
void CMiniOeFrame::OnAcctSymbolChanged(const std::string& symbol, const std::string& acct, bool defaults)
{
    std::string root, cls;
    m_Services.App->SplitSymbol(tvlgui::Trim(symbol), root, cls);
    m_strRootKept = root;
    m_strAcct = tvlgui::Trim(acct);
    UpdateTitle();
    if (defaults && m_Options.SymAcctChg == 0)
        m_pModel->ApplyPositionDefaults();
}

void CMiniOeFrame::Resubscribe()
{
    m_pModel->SymbolLoaded = false;
    if (!m_strSymbol.empty())
        RequestQuote(m_strSymbol, true);
}

// Drops and renews the subscription. The position is set back to 0 between the two, so that the
// next nonzero position counts as a change and is applied.
void CMiniOeFrame::OnStationConfig()
{
    if (m_strSymbol.empty())
        return;
    RequestQuote(m_strSymbol, false);
    m_nPosition = 0;
    m_pModel->Position = 0;
    RequestQuote(m_strSymbol, true);
}

void CMiniOeFrame::OnLinkCycleTimer()
{
    // Only the active window repeats its symbol, so the windows of a group do not compete.
    if (isActiveWindow() && GetLinkGroup() > 0 && m_Services.BroadcastLinkedSymbol && !m_strSymbol.empty())
        m_Services.BroadcastLinkedSymbol(m_strSymbol, GetLinkGroup());
}

// Hands the model the present quote and position first, since its rules work from its own copies.
// Answers the number of orders the gate sent.
int CMiniOeFrame::OnSend()
{
    m_pModel->Quote = m_bHasQuote ? &m_Quote : nullptr;
    m_pModel->Position = m_nPosition;
    return m_pModel->OnSend();
}

// Sends at once when the typed symbol is the loaded one. Otherwise the Transmit flag is set before
// the symbol is requested, so that the reply finds it and RunPending sends the order.
void CMiniOeFrame::Transmit()
{
    const std::string text = tvlgui::Trim(m_pView->Text(L1Field::Symbol));
    if (text.empty()) {
        m_Services.App->Warn(GuiResText(2664, "Please enter a symbol."), 3028);
        m_pView->Focus(L1Field::Symbol);
        return;
    }
    if (text == m_strSymbol) {
        OnSend();
        return;
    }
    // A typed symbol not loaded yet: load it and send when its quote arrives.
    m_Pending.Transmit = true;
    m_pView->SetText(L1Field::Symbol, text);
    ChangeSymbol(text, false, true);
}

// The account may have been edited while the quote was on its way, so root and account are read
// again, without defaults that would change the order.
void CMiniOeFrame::RefreshAndSend()
{
    OnAcctSymbolChanged(m_pView->Text(L1Field::Symbol), m_pView->Text(L1Field::Acct), false);
    OnSend();
}

void CMiniOeFrame::RunPending(L1Work work)
{
    // The row is looked up again by its id rather than kept as a pointer while waiting; if it has
    // gone meanwhile, nothing is loaded or sent.
    CHotKeyRow* row = m_Services.FindHotkey ? m_Services.FindHotkey(m_Pending.CommandId) : nullptr;
    switch (work) {
    case L1Work::HotkeyLoad:
        if (row) {
            CHotKeyRow copy = *row; // the model adjusts its row; the table keeps the trader's
            m_pModel->ApplyHotkey(copy);
        }
        break;
    case L1Work::HotkeySend:
        if (row) {
            // The quote pointer was set by OnQuoteReply just before; the position has to be handed
            // over here.
            m_pModel->Position = m_nPosition;
            CHotKeyRow copy = *row;
            m_pModel->SendHotkeyOrder(copy);
        }
        break;
    case L1Work::Transmit: RefreshAndSend(); break;
    case L1Work::None: break;
    }
}

// One entry point for menu items and accelerators. An id in the first hotkey range loads a row
// into the fields, and one in the second range sends it.
void CMiniOeFrame::OnCommand(int id)
{
    if (id == 32849)
        OnSend();
    else if (id == 18)
        OnOrderAttributes();
    else if (InHotkeyRange(id, false))
        OnLoadHotkey(id);
    else if (InHotkeyRange(id, true))
        OnHotkey(id - hk::kSecondRangeOffset);
    else if (id == 33145)
        OnOrderSettings();
    else if (id == 32837) {
        m_Settings.ToolTips = !m_Settings.ToolTips;
        m_pView->SetToolTips(m_Settings.ToolTips);
        UpdateMenuChecks();
    }
    else if (id == 32777)
        OnWindowSettings();
    else if (id == 32804)
        ToggleMenu();
    else if (id == 32877)
        ToggleCaption();
    else if (id == ID_START_LINKING)
        OnFrameCommand(ID_START_LINKING);
}

bool CMiniOeFrame::InHotkeyRange(int id, bool second) const
{
    // The table's own ranges decide when there is one; the fixed bounds, both inclusive, serve a
    // frame without a table.
    if (const CHotKeyTable* t = m_Services.HotKeys)
        return second ? t->InCommandRange2(static_cast<unsigned>(id)) : t->InCommandRange1(static_cast<unsigned>(id));
    const int shift = second ? hk::kSecondRangeOffset : 0;
    return id >= hk::kFirstCommandId + shift && id <= hk::kLastCommandId + shift;
}

// Answers the row only when it can be used right away. Null means that it was not found, was
// refused, ran as an action, or waits for its symbol's quote, and then the caller has nothing left
// to do.
CHotKeyRow* CMiniOeFrame::ReadyHotkey(int id, bool& pending, bool toSend)
{
    // Stored before any symbol change, because RunPending finds the row by this id when the quote
    // arrives.
    m_Pending.CommandId = static_cast<unsigned short>(id);
    CHotKeyRow* row = m_Services.FindHotkey ? m_Services.FindHotkey(id) : nullptr;
    if (!row)
        return nullptr;
    // An action row carries no order, so it runs at once whether it was to be loaded or sent.
    if (row->Kind == hk::kKindAction) {
        DoKeyAction(*row);
        return nullptr;
    }
    // Algo rows are sent only by a trader enabled for them, and never loaded here.
    if (row->IsAlgo && (!toSend || !m_Services.Moe->IsAlgoEnabled())) {
        m_Services.App->Warn(toSend ? "Trader not enabled for Algo hotkeys."
                                    : "Algo hotkeys can only be loaded in Algo Order Entry.",
                             0);
        return nullptr;
    }
    const std::string symbol = tvlgui::Trim(row->Symbol);
    // An empty symbol or the word for "Current" means the symbol in the window. Any other symbol
    // is loaded first, and the flag is set before the request, so that the reply knows what to do.
    if (symbol != GuiResText(6101, "Current") && symbol != m_pView->Text(L1Field::Symbol) && !symbol.empty()) {
        pending = true;
        m_pView->SetText(L1Field::Symbol, symbol);
        ChangeSymbol(symbol, false, true);
        return nullptr;
    }
    m_pModel->Quote = m_bHasQuote ? &m_Quote : nullptr;
    m_pModel->Position = m_nPosition;
    return row;
}

void CMiniOeFrame::OnLoadHotkey(int id)
{
    if (CHotKeyRow* row = ReadyHotkey(id, m_Pending.HotkeyLoad, false)) {
        CHotKeyRow copy = *row; // the model adjusts its row; the table keeps the trader's
        m_pModel->ApplyHotkey(copy);
    }
}

void CMiniOeFrame::OnHotkey(int id)
{
    // A second press while the first order waits for its quote is ignored; it would otherwise
    // replace the waiting row's id.
    if (m_Pending.HotkeySend)
        return;
    if (CHotKeyRow* row = ReadyHotkey(id, m_Pending.HotkeySend, true)) {
        CHotKeyRow copy = *row;
        m_pModel->SendHotkeyOrder(copy);
    }
}

// Cancel actions are recognised first and end here, whether or not the service they need is set.
// The other actions work on this window or go to the application.
void CMiniOeFrame::DoKeyAction(const CHotKeyRow& row)
{
    const std::string symbol = DisplaySymbol();
    if (const CMoeCancelAction c = MoeCancelActionOf(row.Action); c.Type != CMoeCancelAction::None) {
        const std::string question = MoeFormatQuestion(GuiResText(c.TextId, "Cancel orders of %s?"), symbol);
        // With confirmation switched on, a missing question service counts as a refusal, so
        // nothing is cancelled unasked.
        if (m_Services.MultiCxlConfirm && !(m_Services.Ask && m_Services.Ask(question, c.CaptionId)))
            return;
        if (c.Type == CMoeCancelAction::Orders && m_Services.CancelOrders)
            m_Services.CancelOrders(symbol, c.Code);
        else if (c.Type == CMoeCancelAction::MostAggressive && m_Services.CancelMostAggressive)
            m_Services.CancelMostAggressive(symbol, c.Code);
        else if (c.Type == CMoeCancelAction::LeastAggressive && m_Services.CancelLeastAggressive)
            m_Services.CancelLeastAggressive(symbol);
        return;
    }
    switch (row.Action) {
    case 9:
        if (m_bHasQuote && m_Services.ConfirmAndCancelOrder)
            m_Services.ConfirmAndCancelOrder(symbol);
        break;
    case 18: OnOrderAttributes(); break;
    case 30:
        // Goes back to the window that last passed a symbol here; OnLinkedSymbol records it.
        if (m_Settings.FocusWnd && m_pSender && m_Services.ActivateWindow)
            m_Services.ActivateWindow(m_pSender);
        break;
    case 33:
        if (GetLinkGroup() > 0 && m_Services.ActivateNextInLinkGroup)
            m_Services.ActivateNextInLinkGroup(GetLinkGroup());
        break;
    case 52:
    case 53:
        if (!m_Services.DestCycle.empty())
            m_pView->SetText(L1Field::Dest, MoeCycleDest(m_Services.DestCycle, m_pView->Text(L1Field::Dest), row.Action == 52));
        break;
    case 17: m_pView->Focus(L1Field::Qty); break;
    case 27:
        if (GetLinkGroup() > 0 && m_Services.BroadcastLinkedSymbol)
            m_Services.BroadcastLinkedSymbol(m_strSymbol, GetLinkGroup());
        break;
    case 31: ToggleQuickOeMode(); break;
    case 32:
        // The field has to be emptied first, because ChangeSymbol reads an empty argument as "take
        // the field's text".
        m_pView->SetText(L1Field::Symbol, "");
        ChangeSymbol("", true, true);
        m_pView->Focus(L1Field::Symbol);
        break;
    case 48:
    // Position and opening quantity go along with the step, as they do for the wheel and the arrow
    // keys.
    case 49: m_pView->QtyField()->IncrementQty(row.Action == 48 ? 1 : -1, m_nPosition, m_Options.Order.QtyToOpen); break;
    case 50:
    case 51: m_pView->PriceField()->IncrementPrice(row.Action == 50 ? 1 : -1, true, false, false); break;
    default:
        // Actions this window does not know are left to the application.
        if (m_Services.GlobalAction)
            m_Services.GlobalAction(row);
        break;
    }
}

// Switching on moves to the price and loads the typed symbol; switching off goes back to the
// symbol field. Callers that rely on this to load a symbol must write it into the field
// beforehand.
void CMiniOeFrame::ToggleQuickOeMode()
{
    m_bQuickOe = !m_bQuickOe;
    m_Settings.QuickOeMode = m_bQuickOe ? 1 : 0;
    UpdateColours();
    if (!m_bQuickOe) {
        m_pView->Focus(L1Field::Symbol);
    } else {
        // Leaving the symbol field can already enter the symbol through editingFinished; the call
        // below then finds it loaded and does nothing.
        m_pView->Focus(L1Field::Price);
        EnterSymbol();
    }
}

// The field is filled before the branch, because the way through ToggleQuickOeMode reads the
// symbol from there.
void CMiniOeFrame::OnDrop(const std::string& symbol)
{
    if (symbol.empty())
        return;
    m_pView->SetText(L1Field::Symbol, symbol);
    if (!m_Services.AutoEnable || m_bQuickOe)
        ChangeSymbol(symbol, false, true);
    else
        ToggleQuickOeMode();
    raise();
    activateWindow();
}

std::string CMiniOeFrame::DroppedSymbol(const std::string& text)
{
    CDragAndDropInfo info;
    info.DecodeFixString(text);
    // The first entry of the third list goes before that of the first list; with neither the
    // result is empty and OnDrop ignores it.
    if (!info.m_lstThird.empty() && !info.m_lstThird[0].empty())
        return info.m_lstThird[0];
    return info.m_lstFirst.empty() ? std::string() : info.m_lstFirst[0];
}

void CMiniOeFrame::OnDropText(const std::string& text)
{
    const std::string symbol = DroppedSymbol(text);
    OnDrop(symbol);
    // Automation clients hear of a dropped symbol as of a linked one, with the payload's two entries.
    if (symbol.empty() || !m_Services.FireLinkedSymbolEvent)
        return;
    // Decoded once more, because the event carries both entries as they came and not only the
    // symbol chosen from them.
    CDragAndDropInfo info;
    info.DecodeFixString(text);
    m_Services.FireLinkedSymbolEvent(GetLinkGroup(), info.m_lstFirst.empty() ? std::string() : info.m_lstFirst[0],
                                     info.m_lstThird.empty() ? std::string() : info.m_lstThird[0]);
}

void CMiniOeFrame::OnWheel(int delta)
{
    // The field with the focus is stepped, not the one under the pointer.
    const MoeFocus f = m_pView->FocusOf(focusWidget());
    // A wheel notch is 120 units: 240 gives 2 steps and -120 gives -1. Finer devices send less,
    // and a 30 still counts as one step.
    const int steps = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : -1);
    if (f == MoeFocus::Qty)
        m_pView->QtyField()->IncrementQty(steps, m_nPosition, m_Options.Order.QtyToOpen);
    else if (f == MoeFocus::Price)
        m_pView->PriceField()->IncrementPrice(steps, true, false, true);
}

// Answers true when the key is used up and must not reach the field. The order is fixed: ending
// linking, accelerators, window cycling, and last the window's own key rules, so an accelerator
// wins over what a field would do with the same key.
bool CMiniOeFrame::OnKey(QObject* watched, QKeyEvent* e)
{
    // Esc ends the application's linking before any field or accelerator sees it.
    if (e->key() == Qt::Key_Escape) {
        const tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
        if (list && list->m_bLinkingMode) {
            CancelLinking();
            return true;
        }
    }
    // The application's accelerators come before the fields: a translated key runs its command.
    if (const CHotKeyTable* t = m_Services.HotKeys; t && !e->isAutoRepeat() && t->HasAccelerators()) {
        // Auto-repeat was ruled out above, so holding down a hotkey does not send one order after
        // another.
        const Qt::KeyboardModifiers m = e->modifiers();
        const std::uint8_t held = (m & Qt::ShiftModifier ? FSHIFT : 0) | (m & Qt::ControlModifier ? FCONTROL : 0) |
                                  (m & Qt::AltModifier ? FALT : 0);
        // A result of 0 means that no accelerator fits the key with these modifiers.
        if (const unsigned cmd = t->Translate(VirtualKeyOfEvent(e), held)) {
            OnCommand(static_cast<int>(cmd));
            return true;
        }
    }
    CMoeKeyInput k;
    k.Focus = m_pView->FocusOf(qobject_cast<QWidget*>(watched));
    k.Ctrl = e->modifiers() & Qt::ControlModifier;
    k.Shift = e->modifiers() & Qt::ShiftModifier;
    k.AutoRepeat = e->isAutoRepeat();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    const int key = e->key();
    // Used up even without a cycling service, so Ctrl with Tab or an arrow never moves inside the
    // fields.
    if (k.Ctrl && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Right)) {
        // Window cycling belongs to the shell's window list: Shift+Tab and Left go back.
        const bool previous = key == Qt::Key_Backtab || key == Qt::Key_Left || (key == Qt::Key_Tab && k.Shift);
        if (m_Services.ActivateNextWindow)
            m_Services.ActivateNextWindow(previous);
        return true;
    }
    const CMoeKeySettings& ks = m_Services.Keys;
    // The shifted pad needs all three switches; with one of them off these keys go on to the tests
    // below.
    const bool shiftPad = ks.NumPadQty && ks.QuickOeQty && ks.ShiftThousands;
    // Tested before the other keys, because with Shift the pad's digits arrive as navigation keys:
    // a shifted 8 comes as Key_Up and would otherwise step the field.
    if (const int n = shiftPad ? ShiftedPadDigit(e) : 0; n > 0) {
        k.Type = CMoeKeyInput::ShiftPad;
        k.Digit = n;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        k.Type = CMoeKeyInput::Enter;
        // Qt reports the keypad's key as Key_Enter and the main one as Key_Return.
        k.KeypadEnter = key == Qt::Key_Enter || keypad;
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        k.Type = key == Qt::Key_Up ? CMoeKeyInput::Up : CMoeKeyInput::Down;
    } else if (key == Qt::Key_Backspace) {
        k.Type = CMoeKeyInput::Backspace;
    } else if (key == Qt::Key_Control) {
        // Lets the key rules answer to Ctrl pressed on its own.
        k.Type = CMoeKeyInput::CtrlAlone;
    } else if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Must come before the printable test, since a pad digit also carries text and would be
        // taken for a typed character.
        k.Type = CMoeKeyInput::NumPad;
        k.Digit = key - Qt::Key_0;
    } else if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
        k.Type = CMoeKeyInput::Char;
        k.Ch = e->text().at(0).toLatin1();
    }
    CMoeKeySettings s = m_Services.Keys;
    // A copy, because quick mode belongs to this window while the key settings come from the
    // services.
    s.QuickOeMode = m_bQuickOe;
    const CMoeKeyResult r = MoeDecideKey(k, s);
    ApplyKey(r, e);
    return r.Consumed;
}

// Turns the navigation key a shifted pad digit arrives as back into its digit, such as Home into
// 7. Insert, the pad's 0 key, gives 10, because 0 means that there is no digit.
int ShiftedPadDigit(const QKeyEvent* e)
{
    if (!(e->modifiers() & Qt::KeypadModifier))
        return 0;
    switch (e->key()) {
    case Qt::Key_End: return 1;
    case Qt::Key_Down: return 2;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_Left: return 4;
    case Qt::Key_Clear: return 5;
    case Qt::Key_Right: return 6;
    case Qt::Key_Home: return 7;
    case Qt::Key_Up: return 8;
    case Qt::Key_PageUp: return 9;
    case Qt::Key_Insert: return 10;
    default: return 0;
    }
}

bool CMiniOeFrame::OrderEntryCheck()
{
    // The price step may need the quote to turn a keyword price into a number, so the pointer is
    // set afresh.
    m_pModel->Quote = m_bHasQuote ? &m_Quote : nullptr;
    return m_pModel->BeforePriceStep();
}

// Carries out what MoeDecideKey chose. The decision and its effect on the fields are kept apart,
// so a new action needs a case here as well.
void CMiniOeFrame::ApplyKey(const CMoeKeyResult& r, QKeyEvent* e)
{
    switch (r.Act) {
    case MoeKeyAct::Transmit: Transmit(); break;
    case MoeKeyAct::SymbolEntry:
        if (m_pLetterRedirect) {
            // Taken before the focus moves: leaving the symbol field can fire editingFinished, and
            // that handler sets m_pLetterRedirect to null.
            auto* e = qobject_cast<QLineEdit*>(m_pLetterRedirect);
            m_pLetterRedirect->setFocus();
            if (e)
                e->selectAll();
            // Does nothing when the change of focus has already entered the symbol.
            EnterSymbol();
        } else {
            EnterSymbol();
        }
        break;
    case MoeKeyAct::QtyStep: m_pView->QtyField()->IncrementQty(r.Value, m_nPosition, m_Options.Order.QtyToOpen); break;
    case MoeKeyAct::PriceWord:
        // The value is the text's resource id; an id other than 2879 and 2880 falls back to the
        // English "MKT CLO".
        m_pView->SetText(L1Field::Price, GuiResText(r.Value, r.Value == 2879 ? "MKT" : r.Value == 2880 ? "PEG" : "MKT CLO"));
        break;
    case MoeKeyAct::EmptySymbol: m_pView->SetText(L1Field::Symbol, ""); break;
    case MoeKeyAct::EmptyQty: m_pView->SetText(L1Field::Qty, ""); break;
    case MoeKeyAct::AppendQtyDigit:
        // Adds the digit as text: "12" and 5 give "125".
        m_pView->SetText(L1Field::Qty, m_pView->Text(L1Field::Qty) + std::to_string(r.Value));
        break;
    case MoeKeyAct::PresetQty:
        // The preset follows the application's numeric-pad size mode ([OES-QuickOE] QtyUnits).
        m_pView->SetText(L1Field::Qty, m_Services.QuickKeys
                                           ? m_Services.QuickKeys->GetPresetQuantityText(r.Value, r.Shifted)
                                           : tvl::frames::PresetQuantityText(r.Value, 0, r.Shifted));
        break;
    case MoeKeyAct::QtyDigitFocus:
        // The digit replaces the old quantity. Taking the focus can select the text, so the
        // selection is removed and the caret set to the end; otherwise the next digit would
        // overwrite this one.
        m_pView->SetText(L1Field::Qty, std::to_string(r.Value));
        m_pView->QtyField()->setFocus();
        m_pView->QtyField()->deselect();
        m_pView->QtyField()->end(false);
        break;
    case MoeKeyAct::StartSymbol:
        // Remembered before the focus moves, so that SymbolEntry can return to the field in which
        // the trader began to type a symbol.
        m_pLetterRedirect = focusWidget();
        m_pView->Field(L1Field::Symbol)->setFocus();
        m_pView->Field(L1Field::Symbol)->setText(QString::fromStdString(r.Text));
        // The caret goes behind the first letter, so the next ones follow it.
        m_pView->Field(L1Field::Symbol)->end(false);
        break;
    case MoeKeyAct::QuickSide: m_pView->SetText(L1Field::Side, moe::SideWord(r.Value)); break;
    case MoeKeyAct::QuickEntry:
        if (m_Services.QuickKeys) {
            tvl::frames::QuickKeyContext ctx;
            ctx.Key = e;
            ctx.Quantity = m_pView->QtyField();
            ctx.Price = m_pView->PriceField();
            ctx.Window = this;
            ctx.ShortcutEdit = m_pView->Field(L1Field::Dest);
            ctx.Position = m_nPosition;
            m_Services.QuickKeys->HandleQuickKey(ctx);
        }
        break;
    case MoeKeyAct::None: break;
    }
}

// With symbol ABC, company Name and link group 2 the title reads "[ABC] Name - (2)", or "Name
// [ABC] - (2)" when the symbol stands on the right. Without a quote the name is empty.
void CMiniOeFrame::UpdateTitle()
{
    const std::string s = DisplaySymbol();
    const std::string d = m_bHasQuote ? m_Quote.CompanyName : std::string();
    std::string t = m_Services.SymOnLeft ? "[" + s + "] " + d : d + " [" + s + "]";
    if (GetLinkGroup() > 0)
        t += " - (" + std::to_string(GetLinkGroup()) + ")";
    SetCaption(t);
}

void CMiniOeFrame::UpdateColours()
{
    // False while the typed text differs from the loaded symbol, so the colours show that it still
    // has to be entered.
    const bool loaded = tvlgui::Trim(m_pView->Text(L1Field::Symbol)) == m_strSymbol;
    m_pView->ApplyColours(m_Settings, m_bQuickOe, loaded);
}

// Brings the window's state into m_Settings and writes it to its section, or to the template with
// toTemplate. The unsubscribe comes before the file test, so it also happens in a window without a
// settings file.
void CMiniOeFrame::WriteSettings(bool unsubscribe, bool toTemplate, bool defaultsOnly)
{
    if (unsubscribe && !m_strSymbol.empty())
        RequestQuote(m_strSymbol, false);
    if (m_Services.SettingsFile.empty())
        return;
    // The defaults written at construction leave the symbol, group and place read from the section
    // alone: the window has none of its own yet, and taking its unplaced state would lose them.
    if (!defaultsOnly) {
        m_Settings.Symbol = m_strSymbol;
        m_Settings.LinkGroup = GetLinkGroup();
        FrameRectInto(m_Settings.WindowPos);
    }
    // The options hold the live comma switch, while the writer takes it from the settings.
    m_Settings.Commas = m_Options.Commas;
    WriteMoeSettings(m_Settings, m_Options, m_Services.SettingsFile.c_str(), toTemplate, defaultsOnly,
                     m_Settings.ControlBars[0] != 0, m_Settings.ControlBars[1] != 0,
                     isMinimized() || isMaximized());
}

// Keeps the normal rectangle at the moment the window is minimised or maximised, because
// WriteMoeSettings stores no placement in those states.
void CMiniOeFrame::changeEvent(QEvent* e)
{
    if (!m_Services.SettingsFile.empty() && LeavesNormalState(e)) {
        FrameRectInto(m_Settings.WindowPos);
        SaveMoeWindowPos(m_Settings, m_Services.SettingsFile.c_str(), false);
        // The template gets the placement too, so a new window can start from it.
        SaveMoeWindowPos(m_Settings, m_Services.SettingsFile.c_str(), true);
    }
    CBaseFrame::changeEvent(e);
}

// The number picks the section and stays in force for later saves. The second write reaches the
// template only for number 1; for the others WriteMoeSettings refuses it.
void CMiniOeFrame::SaveSettings(int number)
{
    m_Settings.Section = "MiniOe-" + std::to_string(number);
    WriteSettings(false, false, false);
    WriteSettings(false, true, false);
}

// While m_bClosing is set, closeEvent turns away a close that arrives in the middle of the
// writing. It must be cleared before close(), or this close would be refused as well.
void CMiniOeFrame::SaveAndClose(int number)
{
    m_bClosing = true;
    m_Settings.Section = "MiniOe-" + std::to_string(number);
    WriteSettings(true, false, false);
    WriteSettings(true, true, false);
    // Otherwise closeEvent would go on to write this window over the template.
    m_bSaveOnClose = false;
    m_bClosing = false;
    close();
}

// Closes without writing anything to the settings.
void CMiniOeFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

// Refuses while SaveAndClose is writing. Otherwise a close by the trader saves the template, and
// one from SaveAndClose or CloseWindow saves nothing more.
void CMiniOeFrame::closeEvent(QCloseEvent* e)
{
    if (m_bClosing) {
        e->ignore();
        return;
    }
    if (m_bSaveOnClose) {
        // A window the trader closes leaves its look and place as the template for the next one.
        m_Settings.Section = "MiniOe-0";
        // Passes toTemplate as false, since the section itself is now the template's. Its "-0"
        // keeps the symbol, links and order defaults out of the write.
        WriteSettings(true, false, false);
    }
    CBaseFrame::closeEvent(e);
}

// Copies only the switches that belong to the application. Quantities, prices and increments are
// left out, because each window keeps its own and a settings change must not reset them.
void CMiniOeFrame::TakeSwitches()
{
    const CMoeOptions& s = m_Services.Switches;
    m_Options.SymAcctChg = s.SymAcctChg;
    m_Options.AutoTstp = s.AutoTstp;
    m_Options.TrailAmt = s.TrailAmt;
    m_Options.TrailInc = s.TrailInc;
    m_Options.HotkeyLevelOne = s.HotkeyLevelOne;
    m_Options.Order.AcctByPos = m_Services.GlobalDefaults.AcctByPos;
    m_Options.Order.QtyPerSym = m_Services.GlobalDefaults.QtyPerSym;
    m_Options.Order.RoundUp = m_Services.GlobalDefaults.RoundUp;
    m_Options.Order.AfterAction = s.Order.AfterAction;
    m_Options.Order.PosChg = s.Order.PosChg;
}

// The globals are read again first, so that the flagged defaults are taken from fresh values. The
// section is not read again, which keeps the window's own look and symbol.
void CMiniOeFrame::OnSettingsChanged(int flags, int)
{
    if (m_Services.ReadGlobals) {
        m_Services.ReadGlobals(m_Services);
        TakeSwitches();
    }
    LoadMoeSettings(m_Settings, m_Options, m_Services.SettingsFile.c_str(), false, static_cast<unsigned>(flags),
                    m_Services.GlobalDefaults);
    // Asking for the quote again also refills the symbol defaults, unless SymAcctChg keeps the
    // fields.
    if (m_bHasQuote)
        RequestQuote(DisplaySymbol(), true);
}

void CMiniOeFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    // A first text that contains ".O" is passed over for the second one.
    const std::string s = text1.find(".O") != std::string::npos ? text2 : text1;
    if (s.empty())
        return;
    m_pView->SetText(L1Field::Symbol, s);
    // Not broadcast, because the symbol came from another window.
    ChangeSymbol(s, false, false);
}

void CMiniOeFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // A symbol for another link group is ignored.
    if (group != GetLinkGroup())
        return;
    const std::string s = symbol.find(".O") != std::string::npos ? text2 : symbol;
    m_pView->SetText(L1Field::Symbol, s);
    ChangeSymbol(s, false, false);
}

// Brings the window forward for a symbol sent from elsewhere, but only when its FocusWnd setting
// asks for that.
void CMiniOeFrame::OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol)
{
    if (!m_Settings.FocusWnd)
        return;
    // Kept for key action 30, which returns to the sender; a window goes before a satellite.
    m_pSender = fromWindow ? static_cast<void*>(fromWindow) : fromSatellite;
    raise();
    activateWindow();
    if (!symbol.empty())
        m_pView->SetText(L1Field::Symbol, symbol);
    // Switching quick mode on enters the symbol that has just been written into the field, so only
    // the other branch loads it directly.
    if (m_Services.AutoEnable && !m_bQuickOe)
        ToggleQuickOeMode();
    else if (!symbol.empty())
        ChangeSymbol(symbol, false, true);
}

void CMiniOeFrame::OnOrderAttributes()
{
    if (!m_Services.RunOrderAttributes)
        return;
    CL1AttribRequest rq;
    rq.Dest = m_pView->Text(L1Field::Dest);
    rq.Qty = m_pView->Text(L1Field::Qty);
    rq.Price = m_pView->Text(L1Field::Price);
    // Trailing stops are offered only when the host's feature bits include 0x10000; the amounts
    // are filled in for that case alone.
    rq.TrailingOffered = m_Services.App && (m_Services.App->Features() & 0x10000) != 0;
    if (rq.TrailingOffered) {
        rq.AutoTstp = m_Options.AutoTstp;
        rq.TrailAmt = m_Options.TrailAmt;
        rq.TrailInc = m_Options.TrailInc;
    }
    rq.Quote = m_bHasQuote ? &m_Quote : nullptr;
    rq.DlgPos = m_Settings.RqDlgPos; // kept with the window's settings
    if (!m_Services.RunOrderAttributes(rq))
        return;
    // While the dialog's values are pending, its trailing stop choice stands for [OES-Misc] AutoTstp:
    // the gate adds the trailing stop the dialog asked for, and the window adds none of its own.
    const bool autoTstp = m_Options.AutoTstp;
    m_Options.AutoTstp = false;
    OnSend(); // every order of a swipe batch carries the values
    // Put back right after the send, so that the dialog's choice holds for this send only.
    m_Options.AutoTstp = autoTstp;
    // Clears the pending values; otherwise the next ordinary order would carry them too.
    if (m_Services.ResetOrderAttributes)
        m_Services.ResetOrderAttributes();
}

void CMiniOeFrame::OnOrderSettings()
{
    CMoeOeSettingsDlg dlg(m_Options.Order, m_Services.GlobalDefaults, m_Services.App, this);
    // Told before exec, which does not return until the dialog closes.
    if (DialogOpened)
        DialogOpened(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.TakeInto(m_Options.Order);
    // Saved at once under the window's own section; the second call updates the template when that
    // section is "MiniOe-1".
    WriteSettings(false, false, false);
    WriteSettings(false, true, false);
}

void CMiniOeFrame::OnWindowSettings()
{
    CMoeSettingsDlg dlg(m_Settings, m_Options.Commas, this);
    if (DialogOpened)
        DialogOpened(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.TakeInto(m_Settings, m_Options.Commas);
    m_pView->QtyField()->SetCommas(m_Options.Commas);
    // Read as a number and written again, so a quantity already in the field takes on the new
    // comma setting.
    m_pView->SetText(L1Field::Qty,
                     FormatQty(CMoeOrderModel::ParseQtyText(m_pView->Text(L1Field::Qty)), m_Options.Commas, false));
    UpdateColours();
}

// Keys and wheel of every field; the right button moves the window, and a press and release in
// place opens the window menu.
bool CMiniOeFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::DragEnter) {
        // Accepted without looking at the data; whether there is text is tested at the drop.
        static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
        return true;
    }
    if (t == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->mimeData()->hasText()) {
            OnDropText(e->mimeData()->text().toStdString());
            e->acceptProposedAction();
        }
        return true;
    }
    if (t == QEvent::KeyPress)
        return OnKey(watched, static_cast<QKeyEvent*>(event));
    // Consumed for every widget, so the quantity and price change only through OnWheel.
    if (t == QEvent::Wheel) {
        OnWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint global = e->globalPosition().toPoint();
        // A left-button drag out of a loaded symbol field offers the symbol to other windows.
        if (watched == m_pView->Field(L1Field::Symbol)) {
            // The press is only noted here. It still reaches the field, so the caret and the
            // selection work as usual.
            if (t == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
                m_bLeftDown = true;
                m_LeftPress = global;
            } else if (t == QEvent::MouseButtonRelease) {
                m_bLeftDown = false;
            } else if (t == QEvent::MouseMove && m_bLeftDown &&
                       (global - m_LeftPress).manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared before exec, which runs its own event loop and takes the button's
                // release, so none would clear it here afterwards.
                m_bLeftDown = false;
                const std::string symbol = tvlgui::Trim(m_pView->Text(L1Field::Symbol));
                if (!symbol.empty()) {
                    CDragAndDropInfo info;
                    info.m_lstFirst.push_back(symbol);
                    auto* mime = new QMimeData;
                    mime->setText(QString::fromStdString(info.IncodeFixString()));
                    // The drag object takes over the mime data, and Qt deletes the drag when it is
                    // finished.
                    auto* drag = new QDrag(this);
                    drag->setMimeData(mime);
                    drag->exec(Qt::CopyAction);
                    return true;
                }
            }
        }
        // Up to 3 pixels in each direction still counts as a click: (3, -3) opens the menu, (4, 0)
        // does not.
        const auto inPlace = [](const QPoint& d) { return std::abs(d.x()) <= 3 && std::abs(d.y()) <= 3; };
        const CL1RightDrag::Step step = m_RightDrag.OnMouse(this, e, inPlace);
        if (step == CL1RightDrag::Step::Click)
            ShowContextMenu(global);
        // An event that belongs to the right-button move is kept from the field, which would
        // otherwise open its own edit menu.
        if (step != CL1RightDrag::Step::None)
            return true;
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CMiniOeFrame::ShowContextMenu(const QPoint& at)
{
    // Built anew each time, so the check marks and the greyed entries show the present state. The
    // old menu is deleted here, since nothing else does so while the window lives.
    delete m_pMenu;
    m_pMenu = new QMenu(this);
    FillCommandMenus(m_pMenu);
    m_pMenu->addSeparator();
    AddL1FrameMenu(m_pMenu, this, true, [this] {
        if (m_Services.ExitApplication)
            m_Services.ExitApplication();
    });
    // The window commands as the window stands: Restore only when minimised or maximised, Move only
    // when neither, Minimize unless minimised (Size and Maximize stay greyed: the size is fixed).
    const QString windowTitle = QString::fromStdString(GuiResText(2615, "Window"));
    for (QAction* a : m_pMenu->actions())
        if (a->menu() && a->text() == windowTitle) {
            const QList<QAction*> cmds = a->menu()->actions();
            const bool iconic = isMinimized(), zoomed = isMaximized();
            // The entries are addressed by place, so the order in which AddL1FrameMenu adds them
            // must match these indexes. A shorter menu is left as it is.
            if (cmds.size() >= 5) {
                cmds[0]->setEnabled(iconic || zoomed);  // Restore
                cmds[1]->setEnabled(!iconic && !zoomed); // Move
                cmds[3]->setEnabled(!iconic);           // Minimize
            }
        }
    // popup returns at once while the menu stays open, which is why the menu is a member and not a
    // local object.
    m_pMenu->popup(at);
}

CBaseFrame* CreateMiniOeFrame(const CMoeFrameServices& services, const std::string& symbol, const std::string& acct,
                              QWidget* parent)
{
    // The new frame has not loaded the symbol yet; that takes a call of StartUp.
    return new CMiniOeFrame(services, symbol, acct, parent);
}
