// The open operations of every window kind and their shared path: permission, rule, creation,
// announcement, lists, first update, companions and start.
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"

#include "platform/core/ResFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tvl::windows {

namespace {
// The resource id of the message Open shows when a window cannot be created; the window's name is
// filled into it.
constexpr int kCannotOpenBox = 61700;

// Cuts blanks and tabs at both ends and leaves those inside the text alone.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    // Text that is empty or all blanks has no first character to keep, so it must leave before the
    // length is worked out.
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    // For " AB " b is 1 and e is 2, so two characters are taken from position 1.
    return s.substr(b, e - b + 1);
}
} // namespace

// The length does not change: "AB C" becomes "AB-C", and two blanks in a row become two dashes.
std::string DashBlanks(std::string symbol)
{
    std::replace(symbol.begin(), symbol.end(), ' ', '-');
    return symbol;
}

// Adds the windows of this process and the satellite programs of the same type, so both use up the
// limit.
int CWindowOpener::Count(int kind)
{
    int n = 0;
    // An entry whose window pointer is null does not count; the condition adds 0 or 1.
    for (const auto& w : m_Host.OpenWindows())
        n += w.Window && w.Kind == kind;
    for (const auto& s : m_Host.Satellites())
        n += s.ProcessType == kind;
    return n;
}

// Looks at the windows of this process alone. It can return null while Count is above zero, when
// the ones counted are satellites.
void* CWindowOpener::FirstOfKind(int kind)
{
    for (const auto& w : m_Host.OpenWindows())
        if (w.Window && w.Kind == kind)
            return w.Window;
    return nullptr;
}

// True tells Open to go on and create a window. False means the request ends here, perhaps with an
// open window brought forward, and Open then returns null.
bool CWindowOpener::ApplyRule(const WindowKind& kind, const CWindowArgs& args)
{
    // The single and limit rules work on the counted kind, so a request for 115 is measured
    // against the 104 windows.
    const int counted = CountedKind(kind.Id);
    switch (kind.Rule) {
    case OpenRule::Single:
        if (void* open = FirstOfKind(counted)) {
            m_Host.BringToFront(open);
            return false;
        }
        return true;
    case OpenRule::Limit: {
        const int max = m_Host.MaxWindows();
        // A maximum of 0 or less means no limit. With a maximum of 3, the third window still opens
        // and the fourth request is refused.
        if (max > 0 && Count(counted) >= max) {
            // The limit may have been reached by satellites, in which case there is no window here
            // to bring forward.
            if (void* open = FirstOfKind(counted))
                m_Host.BringToFront(open);
            return false;
        }
        return true;
    }
    case OpenRule::ChartLimit: {
        const int max = m_Host.MaxWindows();
        // Chart windows and chart programs share one maximum: with 4 allowed, three windows and
        // one program refuse the next. Unlike the plain limit, a refusal brings nothing forward.
        return !(max > 0 && Count(162) + Count(kChartProgram) >= max);
    }
    case OpenRule::PassOn:
        // An open basket window takes over a request that carries a record. Without a record, or
        // with no such window open, a new one is created.
        if (args.Record) {
            if (void* open = FirstOfKind(kind.Id)) {
                m_Host.ReloadBasket(open, args);
                m_Host.BringToFront(open);
                return false;
            }
        }
        return true;
    case OpenRule::AlwaysNew:
        return true;
    }
    return true;
}

