// The basket window's frame: settings, files, commands and the send of the selected basket.
#include "FrontEnd/Zari/basket/ui/BasketFrame.h"
#include "FrontEnd/Zari/frames/WindowPlace.h"

#include "FrontEnd/Zari/basket/BasketDrops.h"
#include "FrontEnd/Zari/basket/BasketFile.h"
#include "FrontEnd/Zari/basket/BasketLines.h"
#include "FrontEnd/Zari/basket/ui/BasketPaneView.h"
#include "FrontEnd/Zari/basket/ui/BasketSettingsDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketTemplatesDlg.h"
#include "FrontEnd/Zari/basket/ui/BasketTopView.h"
#include "gui/controls/HeldDialog.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "gui/format/ProfileValues.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableView>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace tvl::basket {

namespace {
// Ties the basket window's three panes to the basket files, the settings store and the shell that
// carries requests and orders. Baskets read from a file, dropped, handed over or made in the
// dialog are kept in m_Book, which also tracks the symbols in use; the two-second timer ends the
// quotes of those no longer used. Menu commands and the top pane's signals meet in the same
// routines, RunBasketDialog and SendBasket among them. Which settings section is read or written
// hangs on m_strSection, which WriteSettings and closeEvent switch for a moment and put back.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Res(unsigned id) { return ::LoadResString(id); }
// "Text files (*.txt)|*.txt|All files (*.*)|*.*||" as the file dialog's filter list.
QString DialogFilter(const std::string& pairs)
{
    QStringList names;
    const QStringList parts = Q(pairs).split('|');
    // The parts come in pairs, label then pattern, and only the label is kept because it already
    // has the pattern in brackets. The text above gives "Text files (*.txt);;All files (*.*)"; the
    // closing bars leave an empty label, which is skipped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            names << parts[i];
    return names.join(";;");
}
bool FileExists(const std::string& path)
{
    // With the error code the lookup does not throw; a path that cannot be examined counts as not
    // there.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}
} // namespace

std::string CBasketFrame::BasketFolder()
{
    std::string folder = MapPath(Res(2761));
    // Callers put their own slash after the folder, so "/data/baskets//" becomes "/data/baskets".
    // A text that is empty or slashes alone ends as ./Baskets.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder.empty() ? std::string("./Baskets") : folder;
}

// The panes are built and connected before ReadSettings runs, since it sets sizes, fonts and
// columns on them. The hand-over is only stored here; StartUp makes a basket of it after the
// listed files are open.
CBasketFrame::CBasketFrame(IBasketShell& shell, int number, const BasketHandOver* handOver)
    : m_Shell(shell), m_nNumber(number)
{
    SetWindowKind(kWindowKind);
    SetCtrlId(this, kWindowKind);
    m_strSection = Format("Basket-%d", number);
    m_nTimerFlags |= 0x405;
    if (handOver)
        m_HandOver = *handOver;

    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pTop = new CBasketTopView(m_Shell, m_Book, m_pSplitter);
    // The server's baskets and their orders.
    m_Data.SetListener(&m_Panes);
    m_pMid = new CBasketPaneView(false, m_pSplitter);
    m_pBot = new CBasketPaneView(true, m_pSplitter);
    setCentralWidget(m_pSplitter);
    ConnectPanes();
    connect(m_pTop, &CBasketTopView::sendRequested, this, [this] {
        // The selection is looked up when the signal arrives, as it may be another basket by then,
        // or none.
        if (CTemplate* b = m_pTop->GetSelectedBasket())
            SendBasket(*b);
    });
    connect(m_pTop, &CBasketTopView::editRequested, this, [this] {
        if (CTemplate* b = m_pTop->GetSelectedBasket())
            RunBasketDialog(b, nullptr);
    });
    connect(m_pTop, &CBasketTopView::textDropped, this, [this](const std::string& text) { OnDrop(text); });
    connect(m_pTop, &CBasketTopView::contextMenuAt, this,
            [this](const QPoint& at, bool header) { ShowContextMenu(at, header); });
    ReadSettings();
}

CBasketFrame::~CBasketFrame()
{
    // Baskets still open give back their symbol references while the book and its baskets exist.
    for (const auto& b : m_Book.Baskets())
        m_Book.ReleaseSymbolRefs(*b);
}

std::string CBasketFrame::FileOf(const std::string& section) const
{
    // Section 0 holds the defaults for new windows and lives in a file of its own. The dash is
    // part of the test: "Basket-0" goes to the defaults file, while "Basket-10" ends in "10" and
    // goes to the settings file.
    return section.size() > 2 && section.compare(section.size() - 2, 2, "-0") == 0 ? m_Shell.DefaultsFile()
                                                                                   : m_Shell.SettingsFile();
}

void CBasketFrame::ReadSettings()
{
    const std::string file = FileOf(m_strSection);
    const char* s = m_strSection.c_str();
    int l = 0, t = 0, r = 0, b = 0;
    const std::string pos = GetPrivateProfileString(s, "WindowPos", "50 50 1025 525", file.c_str());
    // The four numbers are left, top, right and bottom, so the default "50 50 1025 525" gives a
    // window of 975 by 475 at 50,50. A text with fewer numbers, or an empty or reversed rectangle,
    // leaves size and place as they are.
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 && r > l && b > t) {
        resize(r - l, b - t);
        // A second window opened on the defaults keeps their size, not their place.
        if (m_strSection != "Basket-0" || !m_Shell.OtherBasketOpen())
            move(l, t);
    }
    int title = 1, menu = 1, c3 = 0, c4 = 1;
    // Numbers that do not parse keep the values set above. The last two are read only to step
    // through the stored form; nothing here uses them.
    std::sscanf(GetPrivateProfileString(s, "ControlBars", "1,1,0,1", file.c_str()).c_str(), "%d,%d,%d,%d", &title,
                &menu, &c3, &c4);
    m_bTitleBar = title != 0;
    if (!m_bTitleBar)
        setWindowFlag(Qt::FramelessWindowHint, true);
    SetMenuBar(menu != 0);
    QList<int> sizes;
    for (const char* key : {"TopSize", "MidSize", "BotSize"}) {
        int w = 750, h = 135;
        // Each pane stores width and height, but the splitter is vertical and takes only the
        // height; a negative one becomes 0.
        std::sscanf(GetPrivateProfileString(s, key, "750 135", file.c_str()).c_str(), "%d %d", &w, &h);
        sizes << std::max(h, 0);
    }
    m_pSplitter->setSizes(sizes);
    // Each list is cut at 4095 characters before it is split into paths.
    m_StartupList = ParsePathList(GetPrivateProfileString(s, "StartupBaskets", "", file.c_str()).substr(0, 4095));
    m_ShutdownList = ParsePathList(GetPrivateProfileString(s, "ShutdownBaskets", "", file.c_str()).substr(0, 4095));
    m_bUseStartup = GetPrivateProfileBool(s, "UseStartupBaskets", 0, file.c_str());
    m_bGridFont = m_Shell.ReadGridFont(m_strSection, file, m_GridFont);
    // Without a font that reads, the grids take the application's font (and keep it from then on).
    if (!m_bGridFont)
        m_GridFont = GridLogFont(QApplication::font());
    // Runs after m_bGridFont is settled, because that flag decides between the stored font and the
    // application's. WriteSettings looks at the same flag and writes a font only when it is set.
    ApplyGridFont();
    m_pTop->LoadColumns(GetPrivateProfileString(s, "TopCols", "", file.c_str()),
                        GetPrivateProfileString(s, "TopWidths", "", file.c_str()));
    ReadPaneSettings(s, file);
}

