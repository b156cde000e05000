// The time and sales window: requests, replies, pushed prints, history paging, link group, keys,
// window keys of its section and closing.
#include "FrontEnd/Zari/news/tas/ui/TasFrame.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/news/tas/TasMessages.h"
#include "FrontEnd/Zari/news/tas/TasSettingsFile.h"
#include "FrontEnd/Zari/news/tas/ui/TasGridView.h"
#include "FrontEnd/Zari/news/tas/ui/TasShell.h"
#include "FrontEnd/Zari/news/tas/ui/TasTexts.h"
#include "FrontEnd/Zari/news/tas/ui/TasSymbolBar.h"
#include "FrontEnd/Zari/news/common/ui/LinkHotKeys.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/StatusBar.h"
#include "gui/grid/GridCtrl.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cstdio>

namespace tvl::tas {

// Runs one time and sales window from start to close, tying the symbol bar, the grid view's print
// model and the shell together. The constructor reads the section, StartUp applies it and
// subscribes, and from then on symbol changes go through ChangeSymbol or the list functions to
// RequestTas, which sends the requests. Replies and pushed prints fill the model, and the view
// shows its rows. Two model switches steer much of the flow: MultiSymbol for a symbol list and
// HistoryMode for stored records.
int ITasShell::RunModal(QDialog& dialog) { return dialog.exec(); }

namespace {
QString Res(int id, const char* fallback = "")
{
    const std::string t = LoadResString(static_cast<unsigned>(id));
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}
} // namespace

CTasFrame::CTasFrame(ITasShell& shell, int sectionNumber, std::string openingSymbol)
    : m_Shell(shell), m_strOpeningSymbol(std::move(openingSymbol))
{
    SetWindowKind(kWindowKind);
    TakeLinkCursor();
    m_nMailPane = 1;
    // Asked before ReadWindowKeys, which uses the answer together with m_strSection to decide on
    // the window's place.
    m_bFirstWindow = !shell.OtherWindowOpen();
    m_strSection = "TimeAndSales-" + std::to_string(sectionNumber);
    setObjectName("tasFrame");

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBar = new CTasSymbolBar(*this, central);
    m_pView = new CTasGridView(*this, shell, central);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pView, 1);
    setCentralWidget(central);

    auto* status = new CTvlStatusBar(this);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);

    // Must precede the lines below: it sets the title, menu and status flags they use.
    ReadWindowKeys();
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
    SetMenuShown(m_bMenu);
    // A new window takes the defaults of the template section; a saved one its own section.
    const std::string file = m_Shell.SettingsFile();
    // A number alone is not enough; the section must also have keys. An unsaved window 3 thus
    // reads TimeAndSales-0 from the template file, though m_strSection stays TimeAndSales-3 for
    // saving.
    const bool own = sectionNumber > 0 && !GetPrivateProfileKeys(m_strSection.c_str(), file.c_str()).empty();
    const std::string readFrom = own ? m_strSection : std::string("TimeAndSales-0");
    m_pView->InitialUpdate(readFrom, TasSettingsFileFor(readFrom, file));
    if (own) {
        const char* sec = m_strSection.c_str();
        const auto key = [&](const char* k) { return GetPrivateProfileInt(sec, k, 0, file.c_str()); };
        // The initialisers follow the member order of m_Common, so the two must change together.
        // The values wait there until StartUp; a window without its own section leaves m_Common as
        // constructed.
        m_Common = {key("LinkGroup"), key("Tabstop"), key("Topmost"), key("SnapParent"),
                    key("SnapGroup"), key("SnapSide"), key("LinkTarget")};
    }
    status->setVisible(m_bShowStatus);
    m_pBar->setVisible(m_pView->Model().Settings.ShowSymbol);
    m_pBar->UpdateControls();
    tvl::news::AttachLinkHotKeys(
        this, [this] { return m_Shell.HotKeys(); }, [this] { m_pView->RunCommand(CTasGridView::ID_SEND_LINK); },
        [this](const CHotKeyRow& row) { m_Shell.RunGlobalHotkeyAction(*this, row); });
    // The window's keys (paging, the newest page) wherever the focus is in it.
    installEventFilter(this);
    // Key presses go to the focused child first, so a filter on the frame alone would miss them.
    // The combo's line edit is a widget of its own and needs its own filter.
    for (QWidget* w : {static_cast<QWidget*>(m_pView->Grid()), static_cast<QWidget*>(m_pBar->SymbolBox()),
                       static_cast<QWidget*>(m_pBar->SymbolBox()->lineEdit()), static_cast<QWidget*>(m_pBar->DateBox())})
        w->installEventFilter(this);
}

