// The add/edit alert form's checks, the alert it makes and its read-back sentence.
#include "FrontEnd/Zari/alerts/model/AlertForm.h"

#include "FrontEnd/Zari/records/AlertTexts.h"
#include "platform/core/Numbers.h"

namespace tvl::alerts {

namespace {

const int kFieldIds[] = {6551, 6552, 2633};

std::string OperatorLabel(int op) {
    switch (op) {
    case 0: return ">=";
    case 1: return "<=";
    case 2: return AlertText(6553);
    case 3: return AlertText(6554);
    case 4: return AlertText(6555);
    default: return {};
    }
}

// One condition's checks; returns the error id and sets the focus control.
int CheckCondition(const FormCondition& c, bool scanner, bool spread, bool second, int& focus, double& value) {
    const int fieldCtl = second ? kCtlField2 : kCtlField1, opCtl = second ? kCtlOp2 : kCtlOp1,
              valueCtl = second ? kCtlValue2 : kCtlValue1, unitCtl = second ? kCtlUnit2 : kCtlUnit1;
    if (c.Field < 0) {
        focus = fieldCtl;
        return second ? 2676 : 2666;
    }
    if ((scanner || spread) && c.Field != 0) {
        focus = fieldCtl;
        return second ? 2677 : 2667;
    }
    if (c.Operator < 0) {
        focus = opCtl;
        return 2668;
    }
    if (Trim(c.ValueText).empty() && c.PickedEvent < 0) {
        focus = valueCtl;
        return 2669;
    }
    if (c.PickedEvent < 0) {
        value = tvl::Atof(Trim(c.ValueText));
        if ((c.Operator == 2 || c.Operator == 3) && c.Unit < 0) {
            focus = unitCtl;
            return 2670;
        }
        if (c.Operator == 4) {
            focus = opCtl;
            return 2671;
        }
    } else {
        value = -c.PickedEvent;
        if (c.Operator != 4) {
            focus = opCtl;
            return 2671;
        }
        if (c.Field != 0) {
            focus = fieldCtl;
            return 2672;
        }
    }
    if (scanner && (c.Operator == 0 || c.Operator == 1)) {
        focus = opCtl;
        return 2673;
    }
    if (spread && c.Operator == 4) {
        focus = opCtl;
        return 2674;
    }
    return 0;
}

std::string ConditionWords(const FormCondition& c) {
    std::string s = " " + (c.Field >= 0 && c.Field <= 2 ? AlertText(kFieldIds[c.Field]) : std::string());
    s += " " + OperatorLabel(c.Operator);
    s += " " + (c.PickedEvent >= 0 ? AlertText(2643 + c.PickedEvent) : c.ValueText);
    if ((c.Operator == 2 || c.Operator == 3) && c.PickedEvent < 0)
        s += " " + AlertText(2652);
    return s;
}

} // namespace

std::string Trim(const std::string& text) {
    const auto b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

std::string CleanSymbol(const std::string& text) {
    std::string s;
    for (char ch : text)
        if (ch != '[' && ch != ']')
            s += ch;
    return Trim(s);
}

FormCheck CheckForm(const AlertForm& form, bool anyDefaultNotify,
                    const std::function<bool(const std::string&)>& isSpread) {
    FormCheck r;
    r.Scanner = form.Symbol.find_first_of("[]") != std::string::npos;
    r.Spread = isSpread && isSpread(form.Symbol);
    r.CleanSymbol = CleanSymbol(form.Symbol);
    if (r.CleanSymbol.empty()) {
        r.ErrorId = 2664;
        r.FocusCtrl = kCtlSymbol;
        return r;
    }
    // "~" ends a field of the alert's record line: a symbol holding one would split the record
    if (r.CleanSymbol.find('~') != std::string::npos) {
        r.ErrorId = kTextTildeInSymbol;
        r.FocusCtrl = kCtlSymbol;
        return r;
    }
    r.CleanMessage = Trim(form.Message);
    if (r.CleanMessage.find_first_of("~|") != std::string::npos) {
        r.ErrorId = 2665;
        r.FocusCtrl = kCtlMessage;
        return r;
    }
    if ((r.ErrorId = CheckCondition(form.First, r.Scanner, r.Spread, false, r.FocusCtrl, r.Value1)) != 0)
        return r;
    if (form.Second) {
        if (form.JoinIndex < 0) {
            r.ErrorId = 2675;
            r.FocusCtrl = kCtlJoin;
            return r;
        }
        if ((r.ErrorId = CheckCondition(form.Other, r.Scanner, r.Spread, true, r.FocusCtrl, r.Value2)) != 0)
            return r;
    }
    if (form.WavFile.find('~') != std::string::npos) {
        r.ErrorId = kTextTildeInWavFile;
        r.FocusCtrl = kCtlSound;
        return r;
    }
    r.AskNoNotify = !form.Popup && !form.Beep && !form.Sound && anyDefaultNotify;
    return r;
}

CAlert MakeAlert(const AlertForm& form, const FormCheck& check, int alertId) {
    CAlert a;
    a.AlertId = alertId;
    a.Active = true;
    a.ScannerAlert = check.Scanner;
    a.SpreadAlert = check.Spread;
    a.Symbol = check.CleanSymbol;
    a.Message = check.CleanMessage;
    a.OpenLog = form.OpenLog;
    a.TriggerOnce = form.Once;
    a.PriceField1 = form.First.Field;
    a.Operator1 = form.First.Operator;
    a.Value1 = check.Value1;
    a.ChangeUnit1 = (a.Operator1 == 2 || a.Operator1 == 3) ? form.First.Unit : -1;
    a.WavFile = form.WavFile;
    a.NotifyFlags = (form.Popup ? CAlert::NotifyPopup : 0) | (form.Sound ? CAlert::NotifySound : 0) |
                    (form.Beep ? CAlert::NotifyBeep : 0);
    if (form.Second) {
        a.Join = form.JoinIndex;
        a.PriceField2 = form.Other.Field;
        a.Operator2 = form.Other.Operator;
        a.Value2 = check.Value2;
        a.ChangeUnit2 = (a.Operator2 == 2 || a.Operator2 == 3) ? form.Other.Unit : -1;
    }
    a.QuoteFieldMask = a.ComputeFieldMask();
    a.ConditionText = a.GetConditionText(false, AlertText);
    a.NotifyText = a.GetNotifyText(AlertText);
    return a;
}

AlertForm FormFromAlert(const CAlert& a) {
    AlertForm f;
    f.Symbol = a.ScannerAlert ? "[" + a.Symbol + "]" : a.Symbol;
    f.Message = a.Message;
    f.OpenLog = a.OpenLog;
    f.Once = a.TriggerOnce;
    auto cond = [&](int field, int op, double value, int unit) {
        FormCondition c;
        c.Field = field;
        c.Operator = op;
        if (op == 4)
            c.PickedEvent = static_cast<int>(-value);
        else
            c.ValueText = CAlert::FormatConditionValue(op, value, AlertText);
        c.Unit = unit < 0 ? 0 : unit;
        return c;
    };
    f.First = cond(a.PriceField1, a.Operator1, a.Value1, a.ChangeUnit1);
    if (a.Join >= 0) {
        f.Second = true;
        f.JoinIndex = a.Join;
        f.Other = cond(a.PriceField2, a.Operator2, a.Value2, a.ChangeUnit2);
    }
    f.WavFile = a.WavFile;
    f.Popup = a.NotifyFlags & CAlert::NotifyPopup;
    f.Sound = a.NotifyFlags & CAlert::NotifySound;
    f.Beep = a.NotifyFlags & CAlert::NotifyBeep;
    return f;
}

std::string PreviewText(const AlertForm& form) {
    std::string s = form.Symbol + ":  " + AlertText(2653);
    s += ConditionWords(form.First);
    if (form.Second && form.JoinIndex >= 0) {
        s += " " + AlertText(form.JoinIndex == 0 ? 6557 : 6558) + " " + AlertText(2654);
        s += ConditionWords(form.Other);
    }
    // Without any notification the sentence ends with the condition: ", by." read as cut off.
    if (!form.Popup && !form.Beep && !form.Sound)
        return s + ".";
    s += ", " + AlertText(2655);
    bool any = false;
    if (form.Popup) {
        s += " " + AlertText(2656);
        any = true;
    }
    for (auto [on, id] : {std::pair{form.Beep, 2658}, std::pair{form.Sound, 2659}}) {
        if (!on)
            continue;
        s += any ? AlertText(2657) : std::string(" ");
        s += AlertText(id);
        any = true;
    }
    return s + ".";
}

} // namespace tvl::alerts