// Every open operation ends here. The arguments come by value because the section number and name
// are filled in on the way. Null can mean an unknown kind, a missing permission, a request settled
// by the rule, a failed creation or a prepared-order window that was dropped again, so callers
// cannot take it for an error.
void* CWindowOpener::Open(CWindowArgs args)
{
    const WindowKind* kind = FindWindowKind(args.Kind);
    if (!kind)
        return nullptr;
    // Permission comes before the rule, so a refused request does not bring an open window forward
    // either.
    if (!m_Host.Permitted(kind->Perm, args))
        return nullptr;
    if (!ApplyRule(*kind, args))
        return nullptr;
    // A kind not seen before gets a counter of 0 here. The key is the requested kind, not the
    // counted one, so 104 and 115 number their sections apart. The counter is read but not
    // advanced.
    args.SectionNumber = m_Counters[args.Kind];
    // A section given by the caller wins over the pending one.
    if (args.SectionName.empty())
        args.SectionName = m_strPendingSection;
    // The position has to be in the members before CreateWindow, since the window reads it through
    // LoeX and LoeY while it is being created.
    if (args.Kind == 136) {
        m_nLoeX = args.X;
        m_nLoeY = args.Y;
    }
    void* window = m_Host.CreateWindow(args);
    // The Level 1 creation values live only for the creation, whether it succeeded or not.
    std::fill(std::begin(m_CreationValues), std::end(m_CreationValues), 0);
    if (!window) {
        // The box names the window: a trader who clicked a toolbar button knows which one failed.
        std::string name = m_Host.ResString(kind->Template);
        // The name is looked for in three places: the template's text, then the menu text, then
        // the section name. Kind 112 has no menu text, so with an empty template text the box says
        // "OrderMaint".
        if (name.empty() && WindowNameText(kind->Id) != 0)
            name = m_Host.ResString(WindowNameText(kind->Id));
        if (name.empty())
            name = kind->Section;
        m_Host.ShowBox(tvl::FormatResText(m_Host.ResString(kCannotOpenBox), {name}), m_Host.AppTitle(), BoxIcon::Warning);
        return nullptr;
    }
    if (args.Kind == 136) {
        const std::string section = m_Host.SectionOf(window);
        // A section with "-0" in its name is kept whatever its settings say. For others "Keep"
        // must read as a number other than 0; an empty or non-numeric text reads as 0 and the
        // window goes.
        if (section.find("-0") == std::string::npos && std::atoi(m_Host.ReadSetting(section, "Keep").c_str()) == 0) {
            // This happens before the report and the lists, so a dropped window is neither
            // announced to the server nor entered in a tick list.
            m_Host.DestroyWindow(window);
            return nullptr;
        }
    }
    // Reports the kind the host gives for the finished window, not the one requested.
    ReportWindowOpened(m_Host.KindOf(window));
    m_Host.AddToLists(window, kind->Lists);
    // List and link group are settled before the window is shown and started.
    if (args.JoinLinkGroup)
        m_Host.JoinCurrentLinkGroup(window);
    m_Host.ShowAndStart(window, args);
    // A restored window brings no companions. Companions come back through Open as kinds 105 and
    // 162, which have no branch here, so the chain ends after one level.
    if (!args.Restore) {
        if (args.Kind == 101)
            OpenCompanions(window, "OES-LevelOne", "OpenTasChart", true, args.Symbol);
        else if (args.Kind == 102)
            OpenCompanions(window, "OES-LevelTwo", "OpenTasChart", true, args.Symbol);
        else if (args.Kind == 141)
            OpenCompanions(window, "OES-Ooe", "OpenTas", false, args.Symbol);
    }
    return window;
}

// The flag under key decides whether companions open at all; AutoLink decides whether they join
// the link group.
void CWindowOpener::OpenCompanions(void* window, const std::string& section, const std::string& key, bool chart,
                                   const std::string& symbol)
{
    if (!m_Host.OesFlag(section, key))
        return;
    const bool autoLink = m_Host.OesFlag(section, "AutoLink");
    // The main window gets its group before the companions open, because they join the current
    // group inside their own Open call. When linking mode is already on, no new group is assigned,
    // but the companions still join.
    if (!m_Host.LinkingMode() && autoLink)
        m_Host.AssignFreeLinkGroup(window);
    // False for the options order window, which gets the Tas window without a chart. Results are
    // not looked at, so a refused companion leaves the main window as it is.
    if (chart)
        OpenStockChart(autoLink, symbol);
    OpenTas(autoLink, symbol);
}

void CWindowOpener::ReportWindowOpened(int kind) { m_Host.SendGeneralToServer(80, std::to_string(kind)); }

void* CWindowOpener::Plain(int kind)
{
    CWindowArgs a;
    a.Kind = kind;
    return Open(std::move(a));
}

