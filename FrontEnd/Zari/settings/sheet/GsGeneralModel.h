// The rules of the general settings page without a window: its lists, the enabling of the close-price
// check, the exit controls and the layout browser, the Defaults button and the checks on leaving.
#pragma once
#include "FrontEnd/Zari/settings/PageValues.h"
#include "FrontEnd/Zari/settings/sheet/PageRules.h"

#include <string>
#include <vector>

namespace tvl::sheet {

class CGsGeneralModel {
public:
    // Controls, their values and the item ids of their lists.
    static const std::vector<Bind>& Binds();
    static std::vector<int> ItemIds(int ctrl);
    // The items of list 1264: 3621 only with the "ListOE" switch.
    std::vector<int> OeWndItems() const;

    tvl::settings::PageValues values; // filled by the transfer
    std::string startingLayout;       // the full path; empty for none
    bool useStartingLayout = false;   // radio 1074
    bool listOe = false;

    // UnrealPrice is held as the store keeps it (1 or 2); the list shows it minus 1.
    int UnrealPriceIndex() const { return values.Int("General", "UnrealPrice") - 1; }
    void SetUnrealPriceIndex(int index) { values.Set("General", "UnrealPrice", index + 1); }

    bool ClosePriceEnabled() const { return UnrealPriceIndex() != 0; }
    bool ExitCondEnabled() const { return values.Bool("General", "ExitConfirm"); }
    bool ExitTimeEnabled() const { return values.Bool("General", "AutoExit"); }
    bool BrowseEnabled() const { return useStartingLayout; }
    // The file name after the last backslash or slash.
    static std::string FileNamePart(const std::string& path);

    void SetDefaults();
    PageCheck Validate() const;
    void StartOpened() { useStartingLayout = !startingLayout.empty(); }
};

} // namespace tvl::sheet
