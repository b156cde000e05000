// The rules of the create and edit order dialogs without a widget: the edit template of a strategy
// and destination, the controls the edit dialog binds to row cells, both dialogs' checks and the
// whole-number step of an up-down control.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeRow.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace tvl::aoe {

// The edit dialog's template for a strategy and a real destination (exact comparison); 0 for none.
int EditTemplateOf(const std::string& strategy, const std::string& destKey);

// The edit dialog's controls and the staged column each edits; Kind 'E' edit, 'C' list, 'T' time.
struct AoeEditControl {
    unsigned Id = 0;
    unsigned Label = 0;     // the label's text id; 0 for none
    int Column = -1;
    char Kind = 'E';
    int Decimals = -1;      // 4 for the decimal edits
};
const std::array<AoeEditControl, 23>& EditControls();

// A failed check: its message text id and the control that takes the focus; Message 0 passes.
struct CAoeDialogFailure {
    unsigned Message = 0;
    unsigned Control = 0;
};

struct CAoeCreateValues {
    std::string Symbol, SideText, TemplatePath;
    int TotalQty = 0, OrderCount = 1, SplitType = 0;
};
CAoeDialogFailure CheckCreateOrder(const CAoeCreateValues& v);

// The edit dialog's texts by control id, and which controls are enabled (a disabled control's
// check is skipped; hidden controls are checked like shown ones).
struct CAoeEditValues {
    std::map<unsigned, std::string> Text;
    std::map<unsigned, bool> Enabled;
    std::string T(unsigned id) const;
    bool On(unsigned id) const;
};
CAoeDialogFailure CheckEditOrder(const CAoeEditValues& v);

// The import dialog's checks (the general page's, but slices only refused below 0); none run in
// template mode. Values as typed: display, slices, duration, target volume, ratio, min, max.
struct CAoeImportValues {
    std::string Display, Slices, Duration, TargetPctVol, Ratio, MinVol, MaxVol;
    bool TemplateMode = false;
};
CAoeDialogFailure CheckImportDialog(const CAoeImportValues& v);

// One up-down step of a whole-number edit: the text's leading number (blanks trimmed, 0 when none)
// one down for a step of 0 or less, else one up, held to 0 .. max.
int StepIntEdit(const std::string& text, int step, int max);
// One up-down step of a quantity edit: its leading number one increment (100 when inc is 0 or
// less) down for a step of 0 or less, else up, held to 0 .. 2147483647.
int StepQty(const std::string& text, int step, int inc);

// The create dialog's side list background for a side text (0xRRGGBB); -1 for the skin's own.
long long CreateSideBackground(const std::string& side, const CAoeRowContext& ctx);

} // namespace tvl::aoe