CTasFrame::~CTasFrame() = default;

void CTasFrame::ReadWindowKeys()
{
    const std::string file = TasSettingsFileFor(m_strSection, m_Shell.SettingsFile());
    const char* sec = m_strSection.c_str();
    const std::string pos = GetPrivateProfileString(sec, "WindowPos", "", file.c_str()).substr(0, 80);
    int l, t, r, b;
    // A place counts only with four numbers and a positive width and height; otherwise the window
    // gets a fixed starting size.
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 && r > l && b > t) {
        // A window made from the template takes its place only when no other one is open.
        PlaceWindow({l, t, r, b}, !IsTemplateSection(m_strSection) || m_bFirstWindow);
    } else {
        resize(330, 420);
    }
    const std::string bars = GetPrivateProfileString(sec, "ControlBars", "", file.c_str()).substr(0, 80);
    if (!bars.empty()) {
        int v[4] = {0, 0, 0, 0};
        // Numbers missing from the text stay 0, which means off. "1,1,0,0" shows title and menu
        // without the status bar; the third number is not used, and SaveSettings writes it as 0.
        std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
        m_bShowTitle = v[0] != 0;
        m_bMenu = v[1] != 0;
        m_bShowStatus = v[3] != 0;
    } else {
        m_bShowTitle = GetPrivateProfileInt(sec, "ShowTitle", 1, file.c_str()) != 0;
        m_bMenu = GetPrivateProfileInt(sec, "ShowMenu", 1, file.c_str()) != 0;
        m_bShowStatus = GetPrivateProfileInt(sec, "ShowStatus", 0, file.c_str()) != 0;
    }
}

std::string CTasFrame::ShownSymbol() const { return m_Shell.JoinSymbol(m_strRootSymbol, m_cMarketSuffix); }

std::string CTasFrame::GetTypedSymbol() const { return m_pBar->SymbolBox()->currentText().toStdString(); }

// ---- caption ----

void CTasFrame::SetCaption(const std::string& text)
{
    // In list mode the text passed in is replaced, so calls with an empty caption still leave the
    // list's title.
    CBaseFrame::SetCaption(m_pView && m_pView->Model().Settings.MultiSymbol ? Res(4790, "Symbol List").toStdString() : text);
}

// RequestTas blanks the caption, and this puts it back when a reply has come; without a root
// symbol it stays blank.
void CTasFrame::RebuildCaption()
{
    if (m_strRootSymbol.empty()) {
        SetCaption("");
        return;
    }
    const std::string s = ShownSymbol();
    const std::string& d = m_pView->Model().Description;
    SetCaption(m_Shell.SymbolFirst() ? "[" + s + "] " + d : d + " [" + s + "]");
}

// ---- start-up and subscriptions ----

void CTasFrame::StartUp()
{
    // The values read by the constructor take effect here, ahead of Resubscribe, so the link group
    // is set before an opening symbol is broadcast to it.
    if (m_Common.LinkGroup > 0)
        SetLinkGroup(m_Common.LinkGroup);
    m_bTabStop = m_Common.Tabstop != 0;
    m_bSnapParent = m_Common.SnapParent != 0;
    m_nSnapGroup = m_Common.SnapGroup;
    m_nSnapSide = m_Common.SnapSide;
    if (m_Common.LinkTarget != 0)
        SetLinkTarget(true);
    if (m_Common.Topmost != 0 && !m_bTopmost) {
        m_bTopmost = true;
        SetTopmost();
    }
    m_pBar->SymbolBox()->SetAutoComplete(m_Shell.AutoComplete());
    m_pBar->SymbolBox()->setFocus();
    Resubscribe();
    UpdateCaption();
}

void CTasFrame::Resubscribe()
{
    m_pBar->UpdateControls();
    Subscribe();
}