void CBasketFrame::ApplyGridFont()
{
    // Heights are kept as the settings store reads them, for a 96-dot-per-inch screen.
    const QFont font = m_bGridFont ? GridQFont(m_GridFont) : QApplication::font();
    for (QWidget* pane : std::initializer_list<QWidget*>{m_pTop->Grid(), m_pMid, m_pBot}) {
        if (!pane)
            continue;
        pane->setFont(font);
        const int row = QFontMetrics(font).height() + 4;
        QList<QTableView*> grids = pane->findChildren<QTableView*>(Qt::FindChildrenRecursively);
        // findChildren leaves out the pane itself, so it is added by hand. The cast gives null for
        // a pane that is not a table, which the loop below skips.
        grids << qobject_cast<QTableView*>(pane);
        for (QTableView* grid : grids) {
            if (!grid)
                continue;
            // A grid with a style sheet of its own does not inherit its pane's font.
            grid->setFont(font);
            grid->verticalHeader()->setDefaultSectionSize(row);
            grid->horizontalHeader()->setFont(font);
            // The heading height follows the row: a font 16 high gives rows of 20 and a heading of
            // 28, the fraction of 28.8 being cut off.
            grid->horizontalHeader()->setFixedHeight(static_cast<int>(row * 1.44));
        }
    }
}

// Run once the frame is built. The window registers for server updates before it asks for the
// basket list. The files are opened before the handed-over symbols become a basket, so that
// GetNewBasketName sees the names those files have taken.
void CBasketFrame::StartUp()
{
    SetCaption(m_Shell.TraderId());
    m_Shell.RegisterServerUpdates(*this, true);
    RequestBasketList();
    // Either the trader's fixed list or the baskets that were open when the settings were last
    // written, never both.
    OpenBaskets(m_bUseStartup ? m_StartupList : m_ShutdownList);
    NewBasketFromSymbols();
}

void CBasketFrame::OpenBaskets(const std::vector<std::string>& paths)
{
    for (const std::string& p : paths)
        LoadBasket(p);
}



