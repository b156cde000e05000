// Orders from the plain form: one press of Send becomes one order per opener count and per entry
// of a destination list, each through the order gate; the after-send action follows a send.
#pragma once
#include <string>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

class COrderMsg;
class CQuoteInfo;
class IL1ExtForm;

// The open order the window was opened to change (a desk order), when there is one.
struct CL1EditedOrder {
    std::string Sym;
    char Side = 0;
    int RecordId = 0;
};

struct CL1ReplaceOrder {
    int Display = -1;
};

class CL1OrderSender {
public:
    CL1OrderSender(IL1OrderForm& form, IL1SendHost& host, IOrderGate& gate, const CL1OrderOptions& options)
        : m_form(form), m_host(host), m_gate(gate), m_opt(options) {}

    const CQuoteInfo* Quote = nullptr;
    const CL1Opener* Opener = nullptr;
    const CL1EditedOrder* EditedOrder = nullptr;
    const CL1ReplaceOrder* ReplaceOrder = nullptr;
    // The extended form, when it is the one shown: its checks, fields and after-send clear.
    IL1ExtForm* Extended = nullptr;
    // [OES-Misc] AutoTstp, TrailAmt, TrailInc, or the attribute dialog's values for the next send.
    bool AutoTstp = false;
    double TrailAmt = 0.0, TrailInc = 0.0;

    // The usable destinations of a list text: empty when the text names no list or lists are off
    // (Features2 bit 0x1); at most 4 with Features5 bit 0x10, else 999; empty entries skipped.
    std::vector<std::string> ExpandDestList(const std::string& text) const;

    // The form's Send: a list send or one SendOrder. Answers how many orders the gate sent.
    int OnSend();
    // One order (times the opener count) from the form. Answers how many the gate sent; the
    // after-send action runs when one went out (or the count was below 1) and no list is sending.
    int SendOrder();
    void AfterSend();

    bool MultiDestSending() const { return m_multiDest; }

private:
    enum class Step { Sent, NotSent, StopAll };
    Step SendOne(const std::string& root, const std::string& side, int qty);
    int SendExtended();
    int FinishPress(int count, int sent);
    // Confirmation, replace and desk-order fields, then the gate.
    Step Finish(COrderMsg& o);
    // The automatic trailing stop of the switch and amounts above.
    void ApplyAutoTrail(COrderMsg& o) const;

    IL1OrderForm& m_form;
    IL1SendHost& m_host;
    IOrderGate& m_gate;
    const CL1OrderOptions& m_opt;
    bool m_multiDest = false;
    int m_batchSent = 0;
};
