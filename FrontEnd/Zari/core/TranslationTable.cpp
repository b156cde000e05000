// Setting values stored in English and shown in the display language: the forty translated pairs,
// and the profile reader and writer through which every window passes its text values.
#include "FrontEnd/Zari/core/TextServices.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Profile.h"

namespace {

// Translates setting values between their stored English form and the display language through two
// maps. BuildTextTranslations fills the maps from the table and the language library; the look-ups
// and the profile reader and writer only read them. It must therefore run before them and again
// after a language change, because values missing from the maps pass through untranslated.
struct StoredText {
    int id;
    const char* english;
};

// Row order matters when two strings load as the same text. If "CLO" and "Close" both showed as X,
// both would read as X, but X would be stored as "Close", the later row.
constexpr StoredText kStoredTexts[] = {
    {2703, "(Bid)"},       {2704, "(Ask)"},         {2702, "(Last)"},       {2879, "MKT"},
    {3063, "MKT CLO"},     {3064, "CLO"},           {2880, "PEG"},          {2705, "(YClo)"},
    {2706, "(OpB)"},       {2707, "(OpA)"},         {2697, "(YClo%)"},      {2698, "(Last%)"},
    {2699, "(Bid%)"},      {2700, "(Ask%)"},        {6295, "Joins"},        {4606, "Takes"},
    {2821, "Long"},        {2822, "Short"},         {4603, "Uncovered"},    {4604, "Covered"},
    {2695, "<None>"},      {2701, "NONE"},          {2694, "<Default>"},    {5509, "Qty if closing pos"},
    {5704, "Qty if increasing pos"}, {2823, "STP"}, {2824, "S-STP"},        {4674, "Passive (1)"},
    {4675, "Passive (2)"}, {4676, "Passive (3)"},   {4677, "Neutral (4)"},  {4678, "Neutral (5)"},
    {4679, "Neutral (6)"}, {4680, "Aggressive (7)"}, {4681, "Aggressive (8)"}, {4682, "Aggressive (9)"},
    {4683, "Aggressive (10)"}, {2842, "Open"},      {2612, "Close"},        {6539, "Market"}};

bool IsEnglish(const std::string& code) { return code == "ENG"; }

} // namespace

void CGlobalTexts::BuildTextTranslations() {
    // Clearing before the language test drops the old pairs when the language goes back to
    // English.
    m_mapReadTexts.clear();
    m_mapWriteTexts.clear();
    if (IsEnglish(GetLanguageCode()))
        return;
    for (const auto& p : kStoredTexts) {
        const std::string shown = LoadResString(p.id);
        // A string the library lacks would turn every empty value into an English word.
        if (shown.empty())
            continue;
        // A later pair of the same text replaces an earlier one.
        m_mapWriteTexts.insert_or_assign(shown, p.english);
        m_mapReadTexts.insert_or_assign(p.english, shown);
    }
}

std::string CGlobalTexts::ToDisplayText(const std::string& stored) const {
    if (IsEnglish(GetLanguageCode()))
        return stored;
    // The whole value must match, including case and spaces; a word inside a longer text is not
    // translated.
    const auto it = m_mapReadTexts.find(stored);
    return it != m_mapReadTexts.end() ? it->second : stored;
}

std::string CGlobalTexts::ToStoredText(const std::string& shown) const {
    if (IsEnglish(GetLanguageCode()))
        return shown;
    const auto it = m_mapWriteTexts.find(shown);
    return it != m_mapWriteTexts.end() ? it->second : shown;
}

std::uint32_t CGlobalTexts::GetPrivateProfileText(const char* section, const char* key, const char* def,
                                                  char* buffer, std::uint32_t size, const char* file) const {
    const std::uint32_t count = ::GetPrivateProfileString(section, key, def, buffer, size, file);
    if (buffer == nullptr || size == 0 || IsEnglish(GetLanguageCode()))
        return count;
    // The look-up works on what the read left in the buffer, so a default used for a missing key
    // is translated too.
    const auto it = m_mapReadTexts.find(std::string(buffer));
    if (it != m_mapReadTexts.end()) {
        // One byte is kept for the terminator. With size 6 and two three-byte characters, n starts
        // at 4, inside the second character, and steps back to 3, leaving one whole character.
        std::size_t n = std::min<std::size_t>(it->second.size(), size - 1);
        // Never cut inside a character: the text is UTF-8.
        while (n > 0 && n < it->second.size() && (static_cast<unsigned char>(it->second[n]) & 0xC0) == 0x80)
            --n;
        std::memcpy(buffer, it->second.data(), n);
        buffer[n] = '\0';
    }
    return count;
}

bool CGlobalTexts::WritePrivateProfileText(const char* section, const char* key, const char* value,
                                           const char* file) const {
    // A null value must go through as null: no std::string can be built from it, and in the
    // Windows call of this name it deletes the key.
    if (value == nullptr || IsEnglish(GetLanguageCode()))
        return ::WritePrivateProfileString(section, key, value, file);
    return ::WritePrivateProfileString(section, key, ToStoredText(value).c_str(), file);
}
