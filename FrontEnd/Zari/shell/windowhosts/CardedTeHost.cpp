// The carded trade entry window's services over the global object.
#include "FrontEnd/Zari/shell/windowhosts/CardedTeHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeView.h"
#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/QuickKeyRules.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/account/AcctItem.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QPointer>

#include <cstdlib>
#include <ctime>

namespace tvl::windowhosts {

namespace {

// Builds a carded trade entry window and the set of callbacks through which it reaches quotes,
// accounts, the order connection, message boxes and settings. The callbacks are made before the
// window exists, so they share a small cell that is filled in once the frame has been constructed.
// Until then, and again after the window is destroyed, quote calls find the cell empty and do
// nothing. Cards go out through SendToServer, and the replies return through OnReply, which counts
// them and then lets the base frame act on them.
constexpr int kWarningIcon = 32515;

// Gives local time as 14 digits, year first, so 09:05:00 in the morning ends in "090500". With the
// terminating zero that takes 15 of the 16 characters.
std::string LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// The window is known only once it exists; the services reach it through this shared cell.
struct CFrameCell {
    // A guarded pointer that turns null when the frame is destroyed. It does not own the frame, so
    // callbacks holding the cell never keep the window alive.
    QPointer<CBaseFrame> Frame;
};

// The store's confirmation, key switches and steps as they stand now.
void TakeGlobals(CGlobal& global, CCteFrameServices& s)
{
    const CGlobalSettings* g = global.GlobalSettings();
    if (g == nullptr)
        return;
    s.TradeMaintCfrm = g->TradeMaintCfrm;
    s.EnterXmit = g->EnterXmit;
    s.EnterXmitSymbol = g->EnterXmitSymbol;
    s.TransmitKey = g->TransmitKey;
    s.NumPadQty = g->NumPadQty;
    s.QuickOeQty = g->QuickOeQty;
    s.ExactQty = g->ExactQty;
    s.ShiftThousands = g->ShiftThousands;
    s.QtyInc = g->QtyInc;
    s.NumpadPresetQty = [units = g->QtyUnits](int n, bool shifted) {
        // Text that does not begin with a number counts as 0.
        return std::atoi(tvl::frames::PresetQuantityText(n, units, shifted).c_str());
    };
    s.PriceInc = g->PriceInc;
    s.PriceIncLR = g->PriceIncLR;
    s.PriceIncShift = g->PriceIncShift;
    s.PriceIncLRShift = g->PriceIncLRShift;
}

CCteFrameServices MakeServices(CGlobal& global, const std::shared_ptr<CFrameCell>& cell)
{
    CCteFrameServices s;
    // The card's price comes from the quote reply; the symbol stays subscribed until it changes.
    s.RequestQuote = [&global, cell](const std::string& symbol, bool subscribe) {
        // A request made while the frame is still under construction ends here, which is why
        // CreateLiveCardedTe subscribes the first symbol itself.
        if (!cell->Frame)
            return;
        // False means a one-time quote, not the end of a subscription; ending one is the job of
        // Unsubscribe below.
        if (subscribe)
            SubscribeQuote(global, *cell->Frame, symbol, true);
        else
            SnapshotQuote(global, *cell->Frame, symbol);
    };
    s.Unsubscribe = [&global, cell](const std::string& symbol) {
        if (cell->Frame)
            SubscribeQuote(global, *cell->Frame, symbol, false);
    };
    // The order connection stamps its source; the origin is this trader on this host.
    s.SendToServer = [&global](CTradeMaintRqstMsg& request) {
        CDataSocket* order = global.GetOrderSocket();
        // False tells the caller that nothing was sent; the request has not been altered at this
        // point.
        if (!order)
            return false;
        // SetSourceInfo stamps the source fields, so the window's own number is kept aside and put
        // back afterwards. A request that comes in with 42 leaves with 42, and its reply can find
        // the window.
        const std::int32_t window = request.SourceThreadId;
        order->SetSourceInfo(request);
        request.OriginPid = global.m_strTraderId;
        // The origin fields copy the source fields, so these lines must stay after SetSourceInfo.
        request.OriginHostName = request.SourceHostName;
        request.OriginIp = request.SourceIp;
        request.SourceThreadId = window;
        return global.SendToServer(request);
    };
    s.Accounts = [&global] {
        // Null items and empty account names are skipped, and without a cache the list is empty.
        std::vector<std::string> out;
        if (CBaseCache* cache = global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    out.push_back(item->Acct);
        return out;
    };
    s.DestinationIdForName = [&global](const std::string& name, char instrument) {
        const CPropDestItemEx* d = global.FindDestination(name, instrument);
        // A name that is not found is passed on unchanged as the destination.
        return d ? d->Dest : name;
    };
    s.ClassifyInstrument = [&global](const std::string& symbol) { return global.GuessInstrument(symbol, 'E'); };
    s.Now = &LocalNow;
    s.Warn = [&global, cell](const std::string& text, int captionId) {
        // A caption number of zero or below selects the application title; Ask follows the same
        // rule.
        const std::string caption = captionId > 0 ? LoadResString(static_cast<unsigned>(captionId)) : global.m_strAppTitle;
        XMessageBox(cell->Frame.data(), text, caption, MB_OK | MB_ICONEXCLAMATION);
    };
    s.Ask = [&global, cell](const std::string& text, int captionId) {
        const std::string caption = captionId > 0 ? LoadResString(static_cast<unsigned>(captionId)) : global.m_strAppTitle;
        // Just the Yes button gives true.
        return XMessageBox(cell->Frame.data(), text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    // Each rejected card opens its own popup, which takes no focus from the entry.
    s.ShowTradeReject = [cell] {
        auto* popup = new tvl::dialogs::CExeReportDlg(cell->Frame.data(), LoadResString(4905), "", LoadResString(4880),
                                                      kWarningIcon, 0, tvl::dialogs::kNoColour, true);
        // Must be set before show(), because Qt reads it when the window is shown.
        popup->setAttribute(Qt::WA_ShowWithoutActivating, true);
        popup->show();
    };
    s.FormatPrice = [&global](double price, int priceCode) {
        const CGlobalSettings* g = global.GlobalSettings();
        // Two decimals are the fallback precision when there are no settings.
        return global.CGlobalTexts::FormatNumber(price, QuotePriceDecimals(priceCode, g ? g->Precision : 2));
    };
    s.IsPermitted = [&global](int bit) {
        // This number is granted without asking the station configuration.
        if (bit == 127)
            return true;
        bool allowed = false, display = false;
        global.m_StationCfg.IsPermitted(bit, allowed, display);
        return allowed;
    };
    TakeGlobals(global, s);
    // A settings change brings the store's values of the moment into the open window.
    s.ReadGlobals = [&global](CCteFrameServices& into) { TakeGlobals(global, into); };
    s.ActivateNextWindow = [&global](void* from, bool previous) {
        // A void pointer has to be cast back to the type it was made from before moving to a base
        // class, since the base part may lie at another address. Callers must therefore pass a
        // CCardedTeFrame pointer.
        auto* frame = static_cast<CBaseFrame*>(static_cast<CCardedTeFrame*>(from));
        if (previous)
            global.Frames().ActivatePrevWindow(nullptr, frame);
        else
            global.Frames().ActivateNextWindow(nullptr, frame, 0, false);
    };
    s.SettingsFile = global.Windows().Layouts().m_strSettingsFile;
    // Counted before the new frame is created, so zero means this one is the first. The answer is
    // fixed here and does not follow windows opened or closed later.
    s.NoOtherWindow = global.CountOpenWindows(CCardedTeFrame::kWindowKind) == 0;
    s.Trader = global.m_strTraderId;
    return s;
}

} // namespace

// The reply record must not be null: OnReply and Replies() use it without a test.
CLiveCardedTeFrame::CLiveCardedTeFrame(const CCteFrameServices& services, std::shared_ptr<CCardReplies> replies,
                                       QWidget* parent)
    : CCardedTeFrame(services, parent), m_pReplies(std::move(replies))
{
}

// Counts first, then passes each message on, of whatever type, so the base frame acts with the
// totals already updated. An accepted reply for record 17 followed by a reject leaves one of each,
// with LastRecordId still 17.
void CLiveCardedTeFrame::OnReply(CBaseMsg* msg)
{
    if (auto* reply = dynamic_cast<CTradeMaintRplyMsg*>(msg)) {
        if (reply->IsReject()) {
            ++m_pReplies->Rejected;
        } else {
            ++m_pReplies->Accepted;
            m_pReplies->LastRecordId = reply->RecordId;
        }
    }
    CCardedTeFrame::OnReply(msg);
}

CBaseFrame* CreateLiveCardedTe(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto cell = std::make_shared<CFrameCell>();
    CCteFrameServices services = MakeServices(global, cell);
    services.WindowNumber = args.SectionNumber;
    auto* frame = new CLiveCardedTeFrame(services, std::make_shared<CCardReplies>(), nullptr);
    // From here on the callbacks reach the window.
    cell->Frame = frame;
    // The default symbol was set while the window was being built: its quote is asked for now.
    if (const std::string symbol = frame->View()->CurrentSymbol(); !symbol.empty())
        SubscribeQuote(global, *frame, symbol, true);
    // Closing the window deletes it, which also empties the cell.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
