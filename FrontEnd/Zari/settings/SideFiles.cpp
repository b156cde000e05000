// The side files of the settings store: fees, interest rates, listing-exchange defaults and the
// front end's own destination settings, UTF-16 text files of one record a line, replaced whole.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/settings/FeeLines.h"
#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/settings/ResFormat.h"
#include "FrontEnd/Zari/settings/TextScan.h"
#include "msg/dest/PropDestMsgs.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"

using namespace tvl::settings;

namespace {

// The file name goes through MapPath before reading. Callers take false as "no file yet": they
// keep what they have, or build defaults and write the file.
bool ReadLines(const char* file, std::vector<std::string>& lines)
{
    return tvl::cache::ReadTextLines(tvl::MapPath(file), lines);
}

// A record name that would break its line ("name,rate") is not written.
bool IsPlainRecordName(const std::string& name)
{
    // The bytes are read as unsigned char, so those above 0x7F, as in UTF-8 names, are not taken
    // for control characters. A comma would split the record in the wrong place on reading, and a
    // line break would cut it in two.
    for (unsigned char c : name)
        if (c == ',' || c < 0x20)
            return false;
    // An empty name would give a line that starts with a comma, which LoadInterestRates skips.
    return !name.empty();
}

} // namespace

// ---------------------------------------------------------------- fees

void CGlobalSettings::LoadFees()
{
    std::vector<std::string> lines;
    if (!ReadLines(kFeesFile, lines))
        return;
    // Cleared only once the file has been read, so an unreadable file leaves the current fees as
    // they were.
    ClearFees();
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        CPsFee fee;
        fee.Decode(line);
        if (!ReadFixedFee(fee, {SecFee, SecRate, EquityComm, EquityCommBasis, FutureComm, OptionsComm}))
            m_mapFees.Set(fee.Key, std::make_unique<CPsFee>(fee));
    }
}

// Writes the keyed fees first and the fixed ones after them. Entries with an empty key, a null fee
// or a failing Encode are left out. The member list must name the same fees as the one in
// LoadFees, or a value would be written that is not taken back as fixed.
void CGlobalSettings::SaveFees()
{
    std::vector<std::string> lines;
    for (const auto& [key, fee] : m_mapFees) {
        std::string line;
        if (!key.empty() && fee && fee->Encode(line))
            lines.push_back(line);
    }
    AddFixedFees(lines, {SecFee, SecRate, EquityComm, EquityCommBasis, FutureComm, OptionsComm});
    // A failed write is only shown to the user. The fees in memory stay as they are, and the
    // caller gets no result to test.
    if (!tvl::cache::WriteTextLines(tvl::MapPath(kFeesFile), lines))
        host_.MessageBox(FillPlaceholder(host_.LoadResString(2760), kFeesFile), host_.LoadResString(2923),
                         BoxIcon::Error);
}

