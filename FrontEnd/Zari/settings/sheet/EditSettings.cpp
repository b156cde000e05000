// One run of the global settings command: the sheet and its pages, the fill, the modal run, the OK
// path through the shell's hooks, and the temporary hotkey file removed on every way out.
#include "FrontEnd/Zari/settings/sheet/EditSettings.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/sheet/GsGeneralPg.h"
#include "FrontEnd/Zari/settings/sheet/GsNotifPg.h"
#include "FrontEnd/Zari/settings/sheet/GsQuotesPg.h"
#include "FrontEnd/Zari/settings/sheet/PriceTypesPg.h"
#include "FrontEnd/Zari/settings/sheet/SettingsCommit.h"
#include "FrontEnd/Zari/settings/sheet/StandInPage.h"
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

class ShellEffects : public ISheetEffects {
public:
    ShellEffects(QWidget* owner, const SettingsSheetContext& c) : m_owner(owner), c(c) {}
    int AskPropagation(const std::string& summary) override
    {
        return XMessageBox(m_owner, summary, LoadResString(3428), MB_YESNOCANCEL | MB_ICONQUESTION);
    }
    void Notice(int textId, bool info) override
    {
        XMessageBox(m_owner, LoadResString(static_cast<unsigned>(textId)), info ? c.appTitle : std::string(),
                    MB_OK | (info ? MB_ICONINFORMATION : 0u));
    }
    bool CommitHotkeyFile() override { return CHotkeysPage::CommitHotkeyFile(); }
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

int RunWithOthersDisabled(QDialog& sheet)
{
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

const std::vector<QString>& SettingsPageCaptions()
{
    static const std::vector<QString> captions = {
        QStringLiteral("General"), QStringLiteral("Quotes"), QStringLiteral("Notifications"),
        QStringLiteral("Order Entry::General"), QStringLiteral("Order Entry::Hotkeys"),
        QStringLiteral("Order Entry::Listing Exchanges"), QStringLiteral("Order Entry::Destinations"),
        QStringLiteral("Order Entry::Price Types"), QStringLiteral("Order Entry::Level 1"),
        QStringLiteral("Order Entry::Level 2"), QStringLiteral("Order Entry::Price Ladder"),
        QStringLiteral("Order Entry::Options"), QStringLiteral("Order Entry::Basket"),
        QStringLiteral("Order Entry::Quick Order Entry"), QStringLiteral("Order Entry::Desk Quick Keys"),
        QStringLiteral("Order Entry::Keyboard"), QStringLiteral("Order Entry::Messages"),
        QStringLiteral("Order Entry::Miscellaneous"),
    };
    return captions;
}

int EditSettings(QWidget* mainFrame, CGlobalSettings& s, const SettingsSheetContext& ctx)
{
    InstallGuiResTextLoader();
    const SheetFlags& f = ctx.flags;
    SheetPages pages;
    pages.genOes.SetStopEntries(ctx.marketCode, ctx.serverStop);
    pages.genOes.TrailingAllowed = ctx.trailingStop;
    FillSheetPages(s, pages, f);

    auto removeTemp = [] { std::remove(tvl::MapPath(hk::kHotKeyTmpFile).c_str()); };
    int saved = 0;
    {
        COeSettingsSheet sheet(ctx.appTitle, mainFrame);
        const auto& cap = SettingsPageCaptions();
        auto stand = [&](int at, SheetPage p, const QString& note = {}) {
            return new CStandInPage(cap[at], pages.Values(p), note);
        };
        // Built in the command's order; added below in the tree's order.
        auto* genOes = new CGenOesPage;
        auto* hotkeys = new CHotkeysPage(&s);
        auto* dests = stand(6, SheetPage::Dests,
                            QStringLiteral("%1 destinations").arg(static_cast<int>(pages.dests.size())));
        auto* listExch = new CStandInPage(cap[5], pages.none,
                                          QStringLiteral("%1 listing exchanges").arg(pages.listExch.size()));
        auto* levelOne = stand(8, SheetPage::LevelOne);
        auto* levelTwo = stand(9, SheetPage::LevelTwo);
        auto* foe = stand(10, SheetPage::Foe);
        auto* quickOe = stand(13, SheetPage::QuickOe);
        auto* quickKeys = stand(14, SheetPage::QuickKeys);
        auto* messages = stand(16, SheetPage::Messages);
        auto* misc = stand(17, SheetPage::MiscOes);
        auto* general = new CGsGeneralPg(pages.general);
        auto* notif = new CGsNotifPg(pages.notif);
        auto* quotes = new CGsQuotesPg(pages.quotes, f.locale.thousands);
        auto* keyboard = stand(15, SheetPage::Keyboard);
        auto* options = stand(11, SheetPage::Ooe);
        auto* basket = stand(12, SheetPage::Basket);
        auto* priceTypes = new CPriceTypesPg(pages.priceTypes, f.priceTypes);
        genOes->Model() = pages.genOes;
        hotkeys->Enable = s.HotKeysEnable;
        hotkeys->LevelOne = s.HotKeysLevelOne;
        hotkeys->Mode = GetPrivateProfileInt("OES-HotKeys", "Mode", 2, tvl::settings::kLastIni);
        hotkeys->OverrideType = ctx.hotkeys && ctx.hotkeys->GetModifierType() >= 0 ? ctx.hotkeys->GetModifierType() : 1;
        hotkeys->CxlSeqLifo = s.CxlSeqLifo;
        hotkeys->EscKeyCancels = GetPrivateProfileInt("OES-Misc", "EscKeyCxl", 1, tvl::settings::kLastIni) != 0;
        hotkeys->EditingBarred = ctx.hotkeyEditBarred;
        hotkeys->UserName = ctx.userName;
        hotkeys->Station = ctx.station;

        const std::vector<std::pair<CTreePropPage*, bool>> order = {
            {general, true},  {quotes, true},    {notif, true},          {genOes, true},
            {hotkeys, true},  {listExch, true},  {dests, true},          {priceTypes, true},
            {levelOne, true}, {levelTwo, true},  {foe, f.futures},       {options, f.options},
            {basket, true},   {quickOe, true},   {quickKeys, f.listOe},  {keyboard, true},
            {messages, true}, {misc, true},
        };
        for (const auto& [page, shown] : order) {
            if (shown)
                sheet.AddPage(page);
            else { // built and filled, but not shown
                page->setParent(&sheet);
                page->hide();
            }
        }
        if (ctx.onBuilt)
            ctx.onBuilt(sheet, pages);

        const int result = ctx.doModalAll ? ctx.doModalAll(sheet) : RunWithOthersDisabled(sheet);
        if (result == QDialog::Accepted) {
            pages.genOes = genOes->Model();
            pages.hotkeys = {hotkeys->Enable, hotkeys->LevelOne, hotkeys->CxlSeqLifo, hotkeys->Mode,
                             hotkeys->OverrideType, hotkeys->Visited() && hotkeys->WroteTempFile()};
            ShellEffects fx(mainFrame, ctx);
            saved = CommitSettings(s, pages, f, fx) ? 1 : 0;
        }
    }
    removeTemp();
    return saved;
}