void* CWindowOpener::OpenLevelOne(bool restore, std::string symbol, std::string text1, int create1, int create2,
                                  std::string text2, int number1, int number2, int create3, int number3, bool flag1,
                                  std::string text3, std::string text4, const void* order, int create4, int number4,
                                  std::string text5, bool movePointer)
{
    CWindowArgs a;
    a.Kind = 101;
    a.Restore = restore;
    a.Symbol = std::move(symbol);
    // Texts and numbers are told apart by position alone, so the order here is part of the
    // agreement with whoever reads them. Both flags travel as 1.0 or 0.0, at positions 3 and 5 of
    // the numbers.
    a.Texts = {std::move(text1), std::move(text2), std::move(text3), std::move(text4), std::move(text5)};
    a.Numbers = {double(number1), double(number2), double(number3), double(flag1), double(number4),
                 double(movePointer)};
    a.Record = order;
    // These four go through the members rather than the arguments and must be set before Open, as
    // the window reads them during its creation.
    m_CreationValues[0] = create1;
    m_CreationValues[1] = create2;
    m_CreationValues[2] = create3;
    m_CreationValues[3] = create4;
    void* w = Open(std::move(a));
    // Open clears the values after a creation, but it returns earlier when permission or rule
    // stops the request. Clearing again here keeps them from reaching the next Level 1 window.
    std::fill(std::begin(m_CreationValues), std::end(m_CreationValues), 0);
    return w;
}

void* CWindowOpener::OpenLevelTwo(bool restore, std::string symbol, std::string text2, const void* record, char code,
                                  std::string text3, std::string text4, std::string text5)
{
    CWindowArgs a;
    a.Kind = 102;
    a.Restore = restore;
    a.Symbol = std::move(symbol);
    // The symbol travels in its own field, so the first entry here is text2.
    a.Texts = {std::move(text2), std::move(text3), std::move(text4), std::move(text5)};
    a.Record = record;
    a.Code = code;
    return Open(std::move(a));
}

void* CWindowOpener::OpenOptionsOe(bool restore, std::string symbol, std::string text2, char c, double value,
                                   int shortValue, std::string text3, int number, const void* record, char code,
                                   std::string text4, std::string text5, std::string text6, std::string text7)
{
    CWindowArgs a;
    a.Kind = 141;
    a.Restore = restore;
    a.Symbol = std::move(symbol);
    a.Texts = {std::move(text2), std::move(text3), std::move(text4), std::move(text5), std::move(text6),
               std::move(text7)};
    a.Char = c;
    // The second value is cut to a signed 16-bit number: 70000 arrives as 4464.
    a.Numbers = {value, double(static_cast<short>(shortValue)), double(number)};
    a.Record = record;
    a.Code = code;
    return Open(std::move(a));
}

void* CWindowOpener::OpenStockWatch(bool marketWatch)
{
    CWindowArgs a;
    // Both kinds use the same template and frame class; the kind selects the row and counter, and
    // the MarketWatch flag goes along to the window.
    a.Kind = marketWatch ? 115 : 104;
    a.MarketWatch = marketWatch;
    return Open(std::move(a));
}

void* CWindowOpener::OpenTas(bool joinLinkGroup, std::string symbol)
{
    CWindowArgs a;
    a.Kind = 105;
    a.JoinLinkGroup = joinLinkGroup;
    a.Symbol = std::move(symbol);
    return Open(std::move(a));
}

void* CWindowOpener::OpenStockChart(bool joinLinkGroup, std::string symbol)
{
    CWindowArgs a;
    a.Kind = 162;
    a.JoinLinkGroup = joinLinkGroup;
    a.Symbol = DashBlanks(std::move(symbol));
    return Open(std::move(a));
}

void* CWindowOpener::OpenScanner(bool joinLinkGroup)
{
    CWindowArgs a;
    a.Kind = 161;
    a.JoinLinkGroup = joinLinkGroup;
    return Open(std::move(a));
}

void* CWindowOpener::OpenPositionSummary(const void* reference1, int number, const void* reference2)
{
    CWindowArgs a;
    a.Kind = 106;
    a.Record = reference1;
    a.Record2 = reference2;
    a.Numbers = {double(number)};
    return Open(std::move(a));
}

void* CWindowOpener::OpenOrderHistory(int value1, int value2, int value3)
{
    CWindowArgs a;
    a.Kind = 109;
    a.Numbers = {double(value1), double(value2), double(value3)};
    return Open(std::move(a));
}

void* CWindowOpener::OpenTradeMaint(int number, std::string symbol, int code)
{
    CWindowArgs a;
    a.Kind = 111;
    // Outer blanks are removed, but inner ones stay, since this symbol does not go through
    // DashBlanks.
    a.Symbol = Trim(symbol);
    a.Numbers = {double(number), double(static_cast<short>(code))};
    return Open(std::move(a));
}

void* CWindowOpener::OpenOrderMaint(int number, std::string symbol, int code)
{
    CWindowArgs a;
    a.Kind = 112;
    a.Symbol = Trim(symbol);
    a.Numbers = {double(number), double(static_cast<short>(code))};
    return Open(std::move(a));
}

