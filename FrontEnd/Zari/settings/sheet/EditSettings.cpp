// One run of the global settings command: the sheet and its pages, the fill, the modal run, the OK
// path through the shell's hooks, and the temporary hotkey file removed on every way out.
#include "FrontEnd/Zari/settings/sheet/EditSettings.h"

#include "FrontEnd/Zari/dialogs/InterestRateDlgs.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OePageFactory.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/sheet/GsGeneralPg.h"
#include "FrontEnd/Zari/settings/sheet/PageBinding.h"
#include "FrontEnd/Zari/settings/sheet/GsNotifPg.h"
#include "FrontEnd/Zari/settings/sheet/GsQuotesPg.h"
#include "FrontEnd/Zari/settings/sheet/OoeMiscDlg.h"
#include "FrontEnd/Zari/settings/sheet/PriceTypesPg.h"
#include "FrontEnd/Zari/settings/sheet/SettingsCommit.h"
#include "gui/controls/KeyTables.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QPointer>
#include <cstdio>

using namespace tvl::sheet;
using tvl::settings::SheetPage;

namespace {

// Carries out what CommitSettings asks of the shell, through message boxes and the callbacks of
// the context. A callback that is not set is skipped. The context is held by reference and must
// outlive this object.
class ShellEffects : public ISheetEffects {
public:
    ShellEffects(QWidget* owner, const SettingsSheetContext& c) : m_owner(owner), c(c) {}
    int AskPropagation(const std::string& summary) override
    {
        return XMessageBox(m_owner, summary, LoadResString(3428), MB_YESNOCANCEL | MB_ICONQUESTION);
    }
    // With info set, the box has the information icon and the application's title; otherwise it
    // has no icon and an empty title.
    void Notice(int textId, bool info) override
    {
        XMessageBox(m_owner, LoadResString(static_cast<unsigned>(textId)), info ? c.appTitle : std::string(),
                    MB_OK | (info ? MB_ICONINFORMATION : 0u));
    }
    bool CommitHotkeyFile() override { return CHotkeysPage::CommitHotkeyFile(); }
    // Mode and modifier are set before the accelerators are built. BuildAccelerators(false) runs
    // in either case, and the call with true follows only when hotkeys are enabled. Without a
    // hotkey table nothing happens.
    void ApplyHotkeys(int mode, int modifier, bool enable) override
    {
        if (!c.hotkeys)
            return;
        c.hotkeys->SetMode(mode);
        c.hotkeys->SetModifierType(modifier);
        c.hotkeys->BuildAccelerators(false);
        if (enable)
            c.hotkeys->BuildAccelerators(true);
    }
    void RefreshTick(bool changed) override { if (c.refreshTick) c.refreshTick(changed); }
    void RecalcOptions() override { if (c.recalcOptions) c.recalcOptions(); }
    void CopyInterestRates() override { if (c.copyInterestRates) c.copyInterestRates(); }
    void RearmAutoExit() override { if (c.rearmAutoExit) c.rearmAutoExit(); }
    void ClearAutomationQuotes() override { if (c.clearAutomationQuotes) c.clearAutomationQuotes(); }
    void BroadcastSettingsChanged(const std::string& text) override
    {
        if (c.broadcastSettingsChanged)
            c.broadcastSettingsChanged(text);
    }
    void ReportFailures(const std::string& text) override
    {
        XMessageBox(m_owner, "These settings could not be saved: " + text + ".", c.appTitle, MB_OK | MB_ICONWARNING);
    }

private:
    QWidget* m_owner;
    const SettingsSheetContext& c;
};

// Runs the sheet with the application's other top-level windows disabled, and returns the dialog's
// result. It covers windows that are not the sheet's parent as well.
int RunWithOthersDisabled(QDialog& sheet)
{
    // Holds just the windows disabled here, so one that was already disabled before the sheet
    // opened stays so afterwards. QPointer turns null when its window is destroyed during the run,
    // which the loop below checks.
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &sheet && w->isVisible() && w->isEnabled()) {
            w->setEnabled(false);
            disabled.emplace_back(w);
        }
    const int result = sheet.exec();
    for (const auto& w : disabled)
        if (w)
            w->setEnabled(true);
    return result;
}

} // namespace

