// The two settings pages' rules: the theme table, which colours the buttons edit, the column lists
// and their stored form, the book page's enabling and its checks on leaving.
#include "FrontEnd/Zari/level2/model/L2SettingsPages.h"

#include <algorithm>

namespace tvl::level2 {

namespace {
struct ThemeName {
    int id, theme;
};
// Both lookups search this table linearly, so an id or a theme number must stay unique here: the
// first matching row wins. A new theme also needs an entry in kMap, whose index is the theme
// number.
constexpr ThemeName kThemeNames[11] = {{2692, 0}, {3488, 1}, {3490, 2}, {3491, 3}, {3489, 4}, {3493, 5},
                                       {3492, 6}, {3495, 7}, {3494, 8}, {2689, 9}, {2685, 10}};
// The stored scheme of a theme number; -1 for the own colours and the fixed scheme.
int SchemeOf(int theme) {
    // Theme numbers do not follow the Scheme order, so this map is the one place that joins them:
    // theme 2 gives kDark and theme 4 gives kSoft. A number outside 0..10 also gives kSoft, the
    // same scheme as theme 4. Themes 0 and 3 both give -1, so callers must tell them apart
    // themselves.
    static constexpr int kMap[11] = {-1, kClassic, kDark, -1, kSoft, kFog, kOcean, kGold, kCopper, kLava, kStorm};
    return theme >= 0 && theme < 11 ? kMap[theme] : kSoft;
}
} // namespace

int ThemeNumberOfId(int resourceId) {
    for (const auto& t : kThemeNames)
        if (t.id == resourceId)
            return t.theme;
    return 4;
}

int ThemeIdOfNumber(int theme) {
    for (const auto& t : kThemeNames)
        if (t.theme == theme)
            return t.id;
    // The fallback is the id of theme 4, matching the one in ThemeNumberOfId. An unknown number
    // such as 12 therefore comes back from a round trip as 4.
    return 3489;
}

// ---- general page --------------------------------------------------------------------------------

void CL2GeneralModel::Fill(const CLevelTwoSettings& st, const std::string& defaultPrec) {
    v_.theme = st.Theme;
    static const char* const kPrecs[] = {"2", "3", "4", "5", "6"};
    // The comparison is by content, since st.LocalPrec is a std::string. Any text outside the
    // list, an empty one included, becomes the default choice, and Apply then stores that text as
    // it stands.
    v_.localPrec = std::find(std::begin(kPrecs), std::end(kPrecs), st.LocalPrec) != std::end(kPrecs) ? st.LocalPrec
                                                                                                      : defaultPrec;
    v_.buttonHilite = st.ButtonHilite;
    v_.bboHilite = st.BboHilite;
    v_.gridLines = st.GridLines;
    v_.flipColors = st.FlipColors;
    for (int i = 0; i < 6; ++i)
        v_.own[static_cast<std::size_t>(i)] = st.CustomColors[static_cast<std::size_t>(i)];
    // Slot 6 is the text colour here as in the stored schemes, so one index addresses the same
    // role in the own colours and in a scheme.
    v_.own[6] = st.TextColor;
    v_.gridColor = st.GridColor;
    for (int s = 0; s < kSchemeCount; ++s)
        std::copy(st.Schemes[s], st.Schemes[s] + 7, v_.schemes[static_cast<std::size_t>(s)].begin());
    v_.bidItems = ItemsOf(st.BidCols);
    v_.askItems = ItemsOf(st.AskCols);
}

// Every scheme is written back, not just the selected one, so edits made under one theme survive a
// switch to another before OK. The column lists hold no widths, which is why the caller has to
// pass the present ones.
void CL2GeneralModel::Apply(CLevelTwoSettings& st, const std::array<int, 7>& bidWidths,
                            const std::array<int, 7>& askWidths) const {
    st.Theme = v_.theme;
    st.LocalPrec = v_.localPrec;
    st.ButtonHilite = v_.buttonHilite;
    st.BboHilite = v_.bboHilite;
    st.GridLines = v_.gridLines;
    st.FlipColors = v_.flipColors;
    for (int i = 0; i < 6; ++i)
        st.CustomColors[static_cast<std::size_t>(i)] = v_.own[static_cast<std::size_t>(i)];
    st.TextColor = v_.own[6];
    st.GridColor = v_.gridColor;
    for (int s = 0; s < kSchemeCount; ++s)
        std::copy(v_.schemes[static_cast<std::size_t>(s)].begin(), v_.schemes[static_cast<std::size_t>(s)].end(),
                  st.Schemes[s]);
    st.BidCols = ColumnsOf(v_.bidItems, bidWidths);
    st.AskCols = ColumnsOf(v_.askItems, askWidths);
}

std::array<std::uint32_t, 7>* CL2GeneralModel::EditedColours() {
    // This test must come before the next one: SchemeOf gives -1 for the fixed theme too, and
    // without it the buttons would edit the own colours.
    if (v_.theme == kFixedTheme)
        return nullptr;
    if (SchemeOf(v_.theme) < 0)
        return &v_.own;
    // The pointer leads into v_, so a write through it changes the page's values at once, while
    // the window's settings change only in Apply.
    return &v_.schemes[static_cast<std::size_t>(SchemeOf(v_.theme))];
}

std::array<std::uint32_t, 7> CL2GeneralModel::ShownColours() const {
    std::array<std::uint32_t, 7> out{};
    // The fixed theme has no scheme and is not theme 0, so it falls through both tests and yields
    // seven zeros.
    const int scheme = SchemeOf(v_.theme);
    if (v_.theme == 0)
        return v_.own;
    if (scheme >= 0)
        out = v_.schemes[static_cast<std::size_t>(scheme)];
    return out;
}

std::array<std::uint32_t, 7> CL2GeneralModel::DefaultColours() const {
    std::array<std::uint32_t, 7> out{};
    // The own colours have no defaults of their own and borrow the six bands of kSoft. Their text
    // colour is then set to 0 below, the same result as Defaults gives them.
    const int scheme = v_.theme == 0 ? kSoft : SchemeOf(v_.theme);
    if (scheme >= 0)
        std::copy(kSchemeDefaults[scheme], kSchemeDefaults[scheme] + 7, out.begin());
    if (v_.theme == 0)
        out[6] = 0;
    return out;
}

bool CL2GeneralModel::SetColour(int index, std::uint32_t colour) {
    auto* c = EditedColours();
    // The null test covers the fixed theme; the range test keeps the write inside the seven slots.
    if (c == nullptr || index < 0 || index >= 7)
        return false;
    (*c)[static_cast<std::size_t>(index)] = colour;
    return true;
}

bool CL2GeneralModel::KeepPriceChecked(L2ColumnItem& item) {
    // False means nothing was changed, either because the item is another kind or because the
    // price was already checked.
    if (item.kind != kPriceColumnKind || item.checked)
        return false;
    item.checked = true;
    return true;
}

void CL2GeneralModel::Defaults(const std::string& defaultPrec) {
    v_.theme = 4;
    v_.localPrec = defaultPrec;
    v_.buttonHilite = 3;
    v_.bboHilite = {false, false, false, true, false};
    v_.gridLines = v_.flipColors = false;
    // Six values only: the seventh of the scheme is its text colour, which the own colours replace
    // with 0.
    std::copy(kSchemeDefaults[kSoft], kSchemeDefaults[kSoft] + 6, v_.own.begin());
    v_.own[6] = 0;
    v_.gridColor = 0x404040;
    for (int s = 0; s < kSchemeCount; ++s)
        std::copy(kSchemeDefaults[s], kSchemeDefaults[s] + 7, v_.schemes[static_cast<std::size_t>(s)].begin());
    v_.bidItems = v_.askItems = DefaultItems();
}

std::vector<L2ColumnItem> CL2GeneralModel::ItemsOf(const std::array<CTvlColumn, 8>& cols) {
    std::vector<L2ColumnItem> out;
    bool anyShown = false;
    // The stored order becomes the list order. Ids outside 1..6, such as the closing column of id
    // 0, are skipped, and a kind that was not stored is not added.
    for (const auto& c : cols)
        if (c.Id >= 1 && c.Id <= 6) {
            // A width of 0 is the stored form of an unchecked column, so the check is recovered
            // from the width.
            out.push_back({c.Id, c.Width > 0});
            anyShown = anyShown || c.Width > 0;
        }
    // No stored column is shown: the grid shows maker, price, size and time, and so does the list.
    if (!anyShown)
        out = {{1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}};
    return out;
}

std::vector<L2ColumnItem> CL2GeneralModel::DefaultItems() {
    return {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false}};
}