// Builds the fee file from the older keys of PositionSummary-0, and only while no fee file can be
// read, so a later call does not overwrite fees saved since. It fills no members; LoadFees has to
// run afterwards to bring the values into the store.
void CGlobalSettings::ConvertFeeSettings()
{
    std::vector<std::string> existing;
    if (ReadLines(kFeesFile, existing))
        return;
    std::vector<std::string> lines;
    // CommRates: entries "key,r1,r2,r3,r4,r5" each ended by '~'; text after the last '~' is ignored.
    const std::string stored = GetPrivateProfileString("PositionSummary-0", "CommRates", "", kLastIni);
    // A view into stored, which must outlive the loop. Cutting the front off rates moves only the
    // view, so entry stays valid after remove_prefix.
    std::string_view rates = stored;
    for (auto end = rates.find('~'); end != std::string_view::npos; end = rates.find('~')) {
        const std::string_view entry = rates.substr(0, end);
        rates.remove_prefix(end + 1);
        // For "ABC,1,2,3,4,5~" the comma is at 3, the key is "ABC" and the rest gives the five
        // rates. An entry with no comma is kept as a key alone, with the rates a new CPsFee starts
        // with; an empty entry or an empty key is skipped.
        const auto comma = entry.find(',');
        if (comma == 0 || entry.empty())
            continue;
        CPsFee fee;
        fee.Key = std::string(entry.substr(0, comma));
        // ScanDoubles stops at the first text that is no number, so a short entry such as
        // "ABC,1,2" sets two rates and leaves the other three alone.
        if (comma != std::string_view::npos)
            ScanDoubles(entry.substr(comma + 1), ',', fee.Rate, 5);
        AddFeeLine(lines, fee);
    }
    AddFixedFee(lines, "SecFee", ReadBool("PositionSummary-0", "SecFee", false, kLastIni) ? 1 : 0);
    AddFixedFee(lines, "SecRate", ReadDouble("PositionSummary-0", "SecRate", "15.3", kLastIni));
    AddFixedFee(lines, "EquityComm", ReadDouble("PositionSummary-0", "EquityComm", "0", kLastIni));
    AddFixedFee(lines, "FutureComm", ReadDouble("PositionSummary-0", "FutureComm", "0", kLastIni));
    if (!tvl::cache::WriteTextLines(tvl::MapPath(kFeesFile), lines))
        host_.MessageBox(FillPlaceholder(host_.LoadResString(2760), kFeesFile), host_.LoadResString(2923),
                         BoxIcon::Error);
}

// ---------------------------------------------------------------- interest rates

void CGlobalSettings::LoadInterestRates()
{
    std::vector<std::string> lines;
    if (!ReadLines(kIntRatesFile, lines))
        return;
    IntRateTable& rates = host_.IntRates();
    rates.clear();
    for (const std::string& line : lines) {
        // The first comma ends the name, which works because SaveInterestRates writes no name with
        // a comma in it. Lines with no name or no comma are skipped.
        const auto comma = line.find(',');
        if (line.empty() || comma == 0 || comma == std::string::npos)
            continue;
        std::string_view rest = std::string_view(line).substr(comma + 1);
        double rate = 0;
        // A line whose rate does not start with a number is dropped rather than stored as 0.
        if (TakeDouble(rest, rate))
            rates.Set(line.substr(0, comma), rate);
    }
}

// Writes four decimals, so a rate of 5.25 becomes "5.2500" and 5.12348 comes back as 5.1235 at the
// next load. Names that would break the line are left out without a message.
void CGlobalSettings::SaveInterestRates()
{
    std::vector<std::string> lines;
    for (const auto& [name, rate] : host_.IntRates())
        if (IsPlainRecordName(name))
            lines.push_back(Format("%s,%.4f", name.c_str(), rate));
    if (!tvl::cache::WriteTextLines(tvl::MapPath(kIntRatesFile), lines))
        host_.MessageBox(FillPlaceholder(host_.LoadResString(2760), kIntRatesFile), host_.LoadResString(2923),
                         BoxIcon::Error);
}

// ---------------------------------------------------------------- listing exchanges

void CGlobalSettings::LoadListExchInfo()
{
    ListExchTable& table = host_.ListExchInfo();
    table.clear();
    std::vector<std::string> lines;
    if (ReadLines(kListExchFile, lines)) {
        for (const std::string& line : lines) {
            if (line.empty())
                continue;
            auto info = std::make_unique<CListExchInfo>();
            info->Decode(line);
            // The key is taken before the move. In one call the arguments have no fixed order, so
            // info could already be empty when Key() is asked.
            const std::string key = info->Key();
            table.Set(key, std::move(info));
        }
    } else {
        // The defaults are saved at once, so the next load finds a file. The wildcards below are
        // added after this save and reach the file only with a later one.
        DefaultListExchInfo();
        SaveListExchInfo();
    }
    // Adds "*_E", "*_F" and so on where the file had none. The text must match what Key() returns
    // for such an entry, because entries from the file are stored under Key() and would otherwise
    // not be found here.
    for (char instrument : {'E', 'F', 'O', 'X', 'S'}) {
        const std::string key = std::string("*_") + instrument;
        if (table.Contains(key))
            continue;
        auto wildcard = std::make_unique<CListExchInfo>();
        wildcard->ListExch = "*";
        wildcard->Instrument = instrument;
        table.Set(key, std::move(wildcard));
    }
}