// Called at start-up and again on a StationConfigMsg, so it sorts out how far the window has come:
// a list registers its symbols, a window with a reply asks again for the shown symbol, and a fresh
// one takes the opening symbol before the saved one.
void CTasFrame::Subscribe()
{
    CTasPrintModel& model = m_pView->Model();
    if (model.Settings.MultiSymbol) {
        if (!m_strOpeningSymbol.empty()) {
            m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(m_strOpeningSymbol));
            AddListSymbol();
        } else {
            bool overflow = false;
            const std::string file = m_Shell.SettingsFile();
            if (!IsTemplateSection(m_strSection)) {
                const std::string text = GetPrivateProfileString(m_strSection.c_str(), "SymbolList", "", file.c_str());
                for (const std::string& s : ParseSymbolList(text, kMaxListSymbols, overflow)) {
                    // Only the model and the drop-down are filled here; RegisterSymbols below
                    // sends the requests for the whole list.
                    model.AddSymbol(s, s);
                    m_pBar->SymbolBox()->addItem(QString::fromStdString(s));
                }
                if (overflow)
                    XMessageBox(this, Res(6070).toStdString(), Res(366).toStdString(), MB_OK | MB_ICONWARNING);
            }
        }
        RegisterSymbols(true);
        return;
    }
    if (m_bReplyReceived) {
        if (!m_strRootSymbol.empty())
            RequestTas(ShownSymbol(), true, model.Settings.Mode, 0);
        return;
    }
    if (!m_strOpeningSymbol.empty()) {
        // ChangeSymbol with an empty argument reads the box, so the text is set first. An opening
        // symbol is broadcast to the link group; a saved one, further down, is not.
        m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(m_strOpeningSymbol));
        ChangeSymbol("", true, false);
        return;
    }
    if (!m_strRootSymbol.empty() || IsTemplateSection(m_strSection))
        return;
    const std::string file = m_Shell.SettingsFile();
    const std::string saved = GetPrivateProfileString(m_strSection.c_str(), "Symbol", "", file.c_str()).substr(0, 255);
    if (!saved.empty()) {
        m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(saved));
        ChangeSymbol("", false, false);
    }
}

void CTasFrame::SetPending(bool pending)
{
    m_bRequestPending = pending;
    // The clock restarts with each request, and OnFastTick uses it to give up after
    // RequestTimeoutMs.
    if (pending)
        m_PendingSince.start();
    UpdateCursor();
}

