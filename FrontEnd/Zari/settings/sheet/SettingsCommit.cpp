// The twenty-seven steps after OK, in order; each group is written to its file and copied into the
// store before the next begins. Failed writes are gathered and reported once at the end.
#include "FrontEnd/Zari/settings/sheet/SettingsCommit.h"

#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileBatch.h"
#include "platform/ui/ResourceText.h"

#include <vector>

namespace tvl::sheet {

using tvl::settings::SheetPage;
using namespace tvl::settings;

namespace {

// Writes the edited pages into the store and the settings files, then sets off the reactions to
// what changed. Settings that need a reaction are copied from the store before their page is
// written and compared afterwards, so each snapshot must stay ahead of its page call. File writes
// are held in a batch that is committed near the end, before the broadcast. A cancelled
// propagation question is the only early return; failed writes are collected by name and do not
// stop the later steps.
constexpr int kIdYes = 6, kIdCancel = 2;

bool WriteInt(const char* section, const char* key, int v, const char* file)
{
    return WritePrivateProfileString(section, key, Format("%d", v).c_str(), file);
}

} // namespace

bool CommitSettings(CGlobalSettings& s, SheetPages& p, const SheetFlags& f, ISheetEffects& fx)
{
    std::vector<std::string> failed;
    // Only notes the name of a failed group; the steps after it still run.
    auto check = [&](bool ok, const char* what) {
        if (!ok)
            failed.emplace_back(what);
    };
    // A page with its own writer is saved by that writer instead of CommitPage. Such a page is
    // written once: the later pass, used in step 24, returns without doing anything for it.
    auto page = [&](SheetPage pg, const char* what, bool later = false) {
        if (const auto w = p.writers.find(pg); w != p.writers.end()) {
            if (!later)
                check(w->second(), what);
            return;
        }
        check(CommitPage(s, pg, p.Values(pg), f.locale, later), what);
    };
    const bool pageLists = p.writers.count(SheetPage::MiscOes) != 0;
    const bool pageDests = p.writers.count(SheetPage::Dests) != 0;
    // Without futures the page was never filled, so the quantity from the opening snapshot is
    // used. It is then equal on both sides of the comparison and cannot appear as a change.
    const int foeDefQty = f.futures ? p.Values(SheetPage::Foe).Int("OES-Foe", "DefQty") : p.oeShown.FoeDefQty;
    const OeDefaults oeNow = OeDefaultsOf(p.genOes, foeDefQty);

    // 1. the propagation question
    fx.Step("propagation");
    bool propagate = false;
    if (p.genOes.Propagate) {
        const std::string summary = s.DescribeOeChanges(p.oeShown, oeNow, f.futures);
        if (!summary.empty()) {
            const int answer = fx.AskPropagation(summary);
            // Cancel leaves before the batch exists and before the store is touched. Of the other
            // answers only Yes propagates; any other still saves everything.
            if (answer == kIdCancel)
                return false;
            propagate = answer == kIdYes;
        }
    }

    // Every key of every page is held and each settings file written once, before the satellites
    // and add-ons are told to read them: a kill leaves the files as before or as after OK.
    tvl::ProfileBatch batch;
    // 2. order-entry defaults
    fx.Step("OES-General");
    p.genOes.SaveTo(s);
    // 3. hotkeys
    fx.Step("OES-HotKeys");
    // The store fields are set first, because SaveSetting gets only a section and key and has to
    // take the value from the store.
    s.HotKeysEnable = p.hotkeys.Enable;
    s.HotKeysLevelOne = p.hotkeys.LevelOne;
    s.CxlSeqLifo = p.hotkeys.CxlSeqLifo;
    // The five writes count as one group: the first failure ends the chain and one name is
    // reported.
    check(s.SaveSetting("OES-HotKeys", "Enable") && s.SaveSetting("OES-HotKeys", "LevelOne") &&
              WriteInt("OES-HotKeys", "Mode", p.hotkeys.Mode, kLastIni) &&
              WriteInt("OES-HotKeys", "Override", p.hotkeys.Override, kLastIni) &&
              s.SaveSetting("OES-LevelTwo", "CxlSeqLifo"),
          "OES-HotKeys");
    if (p.hotkeys.edited)
        check(fx.CommitHotkeyFile(), "$TvlHotKey.dat");
    // Runs after the edited hotkey file has been copied, and also when nothing was edited, since
    // the mode, modifier or enable flag may have changed.
    fx.ApplyHotkeys(p.hotkeys.Mode, p.hotkeys.Override, s.HotKeysEnable);
    // 4-9. the window pages
    fx.Step("OES-LevelOne");
    page(SheetPage::LevelOne, "OES-LevelOne");
    fx.Step("OES-LevelTwo");
    page(SheetPage::LevelTwo, "OES-LevelTwo");
    // The same flags made FillSheetPages skip these pages, so writing them without the flag would
    // put unfilled values over the stored ones.
    if (f.futures) {
        fx.Step("OES-Foe");
        page(SheetPage::Foe, "OES-Foe");
    }
    if (f.options) {
        fx.Step("OES-Ooe");
        page(SheetPage::Ooe, "OES-Ooe");
    }
    fx.Step("OES-Basket");
    page(SheetPage::Basket, "OES-Basket");
    fx.Step("OES-QuickOE");
    page(SheetPage::QuickOe, "OES-QuickOE");
    // 10. price types
    fx.Step("price types");
    s.m_lstPrices = p.priceTypes.lists[CPriceTypesModel::kPrices];
    // Despite its name, m_lstPriceTypes holds the stop types; FillSheetPages reads it the same
    // way.
    s.m_lstPriceTypes = p.priceTypes.lists[CPriceTypesModel::kStops];
    s.m_lstTifs = p.priceTypes.lists[CPriceTypesModel::kTifs];
    s.SavePriceTypes();
    // 11. desk quick keys
    fx.Step("OES-QuickKeys");
    page(SheetPage::QuickKeys, "OES-QuickKeys");
    // 12. confirmations and price checks
    fx.Step("messages");
    page(SheetPage::Messages, "OES-Misc");
    // 13. miscellaneous order entry
    fx.Step("misc");
    // Taken before the page is written; the result is needed in the cache refresh, several steps
    // later.
    const int posDeltaTol = s.PosDeltaTol;
    page(SheetPage::MiscOes, "OES-Misc");
    const bool posDeltaChanged = posDeltaTol != s.PosDeltaTol;
    // 14. swipe and multi-destination lists
    fx.Step("lists");
    if (!pageLists) { // the miscellaneous page wrote its lists with its keys
        // Cleared before refilling, so a list deleted on the page also goes from the store.
        s.ClearSwipeLists();
        for (const auto& [name, list] : p.swipe)
            s.m_mapSwipeLists.Set(name, list);
        s.RebuildSwipeDestMaps();
        s.SaveSwipeLists();
        s.ClearMultiLists();
        for (const auto& [name, list] : p.multi)
            s.m_mapMultiLists.Set(name, list);
        for (const auto& [name, list] : p.optMulti)
            s.m_mapOptMultiLists.Set(name, list);
        s.SaveMultiLists();
    }
    // 15. keyboard
    fx.Step("keyboard");
    page(SheetPage::Keyboard, "OES-General");
    // 16. destinations and listing exchanges
    fx.Step("destinations");
    page(SheetPage::Dests, "OES-Dests");
    if (!pageDests) {
        auto& dests = s.Host().PropDests();
        dests.clear();
        // The records are moved, which leaves null pointers in p.dests, so it is cleared at once.
        // The listing exchanges below are copied instead and stay usable in p.
        for (auto& d : p.dests)
            dests.push_back(std::move(d));
        p.dests.clear();
        s.SaveDestInfo();
    }
    if (p.writeListExch)
        check(p.writeListExch(), "$TvlListExchInfo.dat");
    else {
        auto& listExch = s.Host().ListExchInfo();
        listExch.clear();
        for (const auto& [key, rec] : p.listExch)
            listExch.Set(key, std::make_unique<CListExchInfo>(*rec));
        s.SaveListExchInfo();
    }
    // 17. notifications
    fx.Step("General notifications");
    page(SheetPage::Notif, "General");
    // 18. quotes, options and the rate table
    fx.Step("General quotes");
    // Old values for the recalculation test below; the page call overwrites them in the store.
    const int greekModel = s.GreekModel, binomSteps = s.BinomSteps;
    const bool axCombine = s.AxCombineQuotes;
    page(SheetPage::Quotes, "General");
    auto& rates = s.Host().IntRates();
    rates.clear();
    for (const auto& [month, rate] : p.quotes.rates)
        rates.Set(month, rate);
    fx.CopyInterestRates();
    s.SaveInterestRates();
    // Volatility is compared as text with what the page showed on opening, so changing "0.3" to
    // "0.30" also recalculates.
    if (greekModel != s.GreekModel || binomSteps != s.BinomSteps ||
        p.quotes.values.Text("General", "Volatility") != p.volTextShown)
        fx.RecalcOptions();
    // 19. the general page (its store values compared first)
    fx.Step("General");
    // Old values for the restart notices and the cache refresh, taken before the General page
    // replaces them.
    const bool classic = s.ClassicMode;
    const int language = s.Language;
    const std::string country = s.CountryCode;
    const int unrealPrice = s.UnrealPrice, unrealOpt = s.UnrealOpt, oppDailyPnl = s.OppDailyPnl;
    page(SheetPage::General, "General");
    // 20. automatic shutdown
    fx.RearmAutoExit();
    // 21. restart notices
    if (classic != s.ClassicMode)
        fx.Notice(7485, false);
    if (language != s.Language)
        fx.Notice(6609, false);
    // Compares the page's text, not the store's new value, with the old country code.
    if (p.general.values.Text("General", "CountryCode") != country)
        fx.Notice(6697, true);
    // 22-23. cache refresh
    if (unrealPrice != s.UnrealPrice || unrealOpt != s.UnrealOpt || oppDailyPnl != s.OppDailyPnl || posDeltaChanged)
        fx.RefreshTick(posDeltaChanged);
    // 24. desk notifications, exit condition
    fx.Step("desk");
    // Second pass over two pages already written, now with later set.
    page(SheetPage::Notif, "General", true);
    page(SheetPage::General, "General", true);
    // 25. the automation quote map
    if (axCombine != s.AxCombineQuotes)
        fx.ClearAutomationQuotes();
    // 26. the starting layout
    fx.Step("StartingLayout");
    // With the option off an empty text is written, which replaces an earlier layout name.
    const std::string layout = p.general.useStartingLayout ? p.general.startingLayout : std::string();
    check(WriteText(s.Host(), p.layoutSection.c_str(), "StartingLayout", layout.c_str(), kValuesIni),
          "StartingLayout");
    // The held keys reach the files here, so windows and satellites told by the broadcast find the
    // new values. A failure still joins the report below.
    check(batch.Commit(), "settings files");
    // 27. notification
    fx.Step("broadcast");
    // The broadcast goes out on every completed OK; without propagation its text is empty.
    fx.BroadcastSettingsChanged(propagate ? GetOeChangeMask(p.oeShown, oeNow, f.futures) : std::string());
    // Names are joined with commas, as in "OES-HotKeys, settings files". The result is still true,
    // since false is kept for a cancelled question.
    if (!failed.empty()) {
        std::string text;
        for (const std::string& w : failed)
            text += (text.empty() ? "" : ", ") + w;
        fx.ReportFailures(text);
    }
    return true;
}

} // namespace tvl::sheet
