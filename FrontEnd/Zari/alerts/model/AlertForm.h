// The add/edit alert form without its widgets: the values as the controls hold them, the checks of
// OK in their order (the warning and the control to focus), the alert they make and the sentence
// that reads the alert back.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/records/Alert.h"

namespace tvl::alerts {

// One condition as its four boxes hold it; -1 is "nothing chosen".
struct FormCondition {
    int Field = 0;         // 0 last, 1 bid, 2 ask
    int Operator = -1;     // 0 >=, 1 <=, 2 change up, 3 change down, 4 event
    std::string ValueText; // what the value box shows
    int PickedEvent = -1;  // the event list index when picked from the list, else -1
    int Unit = 0;
};

struct AlertForm {
    std::string Symbol;
    std::string Message;
    FormCondition First;
    bool Second = false;
    int JoinIndex = 0;  // 0 AND, 1 OR, -1 none
    FormCondition Other;
    bool Popup = false, Beep = false, Sound = false;
    std::string WavFile;
    bool OpenLog = true, Once = true;
};

// The result of OK's checks: a warning id and the control to focus, or a question to ask.
struct FormCheck {
    int ErrorId = 0;      // 0: passed
    int FocusCtrl = 0;
    bool AskNoNotify = false;  // passed, but no notification although defaults exist: ask 2660
    bool Scanner = false, Spread = false;
    std::string CleanSymbol, CleanMessage;
    double Value1 = 0, Value2 = 0;
};

// Control ids of the dialog.
enum : int {
    kCtlSymbol = 1635, kCtlMessage = 1023, kCtlField1 = 1079, kCtlOp1 = 1015, kCtlValue1 = 1016, kCtlUnit1 = 1017,
    kCtlSecond = 1026, kCtlJoin = 1022, kCtlField2 = 1083, kCtlOp2 = 1019, kCtlValue2 = 1020, kCtlUnit2 = 1021,
    kCtlPopup = 1063, kCtlBeep = 1070, kCtlSound = 1062, kCtlWavName = 1069, kCtlChooseWav = 1068,
    kCtlOpenLog = 1032, kCtlOnce = 2165, kCtlSaveDefaults = 1028, kCtlPreview = 1027,
};

// The alerts' own warnings for a symbol or a sound file whose name holds "~", for alerts an export
// had to leave out and for an import that brought none.
enum : int {
    kTextTildeInSymbol = 61744, kTextTildeInWavFile = 61745, kTextExportLeftOut = 61746, kTextNothingImported = 61747,
};

// Runs OK's checks in order; isSpread tells a spread name as typed.
FormCheck CheckForm(const AlertForm& form, bool anyDefaultNotify, const std::function<bool(const std::string&)>& isSpread);
// The alert the passed form makes (Active set; the legs left to the caller for a spread).
CAlert MakeAlert(const AlertForm& form, const FormCheck& check, int alertId);
// The form filled from an alert, for editing.
AlertForm FormFromAlert(const CAlert& alert);
// The read-back sentence.
std::string PreviewText(const AlertForm& form);
// "[" and "]" removed and blanks trimmed.
std::string CleanSymbol(const std::string& text);
std::string Trim(const std::string& text);

} // namespace tvl::alerts
