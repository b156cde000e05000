// The dialogs' destination choices and the instrument texts.
#include "FrontEnd/Zari/oesettings/core/DestChoices.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/core/HkText.h"

#include <algorithm>

namespace {
// Filters destination records into a list of names and translates instrument codes to display
// texts and back through one table. A new instrument needs only a row in that table, since both
// directions search it.
struct Instrument {
    char code;
    int textId;
};
constexpr Instrument kInstruments[] = {{'E', 3080}, {'F', 3081}, {'O', 3082}, {'X', 3083},
                                       {'A', 3084}, {'B', 6091}, {'S', 3719}};
} // namespace

std::vector<std::string> DestChoices(const DestRecords& dests, char instrument)
{
    std::vector<std::string> out;
    for (const auto& d : dests) {
        // Null entries are skipped before their fields are read.
        if (!d || d->Dest == "*" || d->Type == 'A' || (instrument != 0 && d->Instrument != instrument))
            continue;
        // The same name can occur under several instruments, so with instrument 0 it would
        // otherwise repeat.
        if (std::find(out.begin(), out.end(), d->Dest) == out.end())
            out.push_back(d->Dest);
    }
    return out;
}

int InstrumentTextId(char code)
{
    for (const Instrument& i : kInstruments)
        if (i.code == code)
            return i.textId;
    return 2886;
}

std::string InstrumentText(char code)
{
    return HkText(InstrumentTextId(code));
}

// Matches against the current language's texts, so a text kept from another language may give 0.
char InstrumentCode(const std::string& text)
{
    if (text.empty())
        return 0;
    for (const Instrument& i : kInstruments)
        if (HkText(i.textId) == text)
            return i.code;
    return 0;
}
