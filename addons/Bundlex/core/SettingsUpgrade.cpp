// The five settings steps that bring an older basket.ini to the current columns. Each reads what it
// needs, computes every key, and only then writes them with its [Install] mark, so a step never
// leaves half its keys changed.
#include "addons/Bundlex/core/BasketIniText.h"
#include "addons/Bundlex/core/BasketSettings.h"

#include <utility>

namespace tvl::bundlex {

namespace {
using Writes = std::vector<std::pair<std::string, std::pair<const char*, std::string>>>; // key, (section, value)

// Only queues the value. The section is kept as a bare pointer, so it must be a literal or outlive
// the list.
void Add(Writes& w, const char* section, const std::string& key, const std::string& value) {
    w.push_back({key, {section, value}});
}
} // namespace

// One call runs at most one step, the first in the chain whose mark is 0. A file that is several
// steps behind needs further calls, each with Settings showing the marks set so far.
void BasketSettingsFile::UpgradeSettings() {
    const BasketSettings& s = Settings;
    Writes w;
    // The order of the steps matters, as each one extends the text the earlier ones left: the
    // stock columns go from 17 to 18 to 19, the basket columns from 8 to 11 to 12.
    if (s.Install4010 == 0) {
        // Stock columns 7 and 8 went; 9 to 17 became 7 to 15; "OpenChg" and "% OpenChg" came.
        const std::string cols = Read("ColumnDisplay", "BasketItemsCols", "N/A");
        // Of 17 flags the first 6 and the last 9 stay, which drops the 7th and 8th; "00" for the
        // two new columns brings the length back to 17.
        Add(w, "ColumnDisplay", "BasketItemsCols",
            cols != "N/A" ? LeftText(cols, 6) + RightText(cols, 9) + "00" : std::string(17, '1'));
        std::string pos = Read("ColumnPositions", "ItemsPositions", "N/A");
        if (pos != "N/A") {
            const std::pair<const char*, const char*> swaps[] = {
                {",7", ""},    {",8", ""},    {",9", ",7"},   {",10", ",8"},  {",11", ",9"},  {",12", ",10"},
                {",13", ",11"}, {",14", ",12"}, {",15", ",13"}, {",16", ",14"}, {",17", ",15"}};
            // The pairs must run in this order: ",7" and ",8" have to be gone before ",9" and
            // ",10" turn into them, or the renumbered columns would be removed too. From "1,2," up
            // to "17," the loop leaves "1,2," up to "15,".
            for (const auto& [from, to] : swaps)
                pos = ReplaceAll(pos, from, to);
            // The list ends with a comma, so new numbers can be appended directly; the later steps
            // rely on this as well.
            pos += "16,17,";
        } else {
            pos = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,";
        }
        Add(w, "ColumnPositions", "ItemsPositions", pos);
        // A stored width for column 17 is taken as the sign that the file holds a full set of old
        // widths to move.
        if (Read("StockColumnWidths", "Column17", "N/A") != "N/A") {
            // Old column k goes to new column k (k up to 6) or k - 2 (k from 9); a width that does
            // not read as a whole number keeps the new column's current width.
            auto oldWidth = [&](int k) {
                const int target = k <= 6 ? k : k - 2;
                const std::string key = "column" + std::to_string(k);
                const std::string text = Read("StockColumnWidths", key, "N/A");
                const auto v = addons::StrictInt(text, kFileNumbers);
                if (!v) {
                    Unconverted("StockColumnWidths", key, text);
                    return SingleText(float(window_.StockColumnWidth(target)));
                }
                return std::to_string(*v);
            };
            for (int k = 1; k <= 6; ++k)
                Add(w, "StockColumnWidths", "column" + std::to_string(k), oldWidth(k));
            // Old 9 feeds new 7 and old 11 feeds new 9, so the key ranges overlap. The reads still
            // see the old widths, because nothing is written until the end.
            for (int k = 9; k <= 17; ++k)
                Add(w, "StockColumnWidths", "column" + std::to_string(k - 2), oldWidth(k));
            Add(w, "StockColumnWidths", "column16", "0");
            Add(w, "StockColumnWidths", "column17", "0");
        } else {
            // Without stored widths there is nothing to renumber, so the window's present widths
            // are written under the new numbers.
            for (int n = 1; n <= 17; ++n)
                Add(w, "StockColumnWidths", "column" + std::to_string(n),
                    SingleText(float(window_.StockColumnWidth(n))));
        }
        Add(w, "Install", "4010", "1");
    } else if (s.Install4011 == 0) {
        // The default has one flag for each of the 17 columns known before this step, so the added
        // "0" makes 18 whether or not the key was stored.
        Add(w, "ColumnDisplay", "BasketItemsCols", Read("ColumnDisplay", "BasketItemsCols", std::string(17, '1')) + "0");
        Add(w, "StockColumnWidths", "column18", "0");
        Add(w, "ColumnPositions", "ItemsPositions",
            Read("ColumnPositions", "ItemsPositions", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,") + "18,");
        Add(w, "Install", "4011", "1");
    } else if (s.Install4013 == 0) {
        // Three columns come at once here: eight flags become eleven, and the widths and positions
        // below grow by the same three.
        Add(w, "ColumnDisplay", "BasketInfoCols", Read("ColumnDisplay", "BasketInfoCols", std::string(8, '1')) + "000");
        for (const char* key : {"column9", "column10", "column11"})
            Add(w, "BasketColumnWidths", key, "0");
        Add(w, "ColumnPositions", "InfoPositions", Read("ColumnPositions", "InfoPositions", "1,2,3,4,5,6,7,8,") + "9,10,11,");
        Add(w, "Install", "4013", "1");
    } else if (s.Install4016 == 0) {
        Add(w, "ColumnDisplay", "BasketItemsCols", Read("ColumnDisplay", "BasketItemsCols", std::string(18, '1')) + "0");
        Add(w, "StockColumnWidths", "column19", "0");
        Add(w, "ColumnPositions", "ItemsPositions",
            Read("ColumnPositions", "ItemsPositions", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,") + "19,");
        Add(w, "Install", "4016", "1");
    } else if (s.Install5010 == 0) {
        // This step starts from the eleven basket columns that the 4013 step leaves, hence the
        // longer defaults.
        Add(w, "ColumnDisplay", "BasketInfoCols", Read("ColumnDisplay", "BasketInfoCols", std::string(11, '1')) + "0");
        Add(w, "BasketColumnWidths", "column12", "0");
        Add(w, "ColumnPositions", "InfoPositions",
            Read("ColumnPositions", "InfoPositions", "1,2,3,4,5,6,7,8,9,10,11,") + "12,");
        Add(w, "Install", "5010", "1");
    }
    // The values go out in the order they were queued, so the [Install] mark is written after all
    // the keys it vouches for.
    for (const auto& [key, write] : w)
        Write(write.first, key, write.second);
}

} // namespace tvl::bundlex