void CTasFrame::UpdateCursor()
{
    if (m_bRequestPending)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// Subscribes or, with subscribe false, unsubscribes one symbol. In single mode it also sets or
// clears the window's current symbol; in list mode the model's symbol maps change instead. An
// empty symbol is ignored.
void CTasFrame::RequestTas(const std::string& symbolIn, bool subscribe, int mode, int count)
{
    const std::string symbol = Trim(symbolIn);
    if (symbol.empty())
        return;
    SetCaption("");
    CTasPrintModel& model = m_pView->Model();
    std::string root, cls;
    m_Shell.SplitSymbol(symbol, root, cls);
    // A '*' stands for no class; the plain JoinSymbol then returns the bare root.
    const char suffix = cls.empty() ? '*' : cls[0];
    if (!model.Settings.MultiSymbol) {
        m_strRootSymbol = root;
        m_cMarketSuffix = suffix;
        m_strRequestedSymbol = root;
        model.Window = {root, suffix, root};
        if (subscribe) {
            auto d = DescriptionRequest(root, cls);
            m_Shell.SendRequest(*this, *d);
        }
        model.ClearHistory();
        PrintRequestArgs a{root, suffix, subscribe, mode, model.HistoryMode, m_strHistoryTime, count};
        auto r = PrintRequest(a);
        if (subscribe) {
            // The key is taken from the request, and the window registers for pushed prints before
            // the request goes out.
            m_strPrintKey = PushedKeyOf(*r);
            m_Shell.RegisterPrints(*this, m_strPrintKey, true);
        } else {
            // The request r was already built from the local root and suffix, so the members can
            // be cleared before it is sent. The window has no current symbol from here until the
            // next subscription.
            m_strPrintKey.clear();
            m_strRootSymbol.clear();
            m_strRequestedSymbol.clear();
            m_cMarketSuffix = 0;
            model.Window = {};
        }
        const bool sent = m_Shell.SendRequest(*this, *r);
        // A request that never left has no reply to wait for.
        if (subscribe)
            SetPending(sent);
        return;
    }
    const std::string full = m_Shell.JoinSymbol(root, suffix);
    auto r = ListRequest(root, cls, subscribe, mode);
    if (subscribe) {
        model.AddSymbol(symbol, full);
        m_Shell.RegisterPrints(*this, PushedKeyOf(*r), true);
        m_Shell.SendRequest(*this, *r);
    } else if (model.RemoveSymbol(symbol, full)) {
        m_Shell.SendRequest(*this, *r);
    }
}

void CTasFrame::RequestHistoryPage(const std::string& time, int longTime, char direction, int count,
                                   const std::string& id)
{
    // Pages go by the root symbol. Waiting starts only when the request was really sent, so a
    // failed send does not leave the wait cursor.
    auto r = HistoryPageRequest(m_strRequestedSymbol, m_pView->Model().Settings.Mode, time, longTime, direction,
                                count, id);
    SetPending(m_Shell.SendRequest(*this, *r));
}

void CTasFrame::ChangeSymbol(const std::string& symbolIn, bool broadcast, bool clearRows)
{
    CTasPrintModel& model = m_pView->Model();
    if (model.Settings.MultiSymbol)
        return;
    const std::string time = m_pBar->HasDate() ? m_pBar->TimeText() : std::string();
    const std::string symbol = symbolIn.empty() ? GetTypedSymbol() : symbolIn;
    const bool changed = symbol != ShownSymbol();
    // Nothing is done when both symbol and history time are unchanged. A new time alone passes,
    // which is how OnDateBoxChanged gets a reload without a new symbol.
    if (!changed && time == m_strHistoryTime)
        return;
    m_strHistoryTime = time;
    // The old symbol has to go before the new request, because RequestTas overwrites
    // m_strRootSymbol and with it the record of what to unsubscribe.
    if (!m_strRootSymbol.empty())
        RequestTas(ShownSymbol(), false, model.Settings.Mode, 0);
    model.ClearRows();
    int count = 0;
    if (model.HistoryMode) {
        // History asks for one screen of records; a live request passes 0 as its count.
        count = m_pView->VisibleRowCount();
    } else if (clearRows) {
        model.PreallocateRows();
    }
    m_pView->ShowRows();
    RequestTas(symbol, true, model.Settings.Mode, count);
    // A changed date alone is not passed on, and a window with link group 0 tells nobody.
    if (changed && broadcast && m_nLinkGroup > 0)
        m_Shell.BroadcastLinkedSymbol(*this, symbol, m_nLinkGroup);
}

void CTasFrame::OnDateBoxChanged()
{
    CTasPrintModel& model = m_pView->Model();
    const bool history = !model.Settings.MultiSymbol && m_pBar->HasDate();
    // Only a switch between live and history counts here; another date while already in history
    // returns early. The model flag is set before ChangeSymbol because that chooses the record
    // count by it.
    if (history == model.HistoryMode)
        return;
    model.HistoryMode = history;
    ChangeSymbol("", true, true);
}

// ---- symbol list ----

void CTasFrame::AddListSymbol()
{
    if (!m_pView->Model().Settings.MultiSymbol)
        return;
    CSymbolCombo* box = m_pBar->SymbolBox();
    const std::string text = Trim(box->currentText().toStdString());
    // The limit is tested before the text, so a box holding 100 symbols warns even when nothing
    // was typed.
    if (box->count() >= kMaxListSymbols) {
        XMessageBox(this, Res(7389).toStdString(), Res(366).toStdString(), MB_OK | MB_ICONWARNING);
        return;
    }
    if (text.empty())
        return;
    std::vector<std::string> listed;
    for (int i = 0; i < box->count(); ++i)
        listed.push_back(box->itemText(i).toStdString());
    // The list holds a symbol once, whatever its letter case.
    if (ListHolds(listed, text)) {
        XMessageBox(this, Res(6198).toStdString(), Res(4912).toStdString(), MB_OK | MB_ICONWARNING);
        return;
    }
    // In list mode RequestTas also enters the symbol in the model, so the model and the drop-down
    // grow together.
    RequestTas(text, true, m_pView->Model().Settings.Mode, 0);
    box->addItem(QString::fromStdString(text));
}

void CTasFrame::RemoveListSymbol(const std::string& symbolIn)
{
    if (!m_pView->Model().Settings.MultiSymbol)
        return;
    CSymbolCombo* box = m_pBar->SymbolBox();
    // Copied before the box is touched: removing the item and resetting the index can change the
    // box's text.
    const std::string symbol = symbolIn.empty() ? box->currentText().toStdString() : symbolIn;
    const int at = box->findText(QString::fromStdString(symbol), Qt::MatchExactly);
    if (at >= 0)
        box->removeItem(at);
    box->setCurrentIndex(-1);
    if (!symbol.empty())
        RequestTas(symbol, false, m_pView->Model().Settings.Mode, 0);
}

// Sends one request for each non-empty root in the model's listed markets, to subscribe or
// unsubscribe. The model's maps must therefore still be filled when a list is given up.
void CTasFrame::RegisterSymbols(bool subscribe)
{
    SetCaption("");
    CTasPrintModel& model = m_pView->Model();
    for (const auto& [root, letters] : model.ListedMarkets()) {
        if (root.empty())
            continue;
        // An option root alone asks the option service; every request of the list asks for one record.
        auto r = ListRequest(root, letters == "O" ? "O" : "", subscribe, model.Settings.Mode);
        r->RecordCnt = 1;
        if (subscribe)
            m_Shell.RegisterPrints(*this, PushedKeyOf(*r), true);
        m_Shell.SendRequest(*this, *r);
    }
}

void CTasFrame::ClearListSymbols(bool ask)
{
    if (ask && XMessageBox(this, Res(6199).toStdString(), Res(6200).toStdString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CTasPrintModel& model = m_pView->Model();
    // Must run before ClearSymbolMaps, as it walks the listed markets to find what to unsubscribe.
    RegisterSymbols(false);
    model.ClearSymbolMaps();
    model.ClearRows();
    m_pView->ShowRows();
    m_pBar->SymbolBox()->clear();
}

// ---- data ----

void CTasFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    // Set for a null message too. Prints just go into the model here; outside history mode
    // OnFastTick sees the flag and flushes the rows, so a burst of prints costs one flush.
    m_bDataArrived = true;
    if (!msg)
        return;
    if (msg->MsgType == static_cast<int>(MsgTypes::QuoteMsg)) {
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            m_pView->Model().AddQuote(PrintOfQuote(*q));
    } else if (msg->MsgType == static_cast<int>(MsgTypes::StationConfigMsg)) {
        Subscribe();
    }
}

void CTasFrame::OnReply(CBaseMsg* msg)
{
    m_bDataArrived = true;
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg);
    if (!reply)
        return;
    CTasPrintModel& model = m_pView->Model();
    if (reply->RqstId == kDescriptionRqstId) {
        CQuoteItem* last = nullptr;
        for (CQuoteItem* i = reply->GetFirstQuoteItem(); i; i = reply->GetNextQuoteItem())
            last = i;
        // A late description for an earlier symbol is dropped, since RequestTas has already
        // changed m_strRequestedSymbol. The last item of the reply is the one that counts.
        if (last && last->Sym == m_strRequestedSymbol) {
            model.Description = !last->CompanyName.empty() ? last->CompanyName : reply->CompanyName;
            RebuildCaption();
        }
        return;
    }
    // Reached by replies other than descriptions, which returned above. From now on Subscribe
    // repeats the request in single mode instead of starting from the opening or saved symbol.
    m_bReplyReceived = true;
    const std::vector<TasPrint> items = PrintsOfReply(*reply);
    if (model.HistoryMode) {
        // The name, caption and box text change only when StoreHistory returns true, but the page
        // is shown either way.
        if (model.StoreHistory(items, reply->RqstType, reply->RecordCnt)) {
            if (!reply->CompanyName.empty())
                model.Description = reply->CompanyName;
            RebuildCaption();
            m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(ShownSymbol()));
        }
        model.ShowHistoryPage(m_pView->VisibleRowCount());
    } else if (model.OnQuoteReply(items)) {
        // The snapshot of the window's symbol (another symbol's reply only clears the rows).
        m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(ShownSymbol()));
    }
    m_pView->ShowRows();
    if (!model.HistoryMode)
        m_pView->ScrollNewestIntoView();
    // In symbol-list mode the drop-down holds the listed symbols only.
    if (!model.Settings.MultiSymbol)
        m_pBar->SymbolBox()->AddStringToHistory();
    SetPending(false);
}