// Adds two equity entries, "N" and "T", with the destinations from the older OES-General keys. It
// neither clears the table nor saves it; LoadListExchInfo does both around the call.
void CGlobalSettings::DefaultListExchInfo()
{
    ListExchTable& table = host_.ListExchInfo();
    auto add = [&table](const char* code, const std::string& dest, const std::string& cover) {
        auto info = std::make_unique<CListExchInfo>();
        info->ListExch = code;
        info->Instrument = 'E';
        info->Dest = dest;
        info->CoverDest = cover;
        const std::string key = info->Key();
        table.Set(key, std::move(info));
    };
    add("N", GetPrivateProfileString("OES-General", "ListDest", "NYSE", kLastIni),
        GetPrivateProfileString("OES-General", "ListDestCvr", "NYSE", kLastIni));
    add("T", GetPrivateProfileString("OES-General", "OtcDest", "", kLastIni),
        GetPrivateProfileString("OES-General", "OtcDestCvr", "ARCA", kLastIni));
}

// Writes the table in its own order, leaving out null entries and those whose Encode returns
// false.
void CGlobalSettings::SaveListExchInfo()
{
    std::vector<std::string> lines;
    for (const auto& [key, info] : host_.ListExchInfo()) {
        std::string line;
        if (info && info->Encode(line))
            lines.push_back(line);
    }
    if (!tvl::cache::WriteTextLines(tvl::MapPath(kListExchFile), lines))
        host_.MessageBox(FillPlaceholder(host_.LoadResString(2760), kListExchFile), host_.LoadResString(2923),
                         BoxIcon::Error);
}

// ---------------------------------------------------------------- destinations

bool CGlobalSettings::LoadDestInfo(const CPropDestListRplyMsg& reply)
{
    std::vector<std::string> lines;
    if (!ReadLines(kDestInfoFile, lines)) {
        // With no file, the items already in the host's list are completed from the older keys and
        // saved. The reply is not consulted on this path.
        DefaultDestInfo();
        SaveDestInfo();
        return true;
    }
    bool sorted = true;
    bool result = true;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        // From this line on, items are appended in file order instead of being sorted in, so an
        // order the user chose survives.
        if (line.front() == '*') {
            sorted = false;
            result = false;
            continue;
        }
        auto item = std::make_unique<CPropDestItemEx>();
        item->Decode(line);
        bool listed = false;
        // Both name and instrument must match: a destination offered for 'E' does not keep a saved
        // item for 'F'.
        for (int i = 0; i < reply.PropDestList.GetCount() && !listed; ++i) {
            const CPropDestItem* offered = reply.PropDestList.At(static_cast<std::size_t>(i));
            listed = offered && offered->Dest == item->Dest && offered->Instrument == item->Instrument;
        }
        if (listed || item->Dest == "*")
            InsertDestItem(std::move(item), sorted);
    }
    return result;
}

// Takes ownership of the item and puts it into the host's list. A plain destination is appended
// when sorted is false; otherwise the place is found by destination name, then by instrument text.
// A null item is ignored.
void CGlobalSettings::InsertDestItem(std::unique_ptr<CPropDestItemEx> item, bool sorted)
{
    if (!item)
        return;
    PropDestList& list = host_.PropDests();
    // A "*" item is placed by comparison even in an unsorted list. '*' sorts before letters and
    // digits, so it lands ahead of the named destinations.
    if (item->Dest != "*" && !sorted) {
        list.push_back(std::move(item));
        return;
    }
    const std::string itemText = host_.InstrumentText(item->Instrument);
    auto at = list.begin();
    for (; at != list.end(); ++at) {
        const CPropDestItemEx& entry = **at;
        // Stops at the first entry that must follow the item: with ARCA and NYSE in the list, BATS
        // goes in before NYSE. An item equal in both name and instrument text goes in before the
        // existing one, and one that is greater than all ends up last.
        if (entry.Dest > item->Dest)
            break;
        if (entry.Dest == item->Dest && itemText <= host_.InstrumentText(entry.Instrument))
            break;
    }
    list.insert(at, std::move(item));
}

