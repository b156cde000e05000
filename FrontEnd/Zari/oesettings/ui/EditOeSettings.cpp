// One modal run of the order-entry settings sheet: opening, the propagation question, the writes in
// their order, and the temporary hotkey file removed whatever the answer.
#include "FrontEnd/Zari/oesettings/ui/EditOeSettings.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OePageFactory.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/controls/KeyTables.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <cstdio>

namespace {

// Runs the settings sheet modally and turns its outcome into stored settings. EditOeSettings fills
// the general and hotkey pages from the settings store, adds the pages the factory makes, and
// writes nothing to the store until the sheet was accepted and the propagation question, if asked,
// was not cancelled. After that come the general page, the hotkey settings saved here, the other
// pages, the hotkey file, the table rebuild and last the broadcast. The store fields are assigned
// before SaveSetting, which receives only section and key.
void SaveHotkeySettings(CGlobalSettings& s, const CHotkeysPage& page)
{
    s.HotKeysEnable = page.Enable;
    s.HotKeysLevelOne = page.LevelOne;
    s.SaveSetting("OES-HotKeys", "Enable");
    s.SaveSetting("OES-HotKeys", "LevelOne");
    WritePrivateProfileString("OES-HotKeys", "Mode", Format("%d", page.Mode).c_str(), tvl::settings::kLastIni);
    WritePrivateProfileString("OES-HotKeys", "Override", Format("%d", page.OverrideType).c_str(),
                              tvl::settings::kLastIni);
    s.CxlSeqLifo = page.CxlSeqLifo;
    if (!s.SaveSetting("OES-LevelTwo", "CxlSeqLifo"))
        WritePrivateProfileString("OES-LevelTwo", "CxlSeqLifo", page.CxlSeqLifo ? "1" : "0", tvl::settings::kLastIni);
}

} // namespace

int EditOeSettings(QWidget* parent, OeSettingsContext& ctx)
{
    InstallGuiResTextLoader();
    CGlobalSettings& s = *ctx.settings;
    COeSettingsSheet sheet(ctx.appTitle, parent);
    auto* general = new CGenOesPage;
    auto* hotkeys = new CHotkeysPage(&s);

    // The stop entries and the trailing flag must be in the model before the sheet runs, because
    // the page fills its stop combos and enables its trailing fields from them.
    general->Model().SetStopEntries(ctx.marketCode, ctx.serverStop);
    general->Model().TrailingAllowed = ctx.trailingStop;
    general->PrepareValues(s);

    hotkeys->Enable = s.HotKeysEnable;
    hotkeys->LevelOne = s.HotKeysLevelOne;
    hotkeys->Mode = GetPrivateProfileInt("OES-HotKeys", "Mode", 2, tvl::settings::kLastIni);
    // Without a hotkey table, or with a negative type from it, the page starts with type 1.
    hotkeys->OverrideType = ctx.hotkeys ? ctx.hotkeys->GetModifierType() : 1;
    if (hotkeys->OverrideType < 0)
        hotkeys->OverrideType = 1;
    hotkeys->CxlSeqLifo = s.CxlSeqLifo;
    hotkeys->EscKeyCancels = GetPrivateProfileInt("OES-Misc", "EscKeyCxl", 1, tvl::settings::kLastIni) != 0;
    hotkeys->EditingBarred = ctx.hotkeyEditBarred;
    hotkeys->UserName = ctx.userName;
    hotkeys->Station = ctx.station;

    sheet.AddPage(general);
    sheet.AddPage(hotkeys);
    // This is a reference into the caller's context, so the settings pointer and a market code
    // filled in here stay there after the return. A market code the caller already set is kept.
    OePageEnv& env = ctx.pages;
    env.settings = &s;
    if (env.marketCode == 0)
        env.marketCode = ctx.marketCode;
    const std::vector<OeMadePage> pages = MakeShownOePages(env);
    // Stays null when the factory makes no futures page, which is why the lambda below tests it.
    CFoePg* futures = nullptr;
    for (const OeMadePage& made : pages) {
        if (auto* foe = dynamic_cast<CFoePg*>(made.page))
            futures = foe;
        sheet.AddPage(made.page);
    }
    // The futures default quantity joins the general page's changed defaults.
    auto changedDefaults = [&] {
        // Read afresh on each call from the live pages, which works after the sheet has closed
        // because the sheet is a local that lasts until the return. A futures quantity opened at 1
        // and left at 5 adds "DefQty"; one set back to 1 does not.
        std::vector<std::string> changed = general->Model().ChangedDefaults();
        if (futures && futures->Values().Int(2262) != futures->Values().OpeningDefQty())
            changed.emplace_back("DefQty");
        return changed;
    };

    const int result = ctx.runSheet ? ctx.runSheet(sheet) : sheet.exec();
    // Called on each way out after the sheet has run: not accepted, question cancelled, and saved.
    const auto removeTemp = [] { std::remove(tvl::MapPath(hk::kHotKeyTmpFile).c_str()); };
    if (result != QDialog::Accepted) {
        removeTemp();
        return result;
    }

    bool propagate = false;
    // The question appears only when the box is ticked and at least one default differs. Yes saves
    // and propagates, No saves without propagating, and Cancel returns Rejected before the first
    // write.
    if (general->Model().Propagate) {
        const std::vector<std::string> changed = changedDefaults();
        if (!changed.empty()) {
            std::string text;
            for (const std::string& c : changed)
                text += c + "\n";
            const int answer =
                XMessageBox(&sheet, text, LoadResString(3428), MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer == IDCANCEL) { // nothing of the whole sheet is saved
                removeTemp();
                return QDialog::Rejected;
            }
            propagate = answer == IDYES;
        }
    }

    general->Model().SaveTo(s); // a page never shown writes back what it was given
    SaveHotkeySettings(s, *hotkeys);
    for (const OeMadePage& made : pages)
        made.Apply(env);
    // The commit must come before removeTemp, which deletes the temporary file the page wrote. A
    // page that was not visited or wrote no file leaves the hotkey file as it was.
    if (hotkeys->Visited() && hotkeys->WroteTempFile())
        CHotkeysPage::CommitHotkeyFile();
    removeTemp();
    if (ctx.hotkeys) {
        // Mode and modifier type go into the table before the accelerators are built. The first
        // build runs in either case, the second only when hotkeys are enabled in the settings just
        // saved.
        ctx.hotkeys->SetMode(hotkeys->Mode);
        ctx.hotkeys->SetModifierType(hotkeys->OverrideType);
        ctx.hotkeys->BuildAccelerators(false);
        if (s.HotKeysEnable)
            ctx.hotkeys->BuildAccelerators(true);
    }
    // Comes after the writes, so windows that reread the settings find the new ones. The text has
    // one changed name per line, or is empty when nothing is to be propagated.
    if (ctx.broadcastSettingsChanged) {
        std::string text;
        if (propagate)
            for (const std::string& c : changedDefaults())
                text += c + "\n";
        ctx.broadcastSettingsChanged(text);
    }
    return result;
}