void CTasFrame::OnFastTick()
{
    if (m_bRequestPending && m_PendingSince.isValid() && m_PendingSince.elapsed() >= RequestTimeoutMs)
        SetPending(false); // the server never answered: the window takes keys again
    // In history mode the flag is left set, so a flush follows on the first tick after the return
    // to live.
    if (!m_bDataArrived || m_pView->Model().HistoryMode)
        return;
    m_bDataArrived = false;
    m_pView->FlushRows();
}

void CTasFrame::OnBlink()
{
    UpdateMailPane();
    m_pBar->UpdateBoxColor();
}

void CTasFrame::OnBrokerCodesChanged()
{
    m_pView->Model().RefreshBrokerNames();
    m_pView->ShowRows();
}

void CTasFrame::OnSettingsChanged(int, int)
{
    m_pBar->SymbolBox()->SetAutoComplete(m_Shell.AutoComplete());
    // Rows hold finished texts, so a changed setting shows only after they are formatted again.
    m_pView->Model().ReformatRows();
    m_pView->ShowRows();
    m_pView->ScrollNewestIntoView();
    RebuildCaption();
}

// ---- link group ----

void CTasFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // A negative group marks a call from window activation and is followed only with m_bFollowAll;
    // otherwise the group must equal the window's own.
    const bool fromActivation = m_bFollowAll && group < 0;
    if (group != m_nLinkGroup && !fromActivation)
        return;
    std::string text = symbol;
    if (!m_Shell.LinkOptionSymbols() && symbol.find(".O") != std::string::npos)
        text = text2;
    m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(text));
    if (m_pView->Model().Settings.MultiSymbol)
        AddListSymbol();
    else
        ChangeSymbol("", false, false);
    // Symbols received from the group are not sent on, as ChangeSymbol got broadcast false above.
    // One taken by activation is passed to the window's own group here.
    if (fromActivation && m_nLinkGroup > 0 && !m_pView->Model().Settings.MultiSymbol)
        m_Shell.BroadcastLinkedSymbol(*this, symbol, m_nLinkGroup);
}

void CTasFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    // The window joined the linking group: it shows the linking symbol (an option's underlying
    // unless options are passed as they are).
    const std::string text = !m_Shell.LinkOptionSymbols() && text1.find(".O") != std::string::npos ? text2 : text1;
    std::string root, cls;
    m_Shell.SplitSymbol(text, root, cls);
    m_pBar->SymbolBox()->setCurrentText(QString::fromStdString(m_Shell.JoinSymbol(root, cls.empty() ? 0 : cls[0])));
    if (m_pView->Model().Settings.MultiSymbol)
        AddListSymbol();
    else
        ChangeSymbol("", false, false);
}

std::string CTasFrame::LinkTargetSymbol() const
{
    // A symbol list names no one symbol to pass on.
    return m_pView->Model().Settings.MultiSymbol ? std::string() : m_strRootSymbol;
}

// ---- commands ----

void CTasFrame::SetMenuShown(bool shown)
{
    m_bMenu = shown;
    QMenuBar* bar = menuBar();
    // The bar is emptied first, so repeated calls do not add the menus twice.
    bar->clear();
    if (shown) {
        QMenu* commands = bar->addMenu(Res(2613, "Commands"));
        QMenu* settings = bar->addMenu(Res(2614, "Settings"));
        AddCommandMenus(commands, settings);
    }
    bar->setVisible(shown);
}

void CTasFrame::AddCommandMenus(QMenu* commands, QMenu* settings)
{
    auto add = [this](QMenu* menu, unsigned id, const QString& text, bool checkable) {
        QAction* a = menu->addAction(text);
        a->setData(id);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, id] {
            // The frame gets the command first, and the view only when the frame did not handle
            // it.
            if (!RunCommand(id))
                m_pView->RunCommand(id);
        });
    };
    add(commands, CTasGridView::ID_COPY, TasRes(64607, "&Copy"), false);
    add(commands, CTasGridView::ID_SEND_LINK, TasRes(64608, "Send Symbol to Link Group"), false);
    add(commands, ID_LINK, Res(32886, "Link Windows"), false);
    add(commands, CTasGridView::ID_SYMBOL_LIST, TasRes(64609, "Symbol &List..."), false);
    commands->addSeparator();
    add(commands, CTasGridView::ID_PRINT, TasRes(64610, "&Print..."), false);
    add(commands, CTasGridView::ID_PRINT_PREVIEW, TasRes(64611, "Print Pre&view"), false);
    add(settings, CTasGridView::ID_SETTINGS, TasRes(64612, "&Settings..."), false);
    add(settings, CTasGridView::ID_SAVE_DEFAULT, Res(32862, "Save as Default"), false);
    settings->addSeparator();
    add(settings, ID_MENU_BAR, Res(32804, "Menu Bar"), true);
    add(settings, ID_SYMBOL_BAR, TasRes(64613, "Symbol Bar"), true);
    add(settings, ID_HEADER, Res(32917, "Headers"), true);
    add(settings, ID_SCROLL, TasRes(64614, "Scroll Bars"), true);
    // State is refreshed as a menu opens, so code that changes a setting need not update the
    // actions.
    for (QMenu* menu : {commands, settings})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                const unsigned id = a->data().toUInt();
                a->setEnabled(m_pView->IsCommandEnabled(id));
                a->setChecked(a->isCheckable() && IsCommandChecked(id));
            }
        });
}