void CGlobalSettings::RebuildDestinationTables() { RebuildSwipeDestMaps(); }

// Writes the list in its present order. The first line starts with '*', which makes LoadDestInfo
// keep that order instead of sorting.
void CGlobalSettings::SaveDestInfo()
{
    std::vector<std::string> lines{"*SelectDests"};
    for (const auto& item : host_.PropDests()) {
        std::string line;
        if (item && item->Encode(line))
            lines.push_back(line);
    }
    if (!tvl::cache::WriteTextLines(tvl::MapPath(kDestInfoFile), lines))
        host_.MessageBox(FillPlaceholder(host_.LoadResString(2760), kDestInfoFile), host_.LoadResString(2923),
                         BoxIcon::Error);
}

namespace {

// One bit for each older key a destination can have. A field whose bit is not set is left alone by
// LoadDestPrefixRecord.
enum EcnKey : unsigned {
    kDisplay = 1u << 0, kMaxFloor = 1u << 1, kSweep = 1u << 2, kPostNoPref = 1u << 3, kAllDisc = 1u << 4,
    kDiscOffset = 1u << 5, kPegOffset = 1u << 6, kPegType = 1u << 7, kLmtPrice = 1u << 8, kLmtInc = 1u << 9,
    kMinQty = 1u << 10,
};

// The prefix is joined with the key, so "Arca" and "MaxFloor" are read as "ArcaMaxFloor". nameRes
// is the string resource compared with the item's RealDest, and displayDefault is used when the
// Display key is not stored.
struct EcnKeys {
    const char* prefix;
    int nameRes;
    unsigned keys;
    int displayDefault;
};

// The older per-destination keys of section OES-Ecn, by destination name, first match wins.
constexpr EcnKeys kEcnKeys[] = {
    {"Arca", 2949, kDisplay | kMaxFloor | kSweep | kPostNoPref | kAllDisc | kDiscOffset | kPegOffset | kPegType | kLmtPrice | kLmtInc, 1},
    {"ArcaEq", 2950, kDisplay | kMaxFloor | kSweep | kAllDisc | kDiscOffset, 1},
    {"Inca", 3404, kDisplay | kMaxFloor | kMinQty | kPegOffset | kPegType | kLmtPrice | kLmtInc, 2},
    {"Isld", 2947, kDisplay | kMaxFloor | kMinQty | kPegOffset | kDiscOffset | kAllDisc | kPegType | kLmtPrice | kLmtInc, 1},
    {"Nasdaq", 3405, kDisplay | kMaxFloor | kAllDisc | kDiscOffset | kPegType | kLmtPrice | kLmtInc, 1},
    {"Brut", 2958, kDisplay | kMaxFloor | kAllDisc | kDiscOffset | kPegOffset | kPegType | kLmtPrice | kLmtInc, 1},
    {"Bats", 2960, kDisplay | kMaxFloor | kAllDisc | kDiscOffset | kPegOffset | kPegType | kLmtPrice | kLmtInc, 1},
    {"Nsx", 3406, kAllDisc | kDiscOffset | kPegOffset | kPegType | kLmtPrice | kLmtInc, 1},
    {"Noci", 2954, kDisplay | kMaxFloor | kPegOffset | kPegType | kLmtPrice | kLmtInc, 1},
    {"Trac", 2962, kDisplay | kMaxFloor | kPostNoPref | kPegOffset | kPegType | kLmtPrice | kLmtInc, 1},
    {"Nyse", 2956, kDisplay | kMaxFloor | kMinQty, 1},
    {"Attn", 2952, kDisplay | kMaxFloor, 1},
    {"Tses", 3407, kMaxFloor, 1},
    {"NyAm", 3393, kMinQty, 1},
    {"Amex", 3233, kMinQty, 1},
    {"Chx", 3235, kMinQty, 1},
};

} // namespace

