// The column table of the child order view and its layout keys.
#include "FrontEnd/Zari/aoe/model/AoeChildColumns.h"

#include <array>
#include <sstream>

namespace tvl::aoe {

namespace {

// Describes the child order view's columns and converts their layout to and from two saved texts,
// one of ids and one of widths. The table is built once, on first use, and indexed by column type;
// the lookups by type and by staged column both read it. ParseChildColumns repairs what it reads,
// so its result names each type exactly once. ChildColumnsText writes such a layout back in the
// form the parser takes.
const std::array<AoeChildColumn, kAoeChildTypes>& ChildTable()
{
    static const std::array<AoeChildColumn, kAoeChildTypes> t = [] {
        std::array<AoeChildColumn, kAoeChildTypes> c{};
        const struct {
            int type;
            unsigned title;
            char align;
        } heads[] = {
            {0, 6694, 'C'},  {1, 2722, 'L'},  {2, 2723, 'L'},  {3, 2619, 'L'},  {4, 3560, 'L'},  {5, 3811, 'L'},
            {6, 2724, 'R'},  {7, 4775, 'L'},  {8, 3820, 'R'},  {9, 3819, 'R'},  {10, 3818, 'R'}, {11, 3816, 'R'},
            {12, 3815, 'R'}, {13, 2781, 'L'}, {14, 3552, 'L'}, {15, 2743, 'R'}, {16, 3812, 'L'}, {17, 3813, 'L'},
            {18, 3814, 'R'}, {19, 3821, 'R'}, {20, 3822, 'R'}, {21, 3823, 'R'}, {22, 3824, 'L'}, {23, 4777, 'L'},
            {24, 2725, 'R'}, {25, 2727, 'R'}, {26, 2740, 'R'}, {27, 3826, 'R'}, {28, 4778, 'R'}, {29, 4779, 'R'},
            {30, 4780, 'R'}, {31, 4781, 'R'}, {32, 4782, 'R'}, {33, 4783, 'R'}, {34, 4784, 'R'}, {35, 4785, 'R'},
            {36, 4786, 'R'}, {37, 4725, 'L'}, {38, 4726, 'R'}, {39, 4727, 'R'}, {40, 4767, 'L'}, {41, 4768, 'R'},
            {42, 4769, 'R'}, {43, 4770, 'R'}, {44, 4771, 'R'}, {45, 4735, 'C'}, {46, 4736, 'C'}, {47, 4737, 'C'},
            {48, 4738, 'C'}, {49, 4739, 'R'}, {50, 4740, 'R'}, {51, 6100, 'L'}, {52, 2747, 'L'}, {53, 3841, 'L'},
            {54, 2739, 'L'}, {55, 3844, 'R'}, {56, 4776, 'L'}, {57, 4772, 'R'}, {58, 4773, 'R'},
        };
        // Each entry is stored at its own type, so the order of the list does not matter. By the
        // offsets below, type 6 gets staged column 5 and type 30 gets 26.
        for (const auto& h : heads) {
            AoeChildColumn& col = c[static_cast<std::size_t>(h.type)];
            col.Title = h.title;
            col.Align = h.align;
            // Types 2 to 23 and 54 to 58 sit one before the staged numbering, 27 to 53 four after
            // it (the staged view has no status column and the three locate and price-type columns).
            if ((h.type >= 2 && h.type <= 23) || h.type >= 54)
                col.Staged = h.type - 1;
            else if (h.type >= 27 && h.type <= 53)
                col.Staged = h.type - 4;
        }
        c[0].Staged = ColSel;
        return c;
    }();
    return t;
}

// Reads up to the first thing that is not a number: "4 7 x 9" gives 4 and 7, and an empty text
// gives an empty list.
std::vector<int> ChildInts(const std::string& s)
{
    std::vector<int> out;
    std::istringstream in(s);
    int v = 0;
    while (in >> v)
        out.push_back(v);
    return out;
}

} // namespace

const AoeChildColumn& ChildColumnOf(int type)
{
    // A shared blank entry with static lifetime, so the returned reference stays valid for a type
    // out of range too.
    static const AoeChildColumn none{};
    return type >= 0 && type < kAoeChildTypes ? ChildTable()[static_cast<std::size_t>(type)] : none;
}

int ChildTypeOfStaged(int stagedCol)
{
    // Searches upwards, so the lowest matching type is returned, or -1 when no type has that
    // staged column.
    for (int t = 0; t < kAoeChildTypes; ++t)
        if (ChildTable()[static_cast<std::size_t>(t)].Staged == stagedCol)
            return t;
    return -1;
}

std::vector<std::pair<int, int>> ParseChildColumns(const std::string& cols, const std::string& widths)
{
    std::array<int, kAoeChildTypes> def{};
    // Default widths by type; a type not named here keeps 0 and so starts hidden.
    for (const auto& [t, w] : {std::pair{0, 24}, {1, 80}, {2, 50}, {3, 60}, {4, 70}, {5, 70}, {6, 60}, {24, 60},
                               {25, 60}, {26, 70}, {13, 70}, {14, 70}, {12, 50}, {15, 50}})
        def[static_cast<std::size_t>(t)] = w;
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < kAoeChildTypes; ++i)
        out.emplace_back(i, def[static_cast<std::size_t>(i)]);
    const std::vector<int> ids = ChildInts(cols), w = ChildInts(widths);
    // A saved id list replaces the default layout as a whole, and the default widths are not used
    // to fill gaps. Ids "3 1" with widths "60" give type 3 at 60 and type 1 at 0; the slots after
    // them get id -1, which the pass below drops.
    if (!ids.empty()) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i].first = i < ids.size() ? ids[i] : -1;
            out[i].second = i < w.size() ? w[i] : 0;
        }
    }
    // Every type once, the rest hidden at the end, so none is lost to a damaged key.
    std::vector<std::pair<int, int>> clean;
    std::array<bool, kAoeChildTypes> seen{};
    // The first of two equal ids wins: ids "4 4" with widths "70 10" keep type 4 at 70. The range
    // test comes before the index into seen, so a wild id cannot reach the array.
    for (const auto& [id, width] : out)
        if (id >= 0 && id < kAoeChildTypes && !seen[static_cast<std::size_t>(id)]) {
            seen[static_cast<std::size_t>(id)] = true;
            clean.emplace_back(id, width);
        }
    // Types not met so far follow in ascending order with width 0.
    for (int i = 0; i < kAoeChildTypes; ++i)
        if (!seen[static_cast<std::size_t>(i)])
            clean.emplace_back(i, 0);
    return clean;
}

std::pair<std::string, std::string> ChildColumnsText(const std::vector<std::pair<int, int>>& layout)
{
    std::string cols, widths;
    for (const auto& [id, width] : layout) {
        // Blanks go between the numbers, as ChildInts expects, and both texts keep the layout's
        // order so that the nth width belongs to the nth id.
        cols += (cols.empty() ? "" : " ") + std::to_string(id);
        widths += (widths.empty() ? "" : " ") + std::to_string(width);
    }
    return {cols, widths};
}

} // namespace tvl::aoe
