// The settings store's host over the global object: texts from the language library, boxes owned
// by the main window, and the cache's rate, listing-exchange and destination tables.
#include "FrontEnd/Zari/shell/hosts/SettingsHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QPalette>

#include <random>

namespace tvl::shell::hosts {

std::string CGlobalSettingsHost::LoadResString(int id) const { return m_Global.LoadResString(id); }

std::string CGlobalSettingsHost::ToDisplayText(const std::string& stored) const
{
    return m_Global.ToDisplayText(stored);
}

std::string CGlobalSettingsHost::ToStoredText(const std::string& shown) const { return m_Global.ToStoredText(shown); }

// The lookup may come back empty; the stored destination code is then shown as it is, so the
// result is empty only when the code itself is.
std::string CGlobalSettingsHost::DestDisplayName(const std::string& dest, char instrument) const
{
    const std::string text = m_Global.GetDestinationText3(dest, instrument);
    return text.empty() ? dest : text;
}

// The class as the trader reads it ("Equity", "Forex", ...): records of one destination sort by it.
std::string CGlobalSettingsHost::InstrumentText(char instrument) const
{
    return m_Global.InstrumentCodeToString(instrument);
}

void CGlobalSettingsHost::MessageBox(const std::string& text, const std::string& caption, tvl::settings::BoxIcon icon)
{
    // The box has just an OK button, and an icon other than Error or Warning falls through to the
    // information sign.
    const unsigned style = MB_OK | (icon == tvl::settings::BoxIcon::Error     ? MB_ICONERROR
                                    : icon == tvl::settings::BoxIcon::Warning ? MB_ICONWARNING
                                                                              : MB_ICONINFORMATION);
    // An empty caption is replaced by the application title, so callers may leave it out.
    XMessageBox(m_Global.BoxOwner(), text, caption.empty() ? m_Global.m_strAppTitle : caption, style);
}

void CGlobalSettingsHost::SetHotKeyMode(int mode) { m_Global.HotKeys().SetMode(mode); }
void CGlobalSettingsHost::SetHotKeyModifierType(int type) { m_Global.HotKeys().SetModifierType(type); }
void CGlobalSettingsHost::ResetHotKeyAccelerators(bool build) { m_Global.HotKeys().Rebuild(build); }

void CGlobalSettingsHost::WriteLog(const std::string& line) { m_Global.WriteLog(line); }

void CGlobalSettingsHost::AddLoginProgress(const std::string& text) { m_Global.AddLoginProgress(text, false); }

void CGlobalSettingsHost::CloseWithoutSaving()
{
    if (CMainFrame* main = m_Global.m_pMainWnd) {
        // Cleared before the exit command is posted, so whatever handles that command already
        // finds the flag false.
        main->m_bNormalExit = false;
        // Posted rather than sent: the settings code that asked for the exit returns before the
        // command is handled.
        PostMessage(main, WM_COMMAND, ID_APP_EXIT, 0);
    }
}

void CGlobalSettingsHost::MoveMainWindow(int left, int top, int width, int height)
{
    if (CMainFrame* main = m_Global.m_pMainWnd) {
        // Qt takes this rectangle as the window's inner area, without its frame; the repaint that
        // follows draws at once instead of waiting for the event loop.
        main->setGeometry(left, top, width, height);
        main->repaint();
    }
}

void CGlobalSettingsHost::ApplyMainFrameSettings()
{
    if (CMainFrame* main = m_Global.m_pMainWnd)
        main->LoadMainWindowSettings(false);
}

void CGlobalSettingsHost::GeneralLoaded() { m_Global.TakeSettingsCopies(); }

// The palette's highlight colour of the active or inactive group serves as the caption colour.
std::uint32_t CGlobalSettingsHost::SystemCaptionColor(bool active) const
{
    const QColor c = QApplication::palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
    // Packed with red in the low byte and the top byte zero: red 0x11, green 0x22, blue 0x33 give
    // 0x332211. The alpha value is dropped.
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

bool CGlobalSettingsHost::ServerParamsSwitch() const { return m_Global.m_CmdInfo.m_bServerParams; }
bool CGlobalSettingsHost::KelvarnSwitch() const { return m_Global.m_CmdInfo.m_bKelvarn; }
std::string CGlobalSettingsHost::LabelText() const { return m_Global.m_CmdInfo.m_strLabel; }
// The command line has no switch that keeps the settings per label: one set of files for all.
bool CGlobalSettingsHost::LabelProfileFlag() const { return false; }
// Hands out the global object's own list, so a caller's changes land there directly.
std::vector<std::string>& CGlobalSettingsHost::DirectorList() { return m_Global.m_DirectorList; }

int CGlobalSettingsHost::RandomBelow(int n)
{
    // Seeded once, on the first call, and shared by all later calls and by every host object.
    static std::mt19937 engine{std::random_device{}()};
    // The distribution includes both bounds, hence n - 1: n = 6 draws from 0 to 5. Zero or a
    // negative n must not reach it, since its upper bound would lie below its lower one, and gives
    // 0.
    return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(engine) : 0;
}

// The cache is looked up on each call, so the answer moves from the spare table to the cache's
// once the cache exists. A reference kept from before that still points at the spare one.
tvl::settings::IntRateTable& CGlobalSettingsHost::IntRates()
{
    CBaseCache* cache = m_Global.ClientCache();
    return cache ? cache->m_mapIntRates : m_SpareRates;
}

// This table lives in the global object and not in the cache, so it needs no spare.
tvl::settings::ListExchTable& CGlobalSettingsHost::ListExchInfo() { return m_Global.m_mapListExchInfo; }

// Chosen on each call in the same way as the rate table, so fetch it anew rather than keep the
// reference.
tvl::settings::PropDestList& CGlobalSettingsHost::PropDests()
{
    CBaseCache* cache = m_Global.ClientCache();
    return cache ? cache->m_lstPropDests : m_SpareDests;
}

} // namespace tvl::shell::hosts