// Quotes are ended here and not where a basket is closed or edited. A symbol that leaves one
// basket and enters another between two passes keeps its quotes without a stop and a new start.
void CBasketFrame::OnTimer2s()
{
    std::vector<std::string> unused = m_Book.TakeUnusedSymbols({});
    if (!unused.empty())
        m_Shell.RequestQuotes(*this, unused, false);
    m_pTop->Refresh();
}

void CBasketFrame::OnLoggedIn()
{
    // The quote registrations of a new session: every symbol the baskets use.
    std::vector<std::string> symbols;
    for (const auto& b : m_Book.Baskets()) {
        if (!b->IndexSymbol.empty())
            symbols.push_back(b->IndexSymbol);
        for (const auto& line : b->Lines)
            symbols.push_back(line->Symbol);
    }
    // The list is passed as collected, so a symbol that two baskets use stands in it twice.
    if (!symbols.empty())
        m_Shell.RequestQuotes(*this, symbols, true);
    m_pTop->FillAccounts();
    ResetServerData();
}

void CBasketFrame::OnSettingsChanged(int, int)
{
    m_pTop->FillDestinations();
    m_pTop->SetUpControls();
    m_pTop->ApplyDefaults();
}

void CBasketFrame::HandOver(const BasketHandOver& handOver)
{
    m_HandOver = handOver;
    NewBasketFromSymbols();
}

// A name is taken when an open basket has it or when its file is already in the basket folder.
// Looking at both keeps a new basket from being saved over a file that is not open. A name that
// JoinUserName refuses counts as having no file.
std::string CBasketFrame::GetNewBasketName() const
{
    return NewBasketName([this](const std::string& name) {
        std::string path;
        return m_Book.Find(name) != nullptr ||
               (JoinUserName(BasketFolder(), name + Res(2755), path) && FileExists(path));
    });
}

// Makes one line per handed-over symbol, all with the same side and the same quantity text from
// the resources. The basket is not put in the book here: the dialog gets it as a prefill and adds
// it through its host's adopt.
void CBasketFrame::NewBasketFromSymbols()
{
    if (m_HandOver.symbols.empty())
        return;
    auto basket = std::make_unique<CTemplate>();
    basket->Name = GetNewBasketName();
    for (const std::string& s : m_HandOver.symbols) {
        auto line = std::make_unique<CTemplateItem>();
        line->Symbol = s;
        line->Side = m_HandOver.side;
        line->Qty = Res(2694);
        basket->Lines.push_back(std::move(line));
    }
    // Emptied before the dialog opens, because the dialog runs an event loop: a HandOver that
    // comes in meanwhile would be lost if the clearing came after it.
    m_HandOver = {};
    RunBasketDialog(nullptr, std::move(basket));
}

void CBasketFrame::OnDrop(const std::string& text)
{
    // The text is first tried as a desk drop, which brings a whole basket. Only when that gives
    // nothing is it read as a grid drop, whose entries are reported to the shell and whose symbols
    // then take the HandOver path.
    auto basket = BasketFromDeskDrop(text, Res(2694), [this](int id, int dragged) { return m_Shell.DeskDropQty(id, dragged); });
    if (basket) {
        basket->Name = GetNewBasketName();
        RunBasketDialog(nullptr, std::move(basket));
        return;
    }
    for (const auto& [first, second] : GridDropEntries(text))
        m_Shell.NotifyDrop(m_nNumber, first, second);
    std::vector<std::string> symbols = SymbolsFromGridDrop(text);
    if (!symbols.empty())
        HandOver({std::string(), std::move(symbols)});
}

void CBasketFrame::AddBasket(std::unique_ptr<CTemplate> basket)
{
    // The symbols and the plain pointer are taken before the move, since the basket can no longer
    // be reached through this argument afterwards.
    std::vector<std::string> symbols;
    if (!basket->IndexSymbol.empty())
        symbols.push_back(basket->IndexSymbol);
    for (const auto& line : basket->Lines)
        symbols.push_back(line->Symbol);
    CTemplate* shown = basket.get();
    // When the book refuses the basket, the pointer in shown must not be used, and no quotes have
    // been asked for yet.
    if (!m_Book.Add(std::move(basket)))
        return;
    if (!symbols.empty())
        m_Shell.RequestQuotes(*this, symbols, true);
    // The totals must be computed before the redraw, because the cells show the stored totals and
    // do not compute them.
    m_pTop->RecalcBasket(*shown);
    m_pTop->RedrawRows();
}

