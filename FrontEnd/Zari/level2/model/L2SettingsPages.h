// The rules of the Level 2 settings sheet without widgets: the general page (schemes and their
// colours, decimals, side-button mode, highlights, columns) and the book page (books, sort, filter,
// highlights and their enabling), each filled from the window's settings and written back on OK.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2Settings.h"

namespace tvl::level2 {

// ---- general page --------------------------------------------------------------------------------

// The theme list's resource ids in list order, and each one's theme number.
inline constexpr int kThemeListIds[11] = {3488, 3489, 3490, 3491, 3492, 2685, 3493, 3494, 3495, 2689, 2692};
// The theme number of a theme name's resource id (4 for an id outside the table) and back.
int ThemeNumberOfId(int resourceId);
int ThemeIdOfNumber(int theme);
inline constexpr int kFixedTheme = 3;
// The column kinds with a caption on the page, in default order, with their captions' ids.
inline constexpr int kColumnCaptionIds[7] = {0, 3505, 3497, 2781, 2609, 2679, 5721};
inline constexpr int kPriceColumnKind = 3;

struct L2ColumnItem {
    int kind = 0;
    bool checked = false;
    bool operator==(const L2ColumnItem&) const = default;
};

struct L2GeneralValues {
    int theme = 4;
    std::string localPrec;  // "2".."6", or the default-choice text
    int buttonHilite = 3;
    std::array<bool, 5> bboHilite{};
    bool gridLines = false, flipColors = false;
    std::array<std::uint32_t, 7> own{};  // six band colours and the text colour of the own scheme
    std::uint32_t gridColor = 0x404040;
    std::array<std::array<std::uint32_t, 7>, kSchemeCount> schemes{};
    std::vector<L2ColumnItem> bidItems, askItems;
};

class CL2GeneralModel {
public:
    // The page's values from the window's settings; defaultPrec is the text of the default choice.
    void Fill(const CLevelTwoSettings& st, const std::string& defaultPrec);
    // The values written back after OK, with the grids' present widths by column kind.
    void Apply(CLevelTwoSettings& st, const std::array<int, 7>& bidWidths, const std::array<int, 7>& askWidths) const;

    L2GeneralValues& Values() { return v_; }
    const L2GeneralValues& Values() const { return v_; }
    // The seven colours the colour buttons edit for the selected theme, or null for the fixed one.
    std::array<std::uint32_t, 7>* EditedColours();
    // The seven colours the buttons show and offer as defaults for the selected theme.
    std::array<std::uint32_t, 7> ShownColours() const;
    std::array<std::uint32_t, 7> DefaultColours() const;
    bool ColoursEditable() const { return v_.theme != kFixedTheme; }
    // Sets one of the seven colours (0..5 bands, 6 text) of the selected theme; false for the fixed one.
    bool SetColour(int index, std::uint32_t colour);
    // The price column's check cannot be cleared: true when the check was set back.
    static bool KeepPriceChecked(L2ColumnItem& item);
    // Command 1278.
    void Defaults(const std::string& defaultPrec);

    // The list items of stored columns; with none shown, the grid's own maker, price, size and time.
    static std::vector<L2ColumnItem> ItemsOf(const std::array<CTvlColumn, 8>& cols);
    static std::vector<L2ColumnItem> DefaultItems();
    // The stored columns of a list: each item's kind, with the present width of its kind (50 below 1) when
    // checked and 0 when not; after the last item one column of id 0 and width 0.
    static std::array<CTvlColumn, 8> ColumnsOf(const std::vector<L2ColumnItem>& items, const std::array<int, 7>& widths);

private:
    L2GeneralValues v_;
};

// ---- book page -----------------------------------------------------------------------------------

struct L2BookValues {
    bool hiliteSpecEcn = false, showLevel2 = true, ecnHiliteOn = false, showSeconds = false, selectEcns = false,
         includeOrders = false, hiliteOrders = false, displayOrderAcct = false, filterOddLot = false,
         autosizeCols = true, bookFilters = false, totalView = true;
    int sortIndex = 1;        // 0 time, 1 size
    int ecnHiliteIndex = 1;   // 0 mode 1, 1 mode 2
    int entireBookIndex = 1;  // 0 not entire, 1 entire
    std::string filter;
    // ARCA, ATTN, NYSE, AMEX, NOCI, BATS.
    std::array<bool, 6> books{true, true, true, true, true, true};
    // SpecEcnBk, SpecEcnText, OrderBack, OrderText, SvrStpBack, SvrStpText, StpBack, StpText.
    std::array<std::uint32_t, 8> colours{};
    std::map<std::string, ColorPair> ecnColors;
    std::map<std::string, std::vector<std::string>> specEcns;
};

// The enabled state of the page's controls for its checks.
struct L2BookEnables {
    bool symbolMakers = false;  // 2023, 2024, 2057, 1168
    bool filterList = false;    // 2058
    bool ecnMode = false;       // 2031
    bool ownOrderFlags = false; // 2008, 1003
    bool orderColours = false;  // 2014 .. 2019
    bool bookChecks = false;    // the seven book checks
    bool entireBook = false;    // 2033
    bool includeOrders = true;  // 2034 (off while own orders are hidden application-wide)
};

class CL2BookPageModel {
public:
    void Fill(const CLevelTwoSettings& st, bool ownOrdersHidden);
    // The values after OK; the ECN highlight mode from the check and the combo.
    void Apply(CLevelTwoSettings& st) const;
    L2BookEnables Enables() const;
    int EcnHiliteMode() const { return v_.ecnHiliteOn ? v_.ecnHiliteIndex + 1 : 0; }
    // Leaving the page: 0, or the message id that keeps it open (3503: filter on without a name).
    int Leave() const;
    // Command 1278; noFileFilter is the text of resource 2694.
    void Defaults(const std::string& noFileFilter);

    L2BookValues& Values() { return v_; }
    const L2BookValues& Values() const { return v_; }

private:
    L2BookValues v_;
    bool ownHidden_ = false;
};

} // namespace tvl::level2