std::array<CTvlColumn, 8> CL2GeneralModel::ColumnsOf(const std::vector<L2ColumnItem>& items,
                                                     const std::array<int, 7>& widths) {
    std::array<CTvlColumn, 8> out{};
    std::size_t i = 0;
    // Stopping at seven items leaves the last of the eight slots free; further items are dropped.
    for (; i < items.size() && i < 7; ++i) {
        const auto& item = items[i];
        // A kind outside the width table counts as width 0 rather than reading past the array.
        const int present = item.kind >= 0 && item.kind < 7 ? widths[static_cast<std::size_t>(item.kind)] : 0;
        // For example, a checked kind 3 with a present width of 72 is stored as 72, and with 0 as
        // 50, because a stored 0 would read back as unchecked. An unchecked item loses its width.
        out[i].Set(item.kind, item.checked ? (present < 1 ? 50 : present) : 0);
    }
    if (i < 7)
        out[i].Set(0, 0);
    return out;
}

// ---- book page -----------------------------------------------------------------------------------

void CL2BookPageModel::Fill(const CLevelTwoSettings& st, bool ownOrdersHidden) {
    // Kept for Apply and Enables, which get no such argument, so Fill must run before them.
    ownHidden_ = ownOrdersHidden;
    v_.hiliteSpecEcn = st.HiliteSpecEcn;
    v_.showLevel2 = st.ShowLevel2;
    // Modes other than 1 and 2 show as off, and Apply then stores 0. Mode 2 becomes on with index
    // 1, which EcnHiliteMode turns back into 2. From mode 0 the index is 1, so ticking the check
    // alone selects mode 2.
    v_.ecnHiliteOn = st.EcnHilite == 1 || st.EcnHilite == 2;
    v_.ecnHiliteIndex = st.EcnHilite == 1 ? 0 : 1;
    v_.showSeconds = st.ShowSeconds;
    v_.selectEcns = st.SelectEcns;
    v_.includeOrders = st.IncludeOrders && !ownOrdersHidden;
    v_.hiliteOrders = st.HiliteOrders && !ownOrdersHidden;
    v_.displayOrderAcct = st.DisplayOrderAcct;
    v_.sortIndex = st.SecondSort ? 1 : 0;
    v_.filterOddLot = st.FilterOddLot;
    v_.autosizeCols = st.AutosizeCols;
    v_.filter = st.Filter;
    v_.entireBookIndex = st.EntireBook ? 1 : 0;
    v_.bookFilters = st.BookFilters;
    // The slots are positional and Apply unpacks them in this same order, with ATTN before NYSE,
    // unlike the members' declaration in the settings. Change both places together.
    v_.books = {st.BookArca, st.BookAttn, st.BookNyse, st.BookAmex, st.BookNoci, st.BookBats};
    v_.totalView = st.TotalView;
    v_.colours = {st.SpecEcnBk, st.SpecEcnText, st.OrderBack, st.OrderText,
                  st.SvrStpBack, st.SvrStpText, st.StpBack, st.StpText};
    v_.ecnColors = st.EcnColors;
    v_.specEcns = st.SpecEcns;
}

