// Everything the global settings sheet edits, held apart from the store until OK: the values of each
// page, the order-entry page's model and its opening snapshot, the lists, records and rate table.
#pragma once
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/core/GenOesModel.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/OeChanges.h"
#include "FrontEnd/Zari/settings/SheetTransfer.h"
#include "FrontEnd/Zari/settings/sheet/GsGeneralModel.h"
#include "FrontEnd/Zari/settings/sheet/GsNotifModel.h"
#include "FrontEnd/Zari/settings/sheet/GsQuotesModel.h"
#include "FrontEnd/Zari/settings/sheet/PriceTypesModel.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tvl::sheet {

// The permissions and switches that decide which pages are shown, filled and written back.
struct SheetFlags {
    bool futures = false; // the price ladder page
    bool options = false; // the options order-entry page
    bool listOe = false;  // the "ListOE" switch: the desk quick-keys page
    bool deskFeature = false;
    bool automationFeature = false;
    PriceTypeFlags priceTypes;
    tvl::settings::TransferLocale locale;
};

struct HotkeyValues {
    bool Enable = false, LevelOne = false, CxlSeqLifo = false;
    int Mode = 2, Override = 1;
    bool edited = false; // the page wrote its temporary file whole
};

struct SheetPages {
    CGenOesModel genOes;
    tvl::settings::OeDefaults oeShown; // the defaults as the order-entry pages were filled
    HotkeyValues hotkeys;
    std::map<tvl::settings::SheetPage, tvl::settings::PageValues> values; // the other pages' keys
    CGsGeneralModel general;
    CGsNotifModel notif;
    CGsQuotesModel quotes;
    CPriceTypesModel priceTypes;
    CGlobalSettings::ListMap swipe{31}, multi{31}, optMulti{31};
    std::vector<std::unique_ptr<CPropDestItemEx>> dests;
    tvl::settings::ListExchTable listExch{31};
    std::string volTextShown;    // the volatility text when the sheet opened
    std::string layoutSection;   // where StartingLayout was read
    tvl::settings::PageValues none; // for a page that holds only records
    // Order-entry pages that write their own values after OK take their page's step of the OK path
    // in place of its transfer rows. The miscellaneous page's writer also writes the swipe and
    // multi-destination lists, the destinations page's the destination records and their file.
    std::map<tvl::settings::SheetPage, std::function<bool()>> writers;
    std::function<bool()> writeListExch; // the listing-exchange records and their file

    tvl::settings::PageValues& Values(tvl::settings::SheetPage p);
};

// The compared order-entry defaults as the pages hold them now.
tvl::settings::OeDefaults OeDefaultsOf(const CGenOesModel& m, int foeDefQty);

// Before the sheet opens: every page filled from the store, its files and the cache's tables.
void FillSheetPages(CGlobalSettings& s, SheetPages& p, const SheetFlags& f);

} // namespace tvl::sheet
