// The book of brokers' shell: the 177 request to the quote server that serves the symbol, the
// "@t" print subscriptions under "-MDCHARTS-", broker names, number texts and the broker code table.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/BobHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShelledFrame.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/marketinfo/bob/BobFrame.h"
#include "FrontEnd/Zari/marketinfo/bob/BobShell.h"
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "gui/format/NumberFormat.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <QDialog>
#include <QFileDialog>

#include <algorithm>
#include <cstdlib>

namespace tvl::windowhosts {

namespace {

// Adapts the global object to the interface through which the book of brokers frame asks for data,
// texts, dialogs and settings. Most calls pass straight to the global object or one of its parts,
// with the calling window handed along where the receiver needs to know who asked. The shell keeps
// no copy of the settings, entitlements or cache: it looks them up at each call, so the answers
// follow the current state and have a fallback where settings or cache are absent. Print
// subscriptions take two steps, the registration table first and the server request second.
// RegisterBobHost ties frame and shell together under the frame's window kind.
class CShellBobShell final : public tvl::marketinfo::IBobShell {
public:
    explicit CShellBobShell(CGlobal& global) : m_Global(global) {}
    bool AutoComplete() const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->SymAutoComplete;
    }
    void SendBookRequest(CBaseFrame& window, CQuoteRqstMsg& rqst, const std::string& key) override
    {
        // Routed by its object to the quote server that carries the market's book.
        m_Global.SendToQuoteServer(rqst, key, static_cast<int>(window.GetIdentity()), true);
    }
    void SubscribePrints(CBaseFrame& window, const std::vector<std::string>& roots, bool on) override
    {
        // One request carries the keys of the whole list, and its Registering flag tells the two
        // directions apart. The roots "ABC", "" and "XYZ" give a single message with "ABC@t" and
        // "XYZ@t".
        CQuoteRqstMsg rqst;
        rqst.Object = "-MDCHARTS-";
        rqst.Level = 1;
        rqst.Registering = on;
        rqst.SnapQuote = on;
        rqst.TimeSalesType = 'T';
        rqst.RecordCnt = 1;
        rqst.FundamentalData = 1;
        for (const std::string& root : roots) {
            if (root.empty())
                continue;
            // The table entry and the request must use the identical key text, since the window is
            // registered under this string. The table is updated for each root before the request
            // goes out, so when subscribing the window is already registered by the time prints
            // can arrive.
            const std::string key = root + "@t";
            if (on)
                m_Global.RegTable().Register(key, MsgTypes::QuoteMsg, &window);
            else
                m_Global.RegTable().Unregister(key, MsgTypes::QuoteMsg, &window);
            rqst.SymList.push_back(key);
        }
        // A list that is empty, or holds nothing but empty roots, sends no message at all.
        if (!rqst.SymList.empty())
            m_Global.Requests().RequestQuote(rqst, &window);
    }
    std::string BrokerName(const std::string& symbol, const std::string& code) const override
    {
        return m_Global.GetBrokerName(symbol, code);
    }
    void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const override
    {
        m_Global.SplitSymbol(symbol, root, cls);
        // A two-letter market suffix such as ".BR" stays on the root.
        if (root.empty())
            root = symbol;
    }
    bool Entitled(int id) const override
    {
        // The call fills two flags and just the first one decides here; the display flag is
        // dropped. Both start as false.
        bool allowed = false, display = false;
        m_Global.m_StationCfg.IsPermitted(id, allowed, display);
        return allowed;
    }
    std::string FormatMoney(double value) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // Without settings the amount is shown with decimals.
        return FormatCurrency(value, false, g == nullptr || g->Decimals);
    }
    std::string FormatQty(long long qty) const override
    {
        // The formatter takes an int, so larger quantities are held at the limit instead of
        // wrapping to another sign: 3,000,000,000 is shown as 2,147,483,647. The lower limit is
        // the exact negative of the upper one.
        return ::FormatQty(static_cast<int>(std::clamp<long long>(qty, -0x7FFFFFFF, 0x7FFFFFFF)), true, false);
    }
    std::string FormatVolume(long long volume) const override
    {
        // Volume is unsigned 32-bit here: -5 becomes 0, and anything above 4,294,967,295 stays at
        // that figure.
        return m_Global.FormatVolume(static_cast<std::uint32_t>(std::clamp<long long>(volume, 0, 0xFFFFFFFFll)));
    }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    void RunBrokerCodeList(QWidget& owner) override
    {
        // With no client cache the command does nothing and no dialog appears.
        if (CBaseCache* cache = m_Global.ClientCache())
            tvl::dialogs::RunBrokerCodeListDlg(&m_Global.Frames(), &owner, *cache);
    }
    std::string ChooseExportFile(QWidget& owner) override
    {
        QFileDialog dialog(&owner);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(QStringLiteral("Text files (*.txt);;All files (*)"));
        // A name typed without an extension gets this one, so "brokers" is returned as
        // "brokers.txt".
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.selectFile(QStringLiteral("BookOfBrokers.txt"));
        // An empty string is the sign for a cancelled dialog, so callers must test for it before
        // opening a file.
        if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().front().toStdString();
    }
    void BroadcastLinkedSymbol(CBaseFrame& window, const std::string& symbol, int group) override
    {
        m_Global.Frames().BroadcastLinkedSymbol(symbol, "", group, nullptr, &window, 0, 0.0, 0);
    }
    void NotifyLinkGroup(CBaseFrame& window, const std::string& symbol) override
    {
        m_Global.Frames().NotifyLinkGroup(nullptr, &window, symbol);
    }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string TemplateFile() const override { return tvl::settings::kDefIni; }
    bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const override
    {
        // The settings are handed out as const, but the profile calls need a non-const object,
        // hence the cast here and in WriteFont. A false result covers both absent settings and a
        // failed read.
        CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings());
        const std::string file = tvl::marketinfo::SectionFile(section, SettingsFile(), TemplateFile());
        return g && g->GetProfileFont(section.c_str(), file.c_str(), font, 96, prefix);
    }
    void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) override
    {
        // The section, file choice, prefix and the figure 96 match those in ReadFont. Change them
        // in both places together, or a stored font will not read back as it was written.
        if (CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings()))
            g->WriteProfileFont(section.c_str(), tvl::marketinfo::SectionFile(section, SettingsFile(), TemplateFile()).c_str(),
                                font, 96, prefix);
    }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }
    bool OtherWindowOpen() const override { return m_bOther; }
    // Starts as false, and no method of this class changes it; OtherWindowOpen just reports it.
    bool m_bOther = false;

private:
    // Held by reference, so the global object must outlive each shell built on it.
    CGlobal& m_Global;
};

} // namespace

void RegisterBobHost()
{
    // The frame and shell types are bound at compile time; the table receives just a function
    // pointer. This has to run before a window of this kind can be created through the factory
    // table.
    tvl::windows::RegisterWindowFactory(tvl::marketinfo::CBOBFrame::kWindowKind,
                                        &CreateShelledFrame<tvl::marketinfo::CBOBFrame, CShellBobShell>);
}

} // namespace tvl::windowhosts