namespace {
CWindowArgs RestoreArgs(int kind, bool restore)
{
    CWindowArgs a;
    a.Kind = kind;
    a.Restore = restore;
    return a;
}
CWindowArgs SymbolArgs(int kind, std::string symbol)
{
    CWindowArgs a;
    a.Kind = kind;
    a.Symbol = std::move(symbol);
    return a;
}
} // namespace

void* CWindowOpener::OpenActLog(bool restore) { return Open(RestoreArgs(107, restore)); }
void* CWindowOpener::OpenNotifLog(bool restore)
{
    CWindowArgs a = RestoreArgs(143, restore);
    // Kind 143 has the same frame class and template as 107, so this flag goes along to mark the
    // notification log.
    a.NotifLog = true;
    return Open(std::move(a));
}
void* CWindowOpener::OpenMail(bool restore) { return Open(RestoreArgs(108, restore)); }
void* CWindowOpener::OpenClock(bool restore) { return Open(RestoreArgs(116, restore)); }
void* CWindowOpener::OpenAlerts(bool restore) { return Open(RestoreArgs(123, restore)); }
void* CWindowOpener::OpenDesk(bool restore) { return Open(RestoreArgs(134, restore)); }
void* CWindowOpener::OpenAoe()
{
    CWindowArgs a;
    a.Kind = 137;
    a.ApplyWindowKeys = true;
    return Open(std::move(a));
}
void* CWindowOpener::OpenAlgo(bool restore, const void* orderReference)
{
    CWindowArgs a = RestoreArgs(163, restore);
    a.Record = orderReference;
    return Open(std::move(a));
}
void* CWindowOpener::OpenNews(std::string symbol) { return Open(SymbolArgs(120, std::move(symbol))); }
void* CWindowOpener::OpenMdx(std::string symbol) { return Open(SymbolArgs(122, std::move(symbol))); }
void* CWindowOpener::OpenOptionsRisk(std::string symbol) { return Open(SymbolArgs(145, std::move(symbol))); }
void* CWindowOpener::OpenOptionsChain(std::string) { return Plain(139); }
void* CWindowOpener::OpenAcctValues(std::string) { return Plain(164); }
void* CWindowOpener::OpenMiniOe(std::string text1, std::string text2)
{
    CWindowArgs a;
    a.Kind = 124;
    a.Texts = {std::move(text1), std::move(text2)};
    return Open(std::move(a));
}
void* CWindowOpener::OpenLocate(std::string text, std::string symbol)
{
    CWindowArgs a = SymbolArgs(150, DashBlanks(std::move(symbol)));
    a.Texts = {std::move(text)};
    return Open(std::move(a));
}
void* CWindowOpener::OpenDome(std::string symbol, std::string text2, std::string text3, int number)
{
    CWindowArgs a = SymbolArgs(135, std::move(symbol));
    a.Texts = {std::move(text2), std::move(text3)};
    a.Numbers = {double(number)};
    return Open(std::move(a));
}
void* CWindowOpener::OpenBasket(std::string name, const void* basket)
{
    CWindowArgs a;
    a.Kind = 132;
    a.Texts = {std::move(name)};
    // A basket that is not null lets ApplyRule reload an open basket window instead of creating
    // another.
    a.Record = basket;
    return Open(std::move(a));
}
void* CWindowOpener::OpenLoe(std::string name, int number, int x, int y, std::vector<std::string> symbols)
{
    CWindowArgs a;
    a.Kind = 136;
    a.Texts = {std::move(name)};
    a.Symbols = std::move(symbols);
    a.Numbers = {double(number)};
    // Open copies the position into m_nLoeX and m_nLoeY before it creates the window.
    a.X = x;
    a.Y = y;
    return Open(std::move(a));
}
void* CWindowOpener::OpenSingleMonitor(std::string section, std::string symbol, int, char assetClass,
                                       std::string account)
{
    CWindowArgs a = SymbolArgs(156, DashBlanks(std::move(symbol)));
    // An empty section here lets Open put in the pending one.
    a.SectionName = std::move(section);
    a.Code = assetClass;
    // Without an account the list stays empty, rather than holding one empty text.
    if (!account.empty())
        a.Texts = {std::move(account)};
    return Open(std::move(a));
}

} // namespace tvl::windows
