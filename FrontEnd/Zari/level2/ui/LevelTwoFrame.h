// CLevelTwoFrame: the Level 2 (market depth) window, kind 102. It subscribes its symbol's quotes
// and books through the shell's feed, turns pushed book items and participant quotes into the book
// model, marks what changed and redraws on the shell's 125 ms fast tick.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "FrontEnd/Zari/level2/model/L2BookModel.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFeed.h"
#include "FrontEnd/Zari/shell/frames/BaseFrame.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "FrontEnd/Zari/level2/model/L2CellRules.h"

namespace tvl::level2 {

class CLevelTwoView;
class CLevelOneDlgBar;
class CBboDlgBar;
class CL2StatusDlgBar;

class CLevelTwoFrame : public CBaseFrame {
    Q_OBJECT
public:
    // The book-request table of the ECN books: object and origin.
    struct EcnBook {
        const char* object;
        const char* origin;
        bool CLevelTwoSettings::*flag;
    };
    static const EcnBook kEcnBooks[7];

    CLevelTwoFrame(const CLevelTwoEnv& env, const std::string& symbol, int instance, QWidget* parent = nullptr);
    ~CLevelTwoFrame() override;

    CLevelTwoView* View() const { return view_; }
    CLevelOneDlgBar* LevelOneBar() const { return levelOne_; }
    CBboDlgBar* BboBar() const { return bbo_; }
    CL2StatusDlgBar* StatusBar() const { return status_; }
    const std::string& Symbol() const { return symbol_; }
    const std::string& AltSymbol() const { return altSymbol_; }
    bool BookChanged() const { return bookChanged_; }

    // Subscribes (on) or drops the symbol's quotes and, with books, its depth.
    void Subscribe(const std::string& symbol, bool on, bool books);
    // Drops the old symbol, resets the bars and subscribes the new one.
    void ChangeSymbol(const std::string& symbol, bool force);
    void RefreshBook();
    void SetPosition(long long quantity);

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnFastTick() override;
    void OnTimer5s() override;
    void SaveSettings(int instance) override;
    void SaveAndClose(int instance) override;
    void Resubscribe() override;
    // A settings change of the store: the masked order-entry defaults are copied again, the
    // derived values, colours and rows rebuilt, and the symbol subscribed again.
    void OnSettingsChanged(int mask, int) override;

private:
    void OnBookItem(const CBookUpdateMsg& item);
    void OnQuote(const CQuoteMsg& quote);
    // An own order's update: shown as an own line while it has leaves, and kept for its cells.
    void OnOrderUpdate(const COrderUpdateMsg& order);
    void RefreshLevelOne();
    bool Permitted(int source) const;
    void UpdateCaptionText();

    CLevelTwoEnv env_;
    CLevelTwoView* view_ = nullptr;
    CLevelOneDlgBar* levelOne_ = nullptr;
    CBboDlgBar* bbo_ = nullptr;
    CL2StatusDlgBar* status_ = nullptr;
    std::string symbol_, altSymbol_, openSymbol_;
    CL2BookMsg bookMsg_;   // reused for every book item
    CL2QuoteMsg quoteMsg_; // reused for every participant quote
    CQuoteMsg levelOneQuote_;
    std::unordered_map<int, L2OrderFacts> orders_;  // the window's open orders by record id
    bool hasLevelOne_ = false;
    bool bookChanged_ = false, levelOneChanged_ = false, quoteReplySeen_ = false, symbolChangePending_ = false;
    int lastBidSize_ = 0, lastAskSize_ = 0;
    long long position_ = 0;
};

} // namespace tvl::level2