// Opens one basket file, or leaves the book unchanged. The cheap checks, a name already open here
// and a file shown by another window, come before the text is parsed. Each path of a start list
// passes through here on its own, so one that fails does not stop those after it.
void CBasketFrame::LoadBasket(const std::string& path)
{
    const std::string name = BasketNameOf(path);
    std::string bytes, error;
    // Files above 64 MiB (64 shifted by 20 bits, 67108864 bytes) are refused, with the same
    // message as one that cannot be read.
    if (ReadWholeFile(path, bytes, nullptr, &error, 64u << 20) != ReadResult::Ok) {
        XMessageBox(this, FormatResText(Res(2935), {path}), Res(511), MB_OK | MB_ICONWARNING);
        return;
    }
    if (m_Book.Find(name)) {
        XMessageBox(this, Res(2758), Res(511), MB_OK | MB_ICONWARNING);
        return;
    }
    // A file another basket window shows is shown there, not twice.
    if (m_Shell.BringForwardWindowWith(path, *this))
        return;
    BasketRead read = ReadBasketText(DecodeFileText(bytes));
    if (read.outcome == BasketRead::Outcome::NotABasket) {
        XMessageBox(this, Res(2759), Res(511), MB_OK | MB_ICONWARNING);
        return;
    }
    if (read.outcome != BasketRead::Outcome::Opened)
        return;
    // Overlong entries are a warning and not a failure: the basket still opens.
    if (read.tooLong > 0)
        XMessageBox(this, FormatResText(Res(61901), {std::to_string(read.tooLong)}), Res(511), MB_OK | MB_ICONWARNING);
    // The name is never stored in the file, so it is set here, before anything saves the basket or
    // adds it to the book.
    read.basket->Name = name;
    read.basket->Path = path;
    CTemplate& basket = *read.basket;
    if (read.imported) {
        // The list is kept in the basket form beside it (over it when it had the basket's extension).
        const std::string rewritten = ImportedPath(path, Res(2755));
        // The question comes only when the rewrite would replace some other file. After a No the
        // basket keeps the imported file as its path and nothing is written now.
        if (rewritten != path && FileExists(rewritten) &&
            XMessageBox(this, FormatResText(Res(61903), {rewritten}), Res(511), MB_YESNO | MB_ICONQUESTION) != IDYES) {
            basket.Path = path;
        } else {
            basket.Path = rewritten;
            // Runs while the basket is still owned here; the reference is not used after the move
            // below.
            SaveBasket(basket);
        }
    }
    AddBasket(std::move(read.basket));
}

// Returns true once the file is written, even if some values were left out and the trader was
// warned of them. A basket that already has a path is written there again without a check of its
// name; only a new one gets its path from folder, name and extension.
bool CBasketFrame::SaveBasket(CTemplate& basket)
{
    if (basket.Path.empty()) {
        if (!IsValidBasketName(basket.Name)) {
            XMessageBox(this, FormatResText(Res(61902), {basket.Name}), Res(511), MB_OK | MB_ICONWARNING);
            return false;
        }
        std::error_code ec;
        // The error code is not looked at: if the folder could not be made, the write below fails
        // and reports it.
        std::filesystem::create_directories(BasketFolder(), ec);
        if (!JoinUserName(BasketFolder(), basket.Name + Res(2755), basket.Path))
            return false;
    }
    std::vector<int> refused;
    const std::string text = BasketText(basket, &refused);
    std::string error;
    if (!WriteFileAtomically(basket.Path, EncodeFileText(text), nullptr, &error)) {
        XMessageBox(this, FormatResText(Res(2760), {basket.Path}), Res(511), MB_OK | MB_ICONERROR);
        return false;
    }
    if (!refused.empty()) {
        std::string tags;
        // Tags 10 and 13, for example, are shown as "10, 13".
        for (int t : refused)
            tags += (tags.empty() ? "" : ", ") + std::to_string(t);
        XMessageBox(this, FormatResText(Res(61904), {basket.Name, tags}), Res(511), MB_OK | MB_ICONWARNING);
    }
    return true;
}

// Writes a copy in the export form. The basket's path stays as it was, so a later save still goes
// to its own file.
void CBasketFrame::ExportBasket(CTemplate& basket, const std::string& path)
{
    std::string error;
    if (!WriteFileAtomically(path, EncodeFileText(ExportText(basket, Res(2694))), nullptr, &error))
        XMessageBox(this, FormatResText(Res(2760), {path}), Res(511), MB_OK | MB_ICONERROR);
}

