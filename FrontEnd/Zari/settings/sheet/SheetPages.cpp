// Filling every page of the global settings sheet from the store before it opens: the key tables,
// the order-entry page's preparation and snapshot, the lists, the records and the rate table copied.
#include "FrontEnd/Zari/settings/sheet/SheetPages.h"

#include "FrontEnd/Zari/settings/ProfileKinds.h"

namespace tvl::sheet {

using tvl::settings::SheetPage;

// Gathers what the settings sheet edits into one SheetPages object, working on copies so that the
// store keeps its values while the sheet is open. Values hides that three pages keep their values
// in their own models and the rest in a shared table. FillSheetPages loads the order-entry model
// and the page values first, then takes the snapshots that CommitSettings later compares with the
// edited state.
tvl::settings::PageValues& SheetPages::Values(SheetPage p)
{
    switch (p) {
    case SheetPage::General: return general.values;
    case SheetPage::Notif: return notif.values;
    case SheetPage::Quotes: return quotes.values;
    default: return values[p];
    }
}

// Builds both the opening snapshot and the state after OK, so the two differ only where the trader
// changed something. The futures quantity is passed in because it belongs to another page than the
// model.
tvl::settings::OeDefaults OeDefaultsOf(const CGenOesModel& m, int foeDefQty)
{
    tvl::settings::OeDefaults d;
    d.QtyToOpen = m.QtyToOpen;
    d.FlatPrice = m.FlatPrice;
    d.QtyToInc = m.QtyToInc;
    d.QtyToClose = m.QtyToClose;
    // The unit choice becomes a flag: 1 gives true, every other value false.
    d.CloseNegative = m.Unit == 1;
    d.QtyIsClose = m.CloseText;
    for (int i = 0; i < 4; ++i) {
        d.Price[i] = m.Price[i].base;
        d.Inc[i] = m.Price[i].offset;
        d.Stp[i] = m.StopCode[i];
    }
    d.PriceAsNum = m.PriceAsNum;
    d.PriceDef = m.PriceDef;
    d.FoeDefQty = foeDefQty;
    return d;
}

void FillSheetPages(CGlobalSettings& s, SheetPages& p, const SheetFlags& f)
{
    using namespace tvl::settings;
    // StartingLayout of the values file, from the title section under a label profile.
    p.layoutSection = s.Host().LabelProfileFlag() && !s.m_strTitleSection.empty() ? s.m_strTitleSection : "General";
    // The section is kept in p because CommitSettings writes the layout back to the same one.
    p.general.startingLayout = ReadText(s.Host(), p.layoutSection.c_str(), "StartingLayout", "", kValuesIni, 511);
    p.general.StartOpened();
    p.general.listOe = f.listOe;
    p.notif.deskVisible = f.deskFeature;
    p.quotes.automationVisible = f.automationFeature;

    p.genOes.LoadFrom(s);
    for (SheetPage page : {SheetPage::LevelOne, SheetPage::LevelTwo, SheetPage::Foe, SheetPage::Ooe,
                           SheetPage::Basket, SheetPage::QuickOe, SheetPage::QuickKeys, SheetPage::Messages,
                           SheetPage::MiscOes, SheetPage::Keyboard, SheetPage::Dests, SheetPage::Notif,
                           SheetPage::Quotes, SheetPage::General}) {
        // A page the login lacks is left unfilled; CommitSettings skips it under the same flags.
        if ((page == SheetPage::Foe && !f.futures) || (page == SheetPage::Ooe && !f.options))
            continue;
        FillPage(s, page, p.Values(page), f.locale);
    }
    // Must follow LoadFrom and the loop, since it reads the order-entry model and the filled
    // futures page.
    p.oeShown = OeDefaultsOf(p.genOes, p.Values(SheetPage::Foe).Int("OES-Foe", "DefQty"));
    // Kept as text, the form in which CommitSettings compares it.
    p.volTextShown = p.quotes.values.Text("General", "Volatility");

    p.priceTypes.lists[CPriceTypesModel::kPrices] = s.m_lstPrices;
    p.priceTypes.lists[CPriceTypesModel::kStops] = s.m_lstPriceTypes;
    p.priceTypes.lists[CPriceTypesModel::kTifs] = s.m_lstTifs;
    for (const auto& [name, list] : s.m_mapSwipeLists)
        p.swipe.Set(name, list);
    for (const auto& [name, list] : s.m_mapMultiLists)
        p.multi.Set(name, list);
    for (const auto& [name, list] : s.m_mapOptMultiLists)
        p.optMulti.Set(name, list);
    // Each record is cloned, so edits on the page do not reach the host's own. They are appended
    // without clearing, so p must arrive empty or the destinations would be doubled.
    for (const auto& d : s.Host().PropDests())
        p.dests.push_back(std::make_unique<CPropDestItemEx>(*d));
    for (const auto& [key, rec] : s.Host().ListExchInfo())
        p.listExch.Set(key, std::make_unique<CListExchInfo>(*rec));
    for (const auto& [month, rate] : s.Host().IntRates())
        p.quotes.rates.Set(month, rate);
}

} // namespace tvl::sheet