void CL2BookPageModel::Apply(CLevelTwoSettings& st) const {
    st.HiliteSpecEcn = v_.hiliteSpecEcn;
    st.ShowLevel2 = v_.showLevel2;
    st.EcnHilite = EcnHiliteMode();
    st.ShowSeconds = v_.showSeconds;
    st.SelectEcns = v_.selectEcns;
    // Masked again because the page's values can be changed through Values after Fill. While own
    // orders are hidden, both flags are stored as false.
    st.IncludeOrders = v_.includeOrders && !ownHidden_;
    st.HiliteOrders = v_.hiliteOrders && !ownHidden_;
    st.DisplayOrderAcct = v_.displayOrderAcct;
    st.SecondSort = v_.sortIndex == 1;
    st.FilterOddLot = v_.filterOddLot;
    st.AutosizeCols = v_.autosizeCols;
    st.Filter = v_.filter;
    st.EntireBook = v_.entireBookIndex == 1;
    st.BookFilters = v_.bookFilters;
    st.BookArca = v_.books[0];
    st.BookAttn = v_.books[1];
    st.BookNyse = v_.books[2];
    st.BookAmex = v_.books[3];
    st.BookNoci = v_.books[4];
    st.BookBats = v_.books[5];
    st.TotalView = v_.totalView;
    st.SpecEcnBk = v_.colours[0];
    st.SpecEcnText = v_.colours[1];
    st.OrderBack = v_.colours[2];
    st.OrderText = v_.colours[3];
    st.SvrStpBack = v_.colours[4];
    st.SvrStpText = v_.colours[5];
    st.StpBack = v_.colours[6];
    st.StpText = v_.colours[7];
    st.EcnColors = v_.ecnColors;
    st.SpecEcns = v_.specEcns;
    // This has to follow the assignments above, as it overrides them. Only the settings are
    // changed; the page's own checks in v_ stay as they were.
    if (!st.BookFilters)  // the load rule: without book filters every book is on
        st.EntireBook = st.TotalView = st.BookArca = st.BookNyse = st.BookAttn = st.BookAmex = st.BookNoci =
            st.BookBats = true;
}