void CBasketFrame::OnOpenBasket()
{
    std::error_code ec;
    std::filesystem::create_directories(BasketFolder(), ec);
    QFileDialog dlg(this, QString(), Q(BasketFolder()), DialogFilter(Res(2754)));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    // The extension text starts with its dot, as names are joined to it directly, and mid(1) takes
    // the dot off for Qt. The export extension has none, so OnExportBasket adds the dot itself.
    dlg.setDefaultSuffix(Q(Res(2755)).mid(1));
    if (m_Shell.RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const std::string path = dlg.selectedFiles().front().toStdString();
    // An open basket's path is saved in the comma-separated list the next start reopens.
    if (!FitsPathList(path)) {
        XMessageBox(this, FormatResText(Res(61906), {path}), Res(511), MB_OK | MB_ICONWARNING);
        return;
    }
    LoadBasket(path);
}

void CBasketFrame::OnExportBasket()
{
    CTemplate* basket = m_pTop->GetSelectedBasket();
    if (!basket)
        return;
    QFileDialog dlg(this, QString(), Q(BasketFolder() + "/" + basket->Name + "." + Res(2762)), DialogFilter(Res(2763)));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(Q(Res(2762)));
    if (m_Shell.RunModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    ExportBasket(*basket, dlg.selectedFiles().front().toStdString());
}

void CBasketFrame::OnCloseBasket()
{
    CTemplate* basket = m_pTop->GetSelectedBasket();
    if (!basket)
        return;
    // A copy, because the basket's own text must not be relied on once Take has removed it from
    // the book.
    const std::string name = basket->Name;
    if (XMessageBox(this, FormatResText(Res(2757), {name}), Res(2749), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Its file stays; its symbols end their quotes on the next pass when nothing else uses them.
    m_Book.Take(name);
    // The selection goes before the rows are drawn again, so that the pane does not hold on to the
    // closed basket.
    m_pTop->SelectBasket(nullptr);
    m_pTop->RedrawRows();
}

// Asks up to three questions: the general one, then multiplier and percent when they exceed their
// limits. The first No ends the send. The values checked are those in the window's controls, which
// PlanBasketSend also receives.
bool CBasketFrame::ConfirmSend()
{
    const BasketSendChecks c = m_Shell.SendChecks();
    if (c.orderConfirm && XMessageBox(this, Res(2807), Res(511), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    const BasketWindowValues w = m_pTop->WindowValues();
    auto over = [&](bool on, double limit, const std::string& text, unsigned first, unsigned caption) {
        // Only a value above the limit asks: with a limit of 2, "3" asks and "2" does not. An
        // empty text reads as 0.
        if (!on || std::strtod(text.c_str(), nullptr) <= limit)
            return true;
        const int shown = limit == 0 ? 0 : static_cast<int>(limit + 1e-15);
        return XMessageBox(this, Res(first) + FormatResText(Res(2809), {std::to_string(shown)}), Res(caption),
                           MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    // The && matters: after a No to the multiplier the percent question is not put.
    return over(c.multOn, c.multOver, w.multiplier, 2808, 2811) && over(c.deltaOn, c.deltaOver, w.percent, 2810, 2812);
}

// Sends the basket message and then its orders. The sending flag is up from here to each way out,
// because the event loop runs in between and a second send request must be turned away by the
// check below. A new return in this method has to lower the flag too.
void CBasketFrame::SendBasket(CTemplate& basket)
{
    if (m_pTop->Sending() || !ConfirmSend())
        return;
    m_pTop->SetSending(true);
    // The plan is made from the basket, so its totals are brought up to date first.
    m_pTop->RecalcBasket(basket);
    BasketSendPlan plan = PlanBasketSend(basket, m_pTop->WindowValues(), m_Shell.SendHost());
    if (plan.orders.empty()) {
        // A basket message without orders would leave the server a basket nothing fills.
        if (plan.failures > 0)
            XMessageBox(this, FormatResText(Res(2816), {std::to_string(plan.failures), plan.report}), Res(511),
                        MB_OK | MB_ICONWARNING);
        XMessageBox(this, Res(61900), Res(511), MB_OK | MB_ICONWARNING);
        m_pTop->SetSending(false);
        return;
    }
    // Goes out ahead of the orders, and only when there is at least one.
    m_Shell.SendBasketMessage(*this, plan.basket);
    tvl::dialogs::CCancelDialog progress(this);
    progress.ResetCancel();
    // The dialog comes after the basket message, so Cancel can hold back orders but not that
    // message.
    progress.Create(2814, 2815);
    progress.setWindowTitle(Q(FormatResText(Res(2814), {basket.Name})));
    // One order per turn of the event loop: the window and the box's Cancel stay live.
    std::size_t went = 0;
    for (auto& order : plan.orders) {
        QApplication::processEvents();
        // Tested after the events have run and before the order goes, so a click on Cancel holds
        // back the very next order. Orders already sent stay sent.
        if (progress.m_bCancelled)
            break;
        m_Shell.SendOrder(*this, *order);
        ++went;
    }
    progress.close();
    // With ten orders and a Cancel noticed before the fifth, went is 4 and the box reports 4 and
    // 10.
    if (went < plan.orders.size())
        XMessageBox(this, FormatResText(Res(61905), {std::to_string(went), std::to_string(plan.orders.size())}), Res(511),
                    MB_OK | MB_ICONINFORMATION);
    if (plan.failures > 0)
        XMessageBox(this, FormatResText(Res(2816), {std::to_string(plan.failures), plan.report}), Res(511),
                    MB_OK | MB_ICONWARNING);
    m_pTop->SetSending(false);
}

void CBasketFrame::SetMenuBar(bool shown)
{
    // Set before the menu is built, because BuildMenu reads it for the check mark.
    m_bMenuBar = shown;
    // The bar is filled anew each time it is shown, so switching it off and on does not add a
    // second menu.
    menuBar()->clear();
    if (shown)
        BuildMenu(menuBar()->addMenu(Q(Res(511))), false);
    menuBar()->setVisible(shown);
}

// Builds one of two forms: the flat list for the menu bar and a click in the rows, or, for a click
// in the headings, submenus with the window commands added. Every command goes through add, which
// ties its text, its id and RunCommand together.
void CBasketFrame::BuildMenu(QMenu* menu, bool header)
{
    auto add = [this](QMenu* to, unsigned textId, unsigned id) {
        QAction* a = to->addAction(Q(Res(textId)));
        // The id travels with the action, which lets refresh ask again whether it is allowed.
        a->setData(id);
        a->setEnabled(IsCommandAllowed(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        return a;
    };
    // Each list's commands are enabled again as it opens: the selection and the window's state change.
    auto refresh = [this](QMenu* m) {
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            for (QAction* a : m->actions())
                if (a->data().isValid())
                    a->setEnabled(IsCommandAllowed(a->data().toUInt()));
        });
    };
    auto commands = [&](QMenu* to) {
        for (const auto& [textId, id] : {std::pair{2803u, ID_NEW}, {2804u, ID_EDIT}, {2805u, ID_OPEN},
                                         {2806u, ID_CLOSE_BASKET}, {1647u, ID_EXPORT}})
            add(to, textId, id);
        refresh(to);
    };
    auto settings = [&](QMenu* to) {
        add(to, 32860, ID_SETTINGS);
        QAction* bar = add(to, 2614, ID_MENU_BAR);
        bar->setCheckable(true);
        bar->setChecked(m_bMenuBar);
        refresh(to);
    };
    if (!header) {
        commands(menu);
        menu->addSeparator();
        // In the flat form both lists call refresh on the same menu, so its commands are checked
        // twice on opening, with the same result.
        settings(menu);
        return;
    }
    // The headings' window menu: the window's two lists, its window commands, close and exit.
    commands(menu->addMenu(Q(Res(2613))));
    menu->addSeparator();
    settings(menu->addMenu(Q(Res(2614))));
    menu->addSeparator();
    QMenu* window = menu->addMenu(Q(Res(2615)));
    for (const auto& [textId, id] : {std::pair{2607u, SC_RESTORE}, {2608u, SC_MOVE}, {2609u, SC_SIZE},
                                     {2610u, SC_MINIMIZE}, {2611u, SC_MAXIMIZE}}) {
        add(window, textId, id);
    }
    window->addSeparator();
    add(window, 2612, SC_CLOSE);
    refresh(window);
    menu->addSeparator();
    // These two need no refresh, as IsCommandAllowed answers true for them in every state.
    add(menu, 2616, ID_CLOSE_WINDOW);
    add(menu, 2617, ID_EXIT);
}

void CBasketFrame::ShowContextMenu(const QPoint& global, bool header)
{
    // popup returns at once, so the menu has to outlive this call. It is kept in the member and
    // deleted when the next one is asked for.
    delete m_pShownMenu;
    m_pShownMenu = new QMenu(this);
    BuildMenu(m_pShownMenu, header);
    m_pShownMenu->popup(global);
}

// The one place that decides what can run: the menus use it to grey entries and RunCommand to
// refuse them. A new command needs a case here as well as in RunCommand, or it stays disabled.
bool CBasketFrame::IsCommandAllowed(unsigned id) const
{
    switch (id) {
    case ID_EXPORT:
    case ID_EDIT:
    case ID_CLOSE_BASKET: return m_pTop->HasSelection();
    case ID_NEW:
    case ID_OPEN:
    case ID_SETTINGS:
    case ID_MENU_BAR:
    case ID_CLOSE_WINDOW:
    case ID_EXIT:
    case SC_CLOSE: return true;
    case SC_RESTORE: return isMinimized() || isMaximized();
    case SC_MOVE:
    case SC_SIZE: return !isMinimized() && !isMaximized();
    case SC_MINIMIZE: return !isMinimized();
    case SC_MAXIMIZE: return !isMaximized();
    default: return false;
    }
}

bool CBasketFrame::RunCommand(unsigned id)
{
    // Asked again here because the state may have changed since the menu was last refreshed, and a
    // caller need not come from a menu.
    if (!IsCommandAllowed(id))
        return false;
    switch (id) {
    case ID_OPEN: OnOpenBasket(); return true;
    case ID_NEW: RunBasketDialog(nullptr, nullptr); return true;
    case ID_EDIT:
        // The selection is fetched again and tested, since the dialog takes a null basket as a
        // request for a new one.
        if (CTemplate* b = m_pTop->GetSelectedBasket())
            RunBasketDialog(b, nullptr);
        return true;
    case ID_SETTINGS: OnBasketSettings(); return true;
    case ID_EXPORT: OnExportBasket(); return true;
    case ID_CLOSE_BASKET: OnCloseBasket(); return true;
    case ID_MENU_BAR: SetMenuBar(!m_bMenuBar); return true;
    case ID_CLOSE_WINDOW: close(); return true;
    case ID_EXIT: qApp->closeAllWindows(); return true;
    case SC_RESTORE: case SC_MOVE: case SC_SIZE: case SC_MINIMIZE: case SC_MAXIMIZE: case SC_CLOSE:
        return OnFrameCommand(id);
    default: return false;
    }
}

void CBasketFrame::SaveWindowPos()
{
    const std::string file = FileOf(m_strSection);
    // The frame's corner and the inner size, as the window is placed again when it opens: the outer
    // size would grow the window by its decorations at every reopening.
    WritePrivateProfileString(m_strSection.c_str(), "WindowPos", tvl::frames::FormatWindowPos(WindowPlaceNow()).c_str(),
                              file.c_str());
    const QList<int> sizes = m_pSplitter->sizes();
    const char* keys[] = {"TopSize", "MidSize", "BotSize"};
    for (int i = 0; i < 3 && i < sizes.size(); ++i)
        WritePrivateProfileString(m_strSection.c_str(), keys[i], Format("%d %d", m_pSplitter->width(), sizes[i]).c_str(),
                                  file.c_str());
}

// Writes every setting of the window to its own section, or to the defaults when asked. The early
// return stands before m_strSection is changed; one added further down would leave the window
// writing to the defaults from then on.
void CBasketFrame::WriteSettings(bool toDefaults)
{
    const std::string kept = m_strSection;
    if (toDefaults) {
        // Only the first basket window writes the defaults of new ones.
        if (m_strSection != "Basket-1")
            return;
        // FileOf and SaveWindowPos both read this member, so switching it moves the whole write to
        // the defaults file.
        m_strSection = "Basket-0";
    }
    const std::string file = FileOf(m_strSection);
    const char* s = m_strSection.c_str();
    if (m_bGridFont)
        m_Shell.WriteGridFont(m_strSection, file, m_GridFont);
    WritePrivateProfileString(s, "ControlBars", Format("%d,%d,0,0", m_bTitleBar ? 1 : 0, m_bMenuBar ? 1 : 0).c_str(),
                              file.c_str());
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    WritePrivateProfileString(s, "StartupBaskets", FormatPathList(m_StartupList).c_str(), file.c_str());
    WritePrivateProfileIntGui(s, "UseStartupBaskets", m_bUseStartup ? 1 : 0, file.c_str());
    // Taken from the baskets open now, not from the list read at the start. The next StartUp opens
    // these when the fixed startup list is not in use.
    WritePrivateProfileString(s, "ShutdownBaskets", FormatPathList(m_Book.Paths()).c_str(), file.c_str());
    const std::vector<TopColumn> columns = m_pTop->Columns();
    WritePrivateProfileString(s, "TopCols", FormatTopKinds(columns).c_str(), file.c_str());
    WritePrivateProfileString(s, "TopWidths", FormatTopWidths(columns).c_str(), file.c_str());
    WritePaneSettings(s, file);
    m_strSection = kept;
}

// The window may get a new number, and its section follows. The second write does something only
// for window 1, which copies its settings into section 0 as the defaults.
void CBasketFrame::SaveAndClose(int number)
{
    m_strSection = Format("Basket-%d", number);
    WriteSettings(false);
    WriteSettings(true);
    // The defaults have been dealt with above, so closeEvent must not write them again. The flag
    // below has to be down as well, or closeEvent would ignore the close.
    m_bSaveTemplate = false;
    m_bSaving = false;
    close();
}

// Writes the same sections as SaveAndClose but leaves the window open and both closing flags
// untouched.
void CBasketFrame::SaveSettings(int number)
{
    m_strSection = Format("Basket-%d", number);
    WriteSettings(false);
    WriteSettings(true);
}

void CBasketFrame::CloseWindow()
{
    // Closes without leaving this window's settings as the defaults for new ones.
    m_bSaveTemplate = false;
    close();
}

void CBasketFrame::closeEvent(QCloseEvent* e)
{
    // While a save is under way the close is refused, not put off; SaveAndClose asks for it again
    // once it has written.
    if (m_bSaving) {
        e->ignore();
        return;
    }
    if (m_bSaveTemplate) {
        // A window the trader closes leaves its settings, open baskets included, to the next new one.
        const std::string kept = m_strSection;
        // Any window may write the defaults this way, not just the first: toDefaults stays false,
        // so the test for "Basket-1" does not apply.
        m_strSection = "Basket-0";
        WriteSettings(false);
        m_strSection = kept;
    }
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::basket

namespace tvl::basket {

// Hands the dialog copies of the three panes' columns and takes everything over only after it is
// accepted; a cancel changes nothing. The order top, middle, bottom in panes is the order in which
// dlg.Result is read back.
void CBasketFrame::OnBasketSettings()
{
    std::vector<SettingsColumn> panes[3];
    for (const TopColumn& c : m_pTop->Columns())
        panes[0].push_back({c.kind, Res(static_cast<unsigned>(kTopTitles[c.kind])), c.width});
    for (const PaneColumn& c : m_pMid->Columns())
        panes[1].push_back({c.kind, Res(static_cast<unsigned>(MidColumn(c.kind).header)), c.width});
    for (const PaneColumn& c : m_pBot->Columns())
        panes[2].push_back({c.kind, Res(static_cast<unsigned>(BotColumn(c.kind).header)), c.width});
    CHeldDialog<CBasketSettingsDlg> held(panes, m_bUseStartup, m_StartupList, &m_GridFont, this);
    if (held.Exec([this](QDialog& d) { return m_Shell.RunModal(d); }) != QDialog::Accepted)
        return;
    const CBasketSettingsDlg& dlg = *held;
    // Without a font from the dialog the present choice stays, including having none.
    if (dlg.Font) {
        m_GridFont = *dlg.Font;
        m_bGridFont = true;
        ApplyGridFont();
    }
    m_bUseStartup = dlg.UseStartup;
    m_StartupList = dlg.StartupList;
    // The top pane takes its columns as the two texts kept in the settings, so the dialog's result
    // is put into that form first. The other two panes take the list itself.
    m_pTop->LoadColumns(FormatPaneKinds(dlg.Result[0]), FormatPaneWidths(dlg.Result[0]));
    m_pMid->SetColumns(dlg.Result[1]);
    m_pBot->SetColumns(dlg.Result[2]);
    RebuildMid();
    m_pTop->Refresh();
    // Saved at once, so accepted changes do not wait for the window to close. From window 1 they
    // also become the defaults.
    WriteSettings(false);
    WriteSettings(true);
}

} // namespace tvl::basket

namespace tvl::basket {

// Edits the given basket or, when it is null, makes a new one, starting from the prefill if there
// is one. The dialog does not touch the book itself: its host's functions look names up, add,
// apply and save on its behalf.
int CBasketFrame::RunBasketDialog(CTemplate* basket, std::unique_ptr<CTemplate> prefill)
{
    BasketDialogHost host;
    host.isOpen = [this](const std::string& name) { return m_Book.Find(name) != nullptr; };
    host.fileExists = [](const std::string& name) {
        std::string path;
        return JoinUserName(BasketFolder(), name + Res(2755), path) && FileExists(path);
    };
    host.adopt = [this](std::unique_ptr<CTemplate> b) {
        // The plain pointer is taken before the move and handed back only if the book accepted the
        // basket; otherwise the dialog gets null.
        CTemplate* kept = b.get();
        const std::string name = b->Name;
        if (!m_Book.Add(std::move(b)))
            return static_cast<CTemplate*>(nullptr);
        return kept;
    };
    // Must run while the basket still has its old symbols, and afterApply once it has the new
    // ones, so that the counts match. When lines A and B become B and C, A and B are released and
    // B and C counted; A is then left for OnTimer2s to end, unless another basket uses it.
    host.beforeApply = [this](CTemplate& b) { m_Book.ReleaseSymbolRefs(b); };
    host.afterApply = [this](CTemplate& b) {
        std::vector<std::string> symbols;
        if (!b.IndexSymbol.empty())
            symbols.push_back(b.IndexSymbol);
        for (const auto& line : b.Lines)
            symbols.push_back(line->Symbol);
        if (!symbols.empty())
            m_Shell.RequestQuotes(*this, symbols, true);
        m_Book.AddSymbolRefs(b);
        m_pTop->RedrawRows();
        m_pTop->SelectBasket(&b);
    };
    host.save = [this](CTemplate& b) { return SaveBasket(b); };
    // The dialog runs an event loop in which this window may be destroyed. The guarded pointer
    // turns null then, and the redraw through m_pTop is skipped.
    const QPointer<CBasketFrame> alive(this);
    CHeldDialog<CBasketTemplatesDlg> dlg(m_Shell, std::move(host), basket, std::move(prefill), this);
    const int result = dlg.Exec([this](QDialog& d) { return m_Shell.RunModal(d); });
    if (alive)
        m_pTop->RedrawRows();
    return result;
}

} // namespace tvl::basket
