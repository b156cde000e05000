// The frame's side of a send: the application's services, with the window's own checks and ways
// out of a send (close, clear, defaults). Private to the frame's sources.
#pragma once
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "msg/orders/OrderMsg.h"

// The application's services, with the window's own ways out of a send.
class CLevelOneFrame::Host : public IL1SendHost {
public:
    Host(CLevelOneFrame& f, IL1SendHost& app) : m_f(f), m_app(app) {}
    void Warn(const std::string& t, int c) override { m_app.Warn(t, c); }
    bool ConfirmOrder(COrderMsg& o) override { return m_app.ConfirmOrder(o); }
    bool OrderConfirmOn() const override { return m_app.OrderConfirmOn(); }
    bool AccountKnown(const std::string& a) const override { return m_app.AccountKnown(a); }
    std::string CommissionName(const std::string& a) const override { return m_app.CommissionName(a); }
    std::vector<std::string> DestList(const std::string& t) const override { return m_app.DestList(t); }
    unsigned Features2() const override { return m_app.Features2(); }
    unsigned Features5() const override { return m_app.Features5(); }
    char DefaultTif(const std::string& d) const override { return m_app.DefaultTif(d); }
    bool IsListedSymbol(const std::string& r) const override { return m_app.IsListedSymbol(r); }
    char SideTextToChar(const std::string& s) const override { return m_app.SideTextToChar(s); }
    void SplitSymbol(const std::string& s, std::string& r, std::string& c) const override { m_app.SplitSymbol(s, r, c); }
    void ApplyPriceType(COrderMsg& o, const std::string& p, const CQuoteInfo* q) override { m_app.ApplyPriceType(o, p, q); }
    void ApplyStopPriceType(COrderMsg& o, const std::string& p, const std::string& type, double second,
                            const CQuoteInfo* q) override
    {
        m_app.ApplyStopPriceType(o, p, type, second, q);
    }
    // The close command posts the close, so the send finishes before the window goes.
    void CloseWindow() override { m_f.OnFrameCommand(ID_CLOSE_WINDOW); }
    void ClearSymbol() override { m_f.ChangeSymbol(""); }
    void ApplySymbolDefaults() override { m_f.ApplySymbolDefaults(); }
    unsigned Features() const override { return m_app.Features(); }
    bool HkRepeatBoxOn() const override { return m_app.HkRepeatBoxOn(); }
    bool AskRepeat(int count) override { return m_app.AskRepeat(count); }
    std::string DefaultCurrency(const std::string& d, const CQuoteInfo* q) const override
    {
        return m_app.DefaultCurrency(d, q);
    }
    // A hotkey order passes the window's checks first, then the application's.
    bool CheckOrder(COrderMsg& o) override { return m_f.CheckOrder(o) && m_app.CheckOrder(o); }
    bool PriceBaseValue(const std::string& b, double off, const CQuoteInfo* q, double& v) const override
    {
        return m_app.PriceBaseValue(b, off, q, v);
    }

private:
    CLevelOneFrame& m_f;
    IL1SendHost& m_app;
};