// The captions stand in the same order as the page list in EditSettings, so a page added or moved
// there needs the same change here. The vector is built on the first call and the reference stays
// valid.
const std::vector<QString>& SettingsPageCaptions()
{
    static const std::vector<QString> captions = {
        QStringLiteral("General"), QStringLiteral("Quotes"), QStringLiteral("Notifications"),
        QStringLiteral("Order Entry::General"), QStringLiteral("Order Entry::Hotkeys"),
        QStringLiteral("Order Entry::Listing Exchanges"), QStringLiteral("Order Entry::Destinations"),
        QStringLiteral("Order Entry::Price Types"), QStringLiteral("Order Entry::Level 1"),
        QStringLiteral("Order Entry::Level 2"), QStringLiteral("Order Entry::Futures"),
        QStringLiteral("Order Entry::Options"), QStringLiteral("Order Entry::Basket"),
        QStringLiteral("Order Entry::Quick Order Entry"), QStringLiteral("Order Entry::Quick Keys"),
        QStringLiteral("Order Entry::Keyboard"), QStringLiteral("Order Entry::Confirmations"),
        QStringLiteral("Order Entry::Miscellaneous"),
    };
    return captions;
}

// Fills the page values from the store, builds the sheet over them, runs it and commits on OK.
// Returns 1 only when the sheet was accepted and CommitSettings succeeded; cancelling and a failed
// commit both return 0.
int EditSettings(QWidget* mainFrame, CGlobalSettings& s, const SettingsSheetContext& ctx)
{
    InstallGuiResTextLoader();
    const SheetFlags& f = ctx.flags;
    SheetPages pages;
    // The login reply's server-stop flag is kept in the special values of the values file; the
    // sheet reads it there so that the stop lists match what the order server accepts.
    const bool serverStop =
        ctx.serverStop || GetPrivateProfileInt("SpecialValues", "ServerStop", 0, tvl::settings::kValuesIni) != 0;
    pages.genOes.SetStopEntries(ctx.marketCode, serverStop);
    pages.genOes.TrailingAllowed = ctx.trailingStop;
    FillSheetPages(s, pages, f);

    // Used once the sheet is done. The result of remove is ignored, since there is no file when
    // the hotkeys page wrote none.
    auto removeTemp = [] { std::remove(tvl::MapPath(hk::kHotKeyTmpFile).c_str()); };
    // The order-entry pages' view of the station; the sheet's commit makes the reactions itself.
    OePageEnv env = ctx.pages;
    env.settings = &s;
    // Tables given by the caller are kept, and the store's own stand in for those left null. A
    // market code of 0 counts as not given.
    if (!env.dests)
        env.dests = &s.Host().PropDests();
    if (!env.listExch)
        env.listExch = &s.Host().ListExchInfo();
    if (env.marketCode == 0)
        env.marketCode = ctx.marketCode;
    env.futures = f.futures;
    env.options = f.options;
    env.listOe = f.listOe;
    // The copy above may have brought a callback along; it is cleared so that the pages do not
    // react on their own besides the commit.
    env.refreshCache = nullptr;
    // Makes the options choices dialog over the caller's five integers. They are loaded before
    // OnInitDialog and copied back only on accept, so cancelling changes nothing. The array is
    // captured by reference and has to live as long as the dialog.
    env.makeOoeChoices = [](QWidget* parent, int (&values)[5]) -> std::unique_ptr<QDialog> {
        auto d = std::make_unique<COoeMiscDlg>(parent);
        d->model.SetCallerValues(values);
        d->OnInitDialog();
        COoeMiscDlg* dlg = d.get();
        QObject::connect(dlg, &QDialog::accepted, dlg, [dlg, &values] { dlg->model.GetCallerValues(values); });
        return d;
    };

    // Declared outside the block, because the sheet and its pages are destroyed at the block's
    // end, before the temporary file is removed.
    int saved = 0;
    {
        COeSettingsSheet sheet(ctx.appTitle, mainFrame);
        sheet.SetNodeNames(SheetNodeName);
        // Built in the command's order; added below in the tree's order. The ladder and options
        // pages are made and filled only under their permissions.
        auto oePage = [&](const char* name, bool made = true) {
            // A page that is not made gives an empty record. The steps below test its page
            // pointer, so a missing permission needs no other handling.
            return made ? MakeOePage(name, env) : OeMadePage{};
        };
        auto* genOes = new CGenOesPage;
        auto* hotkeys = new CHotkeysPage(&s);
        const OeMadePage dests = oePage("COesDestPg");
        const OeMadePage listExch = oePage("COesListingExchPg");
        const OeMadePage levelOne = oePage("CLevelOnePg");
        const OeMadePage levelTwo = oePage("CLevelTwoPg");
        const OeMadePage foe = oePage("CFoePg", f.futures);
        const OeMadePage quickOe = oePage("CQuickOePage");
        const OeMadePage quickKeys = oePage("COesQuickKeysPg");
        const OeMadePage messages = oePage("CMessagesPage");
        const OeMadePage misc = oePage("CMiscOesPage");
        auto* general = new CGsGeneralPg(pages.general);
        auto* notif = new CGsNotifPg(pages.notif);
        auto* quotes = new CGsQuotesPg(pages.quotes, f.locale.thousands);
        // The callback belongs to the page it points to, so quotes is valid whenever it runs.
        quotes->EditRates = [quotes, server = ctx.serverRates](tvl::settings::IntRateTable& rates) {
            tvl::dialogs::RunInterestRateDlg(quotes, rates, server);
        };
        const OeMadePage keyboard = oePage("COesKeyboardPg");
        const OeMadePage options = oePage("COptionsOePg", f.options);
        const OeMadePage basket = oePage("CBasketPg");
        auto* priceTypes = new CPriceTypesPg(pages.priceTypes, f.priceTypes);
        // This page works on its own model, which is copied in here and copied back into pages
        // after OK. Cancelling therefore drops the edits with the page.
        genOes->Model() = pages.genOes;
        hotkeys->Enable = s.HotKeysEnable;
        hotkeys->LevelOne = s.HotKeysLevelOne;
        hotkeys->Mode = GetPrivateProfileInt("OES-HotKeys", "Mode", 2, tvl::settings::kLastIni);
        // Takes the modifier type now in use when there is a hotkey table and its type is 0 or
        // more. A type of -1, or no table, gives 1.
        hotkeys->OverrideType = ctx.hotkeys && ctx.hotkeys->GetModifierType() >= 0 ? ctx.hotkeys->GetModifierType() : 1;
        hotkeys->CxlSeqLifo = s.CxlSeqLifo;
        hotkeys->EscKeyCancels = GetPrivateProfileInt("OES-Misc", "EscKeyCxl", 1, tvl::settings::kLastIni) != 0;
        hotkeys->EditingBarred = ctx.hotkeyEditBarred;
        hotkeys->UserName = ctx.userName;
        hotkeys->Station = ctx.station;

        // Each order-entry page writes itself in its step of the OK path.
        auto writer = [&](SheetPage at, const OeMadePage& made) {
            if (made.page)
                pages.writers[at] = [&env, made] {
                    made.Apply(env);
                    return true;
                };
        };
        writer(SheetPage::LevelOne, levelOne);
        writer(SheetPage::LevelTwo, levelTwo);
        writer(SheetPage::Foe, foe);
        writer(SheetPage::Ooe, options);
        writer(SheetPage::Basket, basket);
        writer(SheetPage::QuickOe, quickOe);
        writer(SheetPage::QuickKeys, quickKeys);
        writer(SheetPage::Messages, messages);
        writer(SheetPage::MiscOes, misc);
        writer(SheetPage::Keyboard, keyboard);
        writer(SheetPage::Dests, dests);
        // Listing exchanges have no SheetPage value, so their write step has a slot of its own
        // beside the writers.
        if (listExch.page)
            pages.writeListExch = [&env, listExch] {
                listExch.Apply(env);
                return true;
            };

        // Added in the table's order under the table's conditions (a manager has no basket page).
        const std::vector<std::pair<CTreePropPage*, const char*>> order = {
            {general, "CGsGeneralPg"},        {quotes, "CGsQuotesPg"},         {notif, "CGsNotifPg"},
            {genOes, "CGenOesPage"},          {hotkeys, "CHotkeysPage"},       {listExch.page, "COesListingExchPg"},
            {dests.page, "COesDestPg"},       {priceTypes, "CPriceTypesPg"},   {levelOne.page, "CLevelOnePg"},
            {levelTwo.page, "CLevelTwoPg"},   {foe.page, "CFoePg"},            {options.page, "COptionsOePg"},
            {basket.page, "CBasketPg"},       {quickOe.page, "CQuickOePage"},  {quickKeys.page, "COesQuickKeysPg"},
            {keyboard.page, "COesKeyboardPg"}, {messages.page, "CMessagesPage"}, {misc.page, "CMiscOesPage"},
        };
        // Null entries are pages that were not made. For the others OePageShown decides by class
        // name, so the names here must be the ones it knows.
        for (const auto& [page, className] : order) {
            if (!page)
                continue;
            if (OePageShown(className, env))
                sheet.AddPage(page);
            else { // built and filled, but not shown; written back unchanged
                // The sheet becomes the parent, so Qt deletes the page together with it. The
                // writer registered above stays, which is how the values of a hidden page are
                // still written on OK.
                page->setParent(&sheet);
                page->hide();
            }
        }
        // Runs when all pages are in place and before the sheet is shown, with both the sheet and
        // the page values at hand.
        if (ctx.onBuilt)
            ctx.onBuilt(sheet, pages);

        // A doModalAll from the context replaces the local modal run. It must return the dialog's
        // code, as anything but Accepted skips the commit.
        const int result = ctx.doModalAll ? ctx.doModalAll(sheet) : RunWithOthersDisabled(sheet);
        if (result == QDialog::Accepted) {
            pages.genOes = genOes->Model();
            // Filled by position, so the order must follow the members of pages.hotkeys. The last
            // value is true only when the page was visited and did write its temporary file;
            // opening the page alone is not enough.
            pages.hotkeys = {hotkeys->Enable, hotkeys->LevelOne, hotkeys->CxlSeqLifo, hotkeys->Mode,
                             hotkeys->OverrideType, hotkeys->Visited() && hotkeys->WroteTempFile()};
            // Has to be set before CommitSettings, which works from pages. The cast holds because
            // foe was made under the name "CFoePg", and the check covers a user without futures
            // permission.
            if (foe.page) // the ladder's default quantity joins the compared defaults
                pages.Values(SheetPage::Foe)
                    .Set("OES-Foe", "DefQty", static_cast<CFoePg*>(foe.page)->Values().Int(2262));
            ShellEffects fx(mainFrame, ctx);
            saved = CommitSettings(s, pages, f, fx) ? 1 : 0;
        }
        // The writers hold pointers to pages of the sheet, while pages lives on after this block,
        // so they are dropped while the sheet still exists.
        pages.writers.clear();
        pages.writeListExch = nullptr;
    }
    // Reached after OK and after cancel alike. By now the commit is over, so a call to
    // CommitHotkeyFile has had its turn before the file goes.
    removeTemp();
    return saved;
}