bool CTasFrame::IsCommandChecked(unsigned id) const
{
    const TasSettings& s = m_pView->Model().Settings;
    switch (id) {
    case ID_MENU_BAR: return m_bMenu;
    case ID_SYMBOL_BAR: return m_pBar->isVisible();
    case ID_HEADER: return s.ShowHeader;
    case ID_SCROLL: return s.ShowScroll;
    default: return false;
    }
}

bool CTasFrame::RunCommand(unsigned id)
{
    TasSettings& s = m_pView->Model().Settings;
    switch (id) {
    case ID_MENU_BAR:
        SetMenuShown(!m_bMenu);
        return true;
    case ID_SYMBOL_BAR:
        m_pBar->setVisible(!m_pBar->isVisible());
        s.ShowSymbol = m_pBar->isVisible();
        return true;
    case ID_HEADER:
        s.ShowHeader = !s.ShowHeader;
        m_pView->ApplyHeaderHeight();
        return true;
    case ID_SCROLL:
        s.ShowScroll = !s.ShowScroll;
        m_pView->ApplyColors();
        return true;
    case ID_LINK:
        OnFrameCommand(ID_START_LINKING);
        return true;
    case ID_ADD:
        AddListSymbol();
        return true;
    case ID_REMOVE:
        RemoveListSymbol("");
        return true;
    case ID_CLEAR:
        ClearListSymbols(true);
        return true;
    case ID_CLOSE:
        close();
        return true;
    case ID_EXIT:
        m_Shell.RunMainCommand(ID_EXIT);
        return true;
    default:
        // The return value matters: false lets the menu handler offer the command to the view.
        return OnFrameCommand(id);
    }
}

// ---- keys ----

void CTasFrame::ShowNewestPage()
{
    CTasPrintModel& model = m_pView->Model();
    // The pending test stops a second key press from clearing the stored records while a reply is
    // awaited.
    if (!model.HistoryMode || m_bRequestPending)
        return;
    const int n = m_pView->VisibleRowCount();
    model.ClearHistory();
    RequestHistoryPage("235958", 0, '<', n, "");
}

void CTasFrame::PageKey(bool pageUp)
{
    CTasPrintModel& model = m_pView->Model();
    if (!model.HistoryMode)
        return;
    // Older records lie above when the newest is at the bottom and below otherwise. Page Up
    // therefore means older in the first layout and newer in the second, and Page Down the
    // reverse.
    const bool older = pageUp == model.Settings.NewestAtBottom;
    const int page = m_pView->VisibleRowCount();
    const auto ask = older ? model.PageOlder(page, m_bRequestPending) : model.PageNewer(page, m_bRequestPending);
    // An empty result means there is nothing to ask the server for just now; the rows are shown
    // again either way.
    if (ask) {
        // A negative LongTime is written as midnight, but the request still carries the raw value.
        // 34205 seconds becomes "093005": 9 hours, 30 minutes, 5 seconds.
        const int t = ask->LongTime < 0 ? 0 : ask->LongTime;
        char text[16];  // room for the fields' whole range, signs included
        std::snprintf(text, sizeof text, "%02d%02d%02d", t / 3600 % 24, t / 60 % 60, t % 60);
        RequestHistoryPage(text, ask->LongTime, ask->Direction, ask->Count, ask->Id);
    }
    m_pView->ShowRows();
}

bool CTasFrame::HandleKey(QKeyEvent* e)
{
    // Repeats from a held key are left to the control, so holding Page Down does not send a run of
    // requests.
    if (e->isAutoRepeat())
        return false;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    CTasPrintModel& model = m_pView->Model();
    switch (e->key()) {
    case Qt::Key_Escape:
        // Only linking under way ends; otherwise the key is the control's own.
        if (const auto* list = tvl::frames::GetFrameList(); list && list->m_bLinkingMode)
            CancelLinking();
        return false;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!model.HistoryMode)
            return false;
        PageKey(e->key() == Qt::Key_PageUp);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!ctrl || !model.HistoryMode)
            return false;
        // Ctrl+Home leads to the newest page with the newest on top, Ctrl+End with the newest at
        // the bottom. The opposite key is swallowed without effect.
        if ((e->key() == Qt::Key_Home) != model.Settings.NewestAtBottom)
            ShowNewestPage();
        return true;
    default:
        return false;
    }
}

