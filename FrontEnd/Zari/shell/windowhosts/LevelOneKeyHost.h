// The Level 1 window's keys as the running program answers them: the cache's cancels, questions,
// window activation and links of the frame list, the application-wide actions, the replace window
// of a refused hotkey order, and the order attribute dialog with its one-send attributes.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/dialogs/OrderAttribModel.h"
#include "FrontEnd/Zari/level1/core/L1KeyHost.h"
#include "FrontEnd/Zari/level1/core/L1KeyRules.h"
#include "FrontEnd/Zari/ordersend/EntryDefaults.h"

class CGlobalSettings;

namespace tvl::windowhosts {

// A refused order in a new Level 1 window to correct: its side, account, price, destination and
// quantity as the opener's values, with the hotkey's repeat count.
void OpenLevelOneForOrder(CGlobal& global, const COrderMsg& order, int count);

class CLevelOneKeyHost final : public IL1KeyHost {
public:
    explicit CLevelOneKeyHost(CGlobal& global) : m_Global(global) {}
    // The window the keys belong to: owner of the boxes, sender of the links.
    void SetFrame(CBaseFrame* frame) { m_pFrame = frame; }

    bool AskYesNo(const std::string& text, int captionId) override;
    void Warn(const std::string& text, const std::string& caption) override;
    void CancelOrders(const std::string& sym, int filter, char instrument) override;
    void CancelMostAggressive(const std::string& sym, char instrument, int mode) override;
    void CancelLeastAggressive(const std::string& sym, char instrument) override;
    void ConfirmAndCancelOrder(const std::string& sym, char instrument, bool newestFirst) override;
    bool IsAlgoEnabled() const override { return m_Global.IsAlgoHotkeysEnabled(); }
    void DoGlobalAction(const CHotKeyRow& row) override;
    void ActivateNextWindow(bool previous) override;
    void ActivateNextInLinkGroup(int group) override;
    void ActivateWindow(void* window) override;
    void OpenNews(const std::string& sym) override;
    void OpenImbalances(const std::string& sym) override;
    void OpenAlerts() override;
    void BroadcastLinkedSymbol(const std::string& sym, int group) override;
    void FireLinkedSymbolEvent(int group, const std::string& first, const std::string& third) override;
    // The entry after (step 1) or before (-1) the text in the quick order-entry destination cycle
    // ([OES-QuickOE] DestMap), wrapping; the first (or last) when the text is not in it.
    std::string StepDestination(const std::string& current, int step) const override;
    void OpenLevelOneWithOrder(const COrderMsg& order, int count) override;
    bool RunOrderAttributes(const CL1AttribRequest& request) override;
    void ResetOrderAttributes() override { m_bAttribs = false; m_Attribs = {}; }

    // While the dialog's values are pending, the next order the window sends takes them: the
    // gate from its one-send extras, the window its own trailing stop.
    bool AttributesPending() const { return m_bAttribs; }
    tvl::ordersend::EntryExtras PendingExtras() const;
    void ApplyWindowAttributes(COrderMsg& order) const;
    // Tests (and the window) hand in the dialog's values without the modal run.
    void SetPendingAttributes(const tvl::dialogs::OrderAttribFields& fields);

private:
    CGlobal& m_Global;
    CBaseFrame* m_pFrame = nullptr;
    bool m_bAttribs = false;
    tvl::dialogs::OrderAttribFields m_Attribs;
    int m_nDlgX = -1, m_nDlgY = -1;
};

// [OES-Misc], [OES-QuickOE], [OES-LevelTwo] and [OES-HotKeys] as the window's key switches.
CL1KeyOptions LevelOneKeyOptions(const CGlobalSettings& g);

} // namespace tvl::windowhosts