L2BookEnables CL2BookPageModel::Enables() const {
    L2BookEnables e;
    e.symbolMakers = v_.hiliteSpecEcn;
    e.filterList = v_.selectEcns;
    e.ecnMode = v_.ecnHiliteOn;
    e.includeOrders = !ownHidden_;
    e.ownOrderFlags = v_.includeOrders;
    e.orderColours = v_.includeOrders && v_.hiliteOrders;
    e.bookChecks = v_.bookFilters;
    // TotalView is held apart from the six books but counts as one here: with book filters on and
    // all seven checks clear, the entire-book choice is disabled.
    const bool anyBook = v_.totalView || std::any_of(v_.books.begin(), v_.books.end(), [](bool b) { return b; });
    e.entireBook = v_.bookFilters && anyBook;
    return e;
}

int CL2BookPageModel::Leave() const {
    // An empty name matters only while the maker filter is on; otherwise the page can be left
    // without one.
    return v_.selectEcns && v_.filter.empty() ? 3503 : 0;
}

void CL2BookPageModel::Defaults(const std::string& noFileFilter) {
    // The account flag and both colour and maker maps are set aside because the reset below would
    // clear them; they are not part of the defaults. ownHidden_ lies outside v_ and keeps its
    // value too.
    const bool acct = v_.displayOrderAcct;
    auto maps = std::make_pair(v_.ecnColors, v_.specEcns);
    v_ = L2BookValues{};
    v_.ecnHiliteOn = false;
    v_.ecnHiliteIndex = 1;
    v_.displayOrderAcct = acct;
    v_.filter = noFileFilter;
    // Set explicitly because a fresh L2BookValues has all eight colours at zero. The slots
    // alternate background and text.
    v_.colours = {0xFF0000, 0xFFFFFF, 0x008000, 0xFFFFFF, 0x008000, 0xFFFFFF, 0x008000, 0xFFFFFF};
    v_.ecnColors = std::move(maps.first);
    v_.specEcns = std::move(maps.second);
}

} // namespace tvl::level2