// Works on the items already in the host's list and adds none, so the list has to be filled
// before.
void CGlobalSettings::DefaultDestInfo()
{
    for (const auto& item : host_.PropDests())
        if (item)
            LoadDestPrefixRecord(*item);
}

// Sets an item's defaults from the older keys in kLastIni. A "*" item takes the general values for
// its instrument; a named one takes its OES-Ecn keys by way of kEcnKeys. A name not in the table
// leaves the item unchanged.
void CGlobalSettings::LoadDestPrefixRecord(CPropDestItemEx& item)
{
    auto text = [](const char* section, const std::string& key, const char* def) {
        return GetPrivateProfileString(section, key.c_str(), def, kLastIni);
    };
    if (item.RealDest == "*") {
        switch (item.Instrument) {
        case 'E': {
            // The older settings hold one account for listed and one for OTC stocks, but the item
            // has room for one, so it is set only when both agree.
            const std::string listAcct = text("OES-General", "ListAcct", " ");
            if (listAcct == text("OES-General", "OtcAcct", " "))
                item.DefAcct = listAcct;
            const std::string tif = text("OES-General", "Tif", "DAY");
            // Both fall back to Tif. With Tif "GTC" and neither of the two stored, DefTif becomes
            // "GTC"; with OtcTif "DAY" they differ and DefTif stays as it was.
            const std::string listTif = text("OES-General", "ListTif", tif.c_str());
            if (listTif == text("OES-General", "OtcTif", tif.c_str()))
                item.DefTif = listTif;
            break;
        }
        case 'F':
        case 'O': {
            const char* section = item.Instrument == 'F' ? "OES-Foe" : "OES-Ooe";
            item.DefAcct = text(section, "DefAcct", " ");
            item.DefTif = text(section, "DefTif", "DAY");
            break;
        }
        case 'X': item.DefTif = "DAY"; break;
        default: break;
        }
        return;
    }
    for (const EcnKeys& e : kEcnKeys) {
        if (item.RealDest != host_.LoadResString(e.nameRes))
            continue;
        const std::string p = e.prefix;
        const char* ecn = "OES-Ecn";
        auto num = [&](const char* key, int def) { return GetPrivateProfileInt(ecn, (p + key).c_str(), def, kLastIni); };
        auto amount = [&](const char* key) { return ReadDouble(ecn, (p + key).c_str(), "0", kLastIni); };
        if (e.keys & kMaxFloor) {
            // Display 2 gives 0, anything else gives MaxFloor. With nothing stored, Arca (default
            // 1) gets -1 and Inca (default 2) gets 0. A destination without the Display bit, such
            // as Tses, takes MaxFloor directly.
            const int maxFloor = num("MaxFloor", -1);
            item.DefDisplay = (e.keys & kDisplay) && num("Display", e.displayDefault) == 2 ? 0 : maxFloor;
        }
        if (e.keys & kMinQty)
            item.DefMinQty = num("MinQty", 0);
        if (e.keys & kSweep)
            item.Work = num("Sweep", 0) != 0;
        if (e.keys & kPostNoPref)
            item.Participate = num("PostNoPref", 0) != 0;
        if (e.keys & kAllDisc)
            item.AllDiscretion = num("AllDisc", 0) != 0;
        if (e.keys & kDiscOffset)
            item.DefDiscretion = amount("DiscOffset");
        if (e.keys & kPegOffset)
            item.DefPegDiff = amount("PegOffset");
        if (e.keys & kLmtInc)
            item.PegPriceOffset = amount("LmtInc");
        if (e.keys & kPegType) {
            const std::string peg = text(ecn, p + "PegType", "R");
            // A key stored with an empty value returns an empty text and not the default, and
            // front() needs at least one character.
            item.PegType = peg.empty() ? 'R' : peg.front();
        }
        if (e.keys & kLmtPrice)
            item.PegPriceText = ReadText(host_, ecn, (p + "LmtPrice").c_str(), host_.LoadResString(2701), kLastIni);
        return;
    }
}