bool CTasFrame::eventFilter(QObject* watched, QEvent* e)
{
    // The type test makes the cast valid, and returning true keeps a handled key from the focused
    // control.
    if (e->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(e)))
        return true;
    return CBaseFrame::eventFilter(watched, e);
}

void CTasFrame::keyPressEvent(QKeyEvent* e)
{
    if (!HandleKey(e))
        CBaseFrame::keyPressEvent(e);
}

// ---- saving and closing ----

void CTasFrame::SaveWindowPos()
{
    const std::string file = TasSettingsFileFor(m_strSection, m_Shell.SettingsFile());
    const tvl::frames::WindowPlace r = WindowPlaceNow();
    char text[80];
    std::snprintf(text, sizeof text, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
    WritePrivateProfileString(m_strSection.c_str(), "WindowPos", text, file.c_str());
}

void CTasFrame::SaveSettings(int number)
{
    // The new number must be in place before the file is chosen, because the section name decides
    // between template file and window file. 0 or less saves under the present name.
    if (number > 0)
        m_strSection = "TimeAndSales-" + std::to_string(number);
    const std::string file = TasSettingsFileFor(m_strSection, m_Shell.SettingsFile());
    char bars[32];
    // isHidden tells whether the bar itself was switched off; isVisible would also be false while
    // the whole window is hidden.
    std::snprintf(bars, sizeof bars, "%d,%d,0,%d", m_bShowTitle ? 1 : 0, m_bMenu ? 1 : 0,
                  GetStatusBar() && !GetStatusBar()->isHidden() ? 1 : 0);
    m_pView->SaveSettings(m_strSection, file, bars, m_strRootSymbol.empty() ? std::string() : ShownSymbol());
    // Link, snap and tab keys belong to a single window and are kept out of the template section.
    if (!IsTemplateSection(m_strSection)) {
        const char* sec = m_strSection.c_str();
        const auto write = [&](const char* key, int value) {
            WritePrivateProfileString(sec, key, std::to_string(value).c_str(), file.c_str());
        };
        write("Tabstop", m_bTabStop);
        write("Topmost", m_bTopmost);
        write("LinkGroup", m_nLinkGroup);
        write("LinkTarget", m_bFollowAll);
        write("SnapParent", m_bSnapParent);
        write("SnapGroup", m_nSnapGroup);
        write("SnapSide", m_nSnapSide);
        // No symbol removes the key: left in place, the section's earlier symbol (another
        // window's, when the numbers moved on) would come back in this window at the next start.
        if (m_strRootSymbol.empty())
            WritePrivateProfileString(sec, "Symbol", nullptr, file.c_str());
        if (m_pView->Model().Settings.MultiSymbol)
            WritePrivateProfileString(m_strSection.c_str(), "SymbolList",
                                      FormatSymbolList(m_pView->Model().ListedSymbols()).c_str(), file.c_str());
    }
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
}

void CTasFrame::SaveAndClose(int number)
{
    // closeEvent ignores a close while m_bSaving is set. The flag must be off again before
    // close(), or the window would refuse its own closing.
    m_bSaving = true;
    SaveSettings(number);
    m_bSaveOnClose = false;
    m_bSaving = false;
    close();
}

void CTasFrame::CloseWindow()
{
    m_bSaveOnClose = false;
    close();
}

void CTasFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaving) {
        e->ignore();
        return;
    }
    // Unsubscribe what the window watched.
    CTasPrintModel& model = m_pView->Model();
    // Either branch unsubscribes before the base class handles the close. RequestTas also clears
    // m_strRootSymbol, and SaveSettings removes the stored Symbol when that is empty, so saving
    // has to come first, as in SaveAndClose.
    if (model.Settings.MultiSymbol) {
        RegisterSymbols(false);
    } else if (!m_strRootSymbol.empty()) {
        RequestTas(ShownSymbol(), false, model.Settings.Mode, 0);
    }
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::tas
