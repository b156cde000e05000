// Side texts by resource id, with the English words as the fallback of the language library.
#include "FrontEnd/Zari/level1/mini/core/MoeSides.h"

#include "gui/format/ResText.h"

namespace moe {
namespace {
// One row ties a side's text resource to its order side character and its buy or sell group, and
// the lookups below read this table. Two rows may share a character: 3754 and 3779 both give 'T'.
struct SideText {
    int Id;
    const char* English;
    char Code;
    bool Buy;
};
constexpr SideText kSides[] = {{3752, "B", 'B', true},   {3782, "BC", 'C', true},  {3783, "B-", 'M', true},
                               {3753, "S", 'S', false},  {3780, "S+", 'P', false}, {3754, "SS", 'T', false},
                               {3779, "SHRT", 'T', false}, {3781, "SX", 'E', false}};
// Exact, case-sensitive match against the texts of the current language, so a typed "b" does not
// match "B". Null for empty or unknown text.
const SideText* Find(const std::string& text)
{
    if (text.empty())
        return nullptr;
    for (const SideText& s : kSides)
        if (GuiResText(s.Id, s.English) == text)
            return &s;
    return nullptr;
}
} // namespace

std::string SideWord(int id)
{
    for (const SideText& s : kSides)
        if (s.Id == id)
            return GuiResText(s.Id, s.English);
    // An id outside the table gives an empty text.
    return {};
}

char ShortSideTextToChar(const std::string& text)
{
    const SideText* s = Find(text);
    return s ? s->Code : 0;
}

bool IsBuySideText(const std::string& text)
{
    const SideText* s = Find(text);
    return s && s->Buy;
}

bool IsSellSideText(const std::string& text)
{
    const SideText* s = Find(text);
    return s && !s->Buy;
}

// Codes 7, 8 and 64 close what is held: position 100 writes "S", -100 writes "B", and a flat
// position writes the short side 3754.
std::string HotkeySideText(int code, int position, const std::string& keep)
{
    switch (code) {
    case 0: return {};
    case 1: return SideWord(3752);
    case 2: return SideWord(3753);
    case 3: return SideWord(3754);
    case 4: return SideWord(3783);
    case 5: return SideWord(3780);
    case 6: return SideWord(3781);
    case 57: return SideWord(3782);
    case 7: case 8: case 64: return SideWord(position > 0 ? 3753 : position < 0 ? 3752 : 3754);
    default: return keep;
    }
}

// Must stay in step with HotkeySideText, so that the side sent matches the side shown.
char HotkeySideChar(int code, int position, const std::string& sideField)
{
    switch (code) {
    case 1: return 'B';
    case 2: return 'S';
    case 3: return 'T';
    case 4: return 'M';
    case 5: return 'P';
    case 6: return 'E';
    case 57: return 'C';
    case 7: case 8: case 64: return position > 0 ? 'S' : position < 0 ? 'B' : 'T';
    case 65: return ShortSideTextToChar(sideField);
    default: return 0;
    }
}
} // namespace moe
