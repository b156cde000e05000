// The cache's data files: symbol codes, local account peaks, spread names, broker codes, symbol
// information, triggered-alert lines, the day's order file and the auto-hedge list.
#include <cstdio>
#include <filesystem>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TagValueLine.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"

using tvl::MapPath;
using tvl::cache::ReadTextLines;
using tvl::cache::WriteTextLines;

namespace {

// Loads and saves the cache's state, mostly as text files with one record per line. The file
// loaders empty their container first and treat an unreadable file as an empty one, and malformed
// lines are skipped where a line is split here. Loaded flags on the triggers and auto-hedges keep
// a save from wiping stored data that was not read yet, so loading has to come first. The
// auto-hedge list goes through the host's global settings instead of a file.
constexpr const char* kSymCodeFile = ".\\$TvlSymCode.txt";
constexpr const char* kLocalFile = ".\\$TvlLocal.dat";
constexpr const char* kSpreadsFile = ".\\$TvlSpreads.dat";
constexpr const char* kBrokerFile = ".\\$TvlBrokerCodes.dat";
constexpr const char* kSymInfoFile = ".\\$TvlSymInfo.dat";
constexpr const char* kTriggerFile = ".\\$TvlTrigger.dat";

// Reads a file of the day: records up to a header of another day. False when the file cannot be
// read; stale is set when a header of another day ended the read.
bool ReadDayFile(const std::string& path, const std::string& today, std::vector<std::string>& records,
                 bool* stale = nullptr) {
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines))
        return false;
    for (const auto& line : lines) {
        if (line.empty())
            continue;
        // A '~' line names the day of the records below it. Today's header is skipped, while
        // another day's ends the read and keeps only what came before it.
        if (line[0] == '~') {
            if (line.substr(1) != today) {
                if (stale != nullptr)
                    *stale = true;
                break;
            }
            continue;
        }
        records.push_back(line);
    }
    return true;
}

// "%[^,],%[^\n]"-style split at the first comma; both parts must be present and not empty.
bool SplitFirstComma(const std::string& line, std::string& a, std::string& b) {
    // Only the first comma splits: "a,b,c" gives "a" and "b,c". Both ",b" and "a," are refused.
    std::size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 >= line.size())
        return false;
    a = line.substr(0, comma);
    b = line.substr(comma + 1);
    return true;
}

// A translated text names the file through its "%s"; it is never used as a format, so a stray
// conversion in a translation cannot read arguments that are not there.
std::string WithFileName(const std::string& text, const char* file) {
    std::size_t at = text.find("%s");
    return at == std::string::npos ? text + " " + file : text.substr(0, at) + file + text.substr(at + 2);
}

} // namespace

void CBaseCache::LoadSymCodes() {
    m_mapSymCodes.clear();
    std::vector<std::string> lines;
    ReadTextLines(MapPath(kSymCodeFile), lines);
    for (const auto& line : lines) {
        std::string code, value;
        // Lines with an overlong part are dropped whole, not cut to fit.
        if (SplitFirstComma(line, code, value) && code.size() <= 49 && value.size() <= 49)
            m_mapSymCodes.Set(code, value);
    }
}

void CBaseCache::LoadLocalAccts() {
    ClearLocalAccts();
    std::vector<std::string> records;
    ReadDayFile(MapPath(kLocalFile), host_.TodayText(), records);
    for (const auto& line : records) {
        auto info = std::make_unique<CLocalAcctInfo>();
        info->Decode(line);
        // The key is copied out first, because the same call that needs it also gives the record
        // away.
        std::string key = info->Acct;
        m_mapLocalAccts.Set(key, std::move(info));
    }
}

void CBaseCache::SaveLocalAccts() {
    // LoadLocalAccts checks this header, so peaks saved on one day are not taken over on the next.
    std::vector<std::string> lines{"~" + host_.TodayText()};
    for (const auto& [acct, info] : m_mapLocalAccts) {
        std::string line;
        if (info->Encode(line))
            lines.push_back(line);
    }
    WriteTextLines(MapPath(kLocalFile), lines);  // silently skipped when it cannot be written
}

void CBaseCache::LoadSpreadNames() {
    m_mapSpreads.clear();
    std::vector<std::string> lines;
    ReadTextLines(MapPath(kSpreadsFile), lines);
    for (const auto& line : lines) {
        if (line.size() > 511)
            continue;
        CSpreadRow row;
        // Only the name is kept, as a key with an empty value; the rest of the parsed line is
        // discarded.
        if (row.ParseLine(line))
            m_mapSpreads.Set(row.Name, "");
    }
}

void CBaseCache::LoadBrokerCodes() {
    m_mapBrokerCodes.clear();
    std::vector<std::string> lines;
    ReadTextLines(MapPath(kBrokerFile), lines);
    for (const auto& line : lines) {
        std::size_t c1 = line.find(',');
        if (c1 == std::string::npos || c1 == 0)
            continue;
        std::size_t c2 = line.find(',', c1 + 1);
        // The first two fields form the key and the third takes the remainder: "A,B,C,D" is stored
        // as "A_B" with the value "C,D". All three must be present and not empty.
        if (c2 == std::string::npos || c2 == c1 + 1 || c2 + 1 >= line.size())
            continue;
        std::string first = line.substr(0, c1), second = line.substr(c1 + 1, c2 - c1 - 1),
                    third = line.substr(c2 + 1);
        if (first.size() > 50 || second.size() > 50 || third.size() > 199)
            continue;
        m_mapBrokerCodes.Set(first + "_" + second, third);
    }
}

void CBaseCache::LoadSymInfo() {
    // Set before the read, so a missing file also counts as loaded.
    m_bSymInfoLoaded = true;
    ClearSymInfo();
    std::vector<std::string> lines;
    ReadTextLines(MapPath(kSymInfoFile), lines);
    for (const auto& line : lines) {
        if (line.empty())
            continue;
        auto info = std::make_unique<CSymInfo>();
        info->Decode(line);
        std::string key = info->Symbol;
        m_mapSymInfo.Set(key, std::move(info));
    }
}

void CBaseCache::SaveSymInfo() {
    std::vector<std::string> lines;
    for (const auto& [sym, info] : m_mapSymInfo) {
        std::string line;
        // A record that cannot be encoded is logged and left out; the others are still written,
        // and the file is replaced as a whole.
        if (info->Encode(line))
            lines.push_back(line);
        else
            host_.WriteLog("Symbol information not saved for a symbol with a field separator");
    }
    if (!WriteTextLines(MapPath(kSymInfoFile), lines))
        host_.MessageBox(WithFileName(host_.LoadResString(2935), kSymInfoFile), host_.AppTitle(),
                         tvl::cache::BoxIcon::Warning);
}

// Deletes the trigger file unless its first line carries today's date, then loads what remains. An
// empty file or a malformed first line counts as another day; later lines are not looked at.
void CBaseCache::CheckTriggerFile() {
    const std::string path = MapPath(kTriggerFile);
    std::vector<std::string> lines;
    if (ReadTextLines(path, lines)) {
        bool today = false;
        if (!lines.empty()) {
            // "%d,%[^,],%[^\n]": a number, a comma, the time stamp field, a comma, the rest.
            const std::string& first = lines.front();
            std::size_t c1 = first.find(',');
            std::size_t c2 = c1 == std::string::npos ? c1 : first.find(',', c1 + 1);
            bool number = false;
            if (c1 != std::string::npos) {
                std::size_t i = first.find_first_not_of(" \t");
                if (i < c1 && (first[i] == '+' || first[i] == '-'))
                    ++i;
                // After optional blanks and one sign, digits must run right up to the comma: "
                // -12," passes, "12x," and "," do not.
                number = i < c1 && first.find_first_not_of("0123456789", i) == c1;
            }
            if (number && c2 != std::string::npos && c2 > c1 + 1 && c2 + 1 < first.size()) {
                std::string stamp = first.substr(c1 + 1, c2 - c1 - 1);
                // Only the first eight characters of the stamp, the date, are compared; a time
                // after them does not matter.
                today = stamp.substr(0, 8) == host_.TodayText();
            }
        }
        if (!today) {
            // With an error code the removal reports failure without throwing, so a locked file
            // does not stop the load.
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    }
    LoadTriggers();
}

void CBaseCache::LoadTriggers() {
    // The file is read once; a later call returns here and keeps the lines that are in memory.
    if (m_bTriggersLoaded)
        return;
    m_bTriggersLoaded = true;
    m_lstTriggers.clear();
    std::vector<std::string> lines;
    ReadTextLines(MapPath(kTriggerFile), lines);
    for (auto& line : lines)
        if (!line.empty())
            m_lstTriggers.push_back(line);
}

void CBaseCache::SaveTriggers() {
    // Before the lines were loaded the list is empty: writing it would wipe the day's file.
    if (!m_bTriggersLoaded && m_lstTriggers.empty())
        return;
    if (!WriteTextLines(MapPath(kTriggerFile), m_lstTriggers))
        host_.MessageBox(WithFileName(host_.LoadResString(2935), kTriggerFile), host_.AppTitle(),
                         tvl::cache::BoxIcon::Warning);
}

// Writes the orders of one class, marking each line with cls at its end. The first class of a run
// passes create to start a new file; later ones pass false, which reads the existing content and
// writes it back with the new lines added. If that read fails, nothing is written, so the earlier
// lines stay in place.
void CBaseCache::WriteOrdersFile(const tvl::cache::OrderMap& map, bool create, char cls) {
    const std::string path = MapPath(Format(".\\$Orders%s.dat", host_.TodayText().c_str()));
    // The file is raw UTF-16LE without a byte-order mark; a later class appends to the first.
    std::string bytes;
    if (!create) {
        if (tvl::ReadWholeFile(path, bytes, nullptr) != tvl::ReadResult::Ok) {
            host_.MessageBox(host_.LoadResString(6600), host_.AppTitle(), tvl::cache::BoxIcon::Warning);
            return;
        }
    }
    for (const auto& [key, o] : map) {
        if (o->RecordId <= 0)
            continue;
        // A zero character would put a NUL into the line, so an unset side or Tif is written as a
        // blank.
        char side = o->Side == 0 ? ' ' : o->Side;
        if (side == 'B' && (o->OrderFlags & 0x10000))
            side = 'C';
        int priceType = o->PriceType;
        // The 0x20000 flag wins over 0x4. With 0x4 alone, price type 7 becomes 100 and 8 becomes
        // 101; other types stay as they are.
        if (o->OrderFlags & 0x20000)
            priceType = 102;
        else if (o->OrderFlags & 0x4)
            priceType = priceType == 7 ? 100 : priceType == 8 ? 101 : priceType;
        char tif = o->Tif == 0 ? ' ' : o->Tif;
        // The blank after each %s keeps an empty text from leaving two adjacent commas, which a
        // scanf-style "%[^,]" cannot read. The arguments must match the conversions in order and
        // type.
        std::string line = Format(
            "%s ,%s ,%d,%c,%s ,%d,%d,%d,%lf,%lf,%d,%s ,%s ,%s ,%lf,%c,%s ,%s ,%s ,%d,%lf,%d,%s ,%s ,%d,%d,%d,%lf,%lf,%d,%s ,%s ,%c",
            o->Station.c_str(), o->Acct.c_str(), o->SeqNo, side, o->Sym.c_str(), o->Qty, o->MinQty, o->LvsQty,
            o->LmtPrice, o->StpPrice, priceType, o->ClOrdId.c_str(), o->ExchClOrdId.c_str(),
            o->ExchOrderId.c_str(), o->UrStpdPrice, tif, o->Dest.c_str(), o->ExecBroker.c_str(),
            o->ExecInst.c_str(), o->Status, o->AvgExecPrice, o->CumExecQty, o->OrderTime.c_str(),
            o->UpdateTime.c_str(), o->RecordId, o->Display, o->RefreshQty, o->Discretion, o->PegDiff,
            (o->OrderFlags & 0x8) ? 1 : 0, o->BatchId.c_str(), o->User.c_str(), cls);
        // The line end is converted together with the text, so it is UTF-16LE as well.
        bytes += tvl::cache::Utf8ToUtf16Le(line + "\r\n");
    }
    if (!tvl::WriteFileAtomically(path, bytes, nullptr))
        host_.MessageBox(host_.LoadResString(6600), host_.AppTitle(), tvl::cache::BoxIcon::Warning);
}

void CBaseCache::LoadAutoHedges() {
    m_bAutoHedgesLoaded = true;
    // Old marks are cleared first, so a group missing from the stored list ends up unmarked.
    for (auto& [key, group] : m_mapHedgeItemInfo)
        group->AutoHedge = false;
    std::string value = host_.GetGlobalSetting("OES-Misc", "AutoHedges", "");
    if (value.size() > 4095)
        value.resize(4095);
    std::size_t start = 0;
    // "XYZ-A1,A2," yields two keys: XYZ-A1 with underlying XYZ and account A1, and A2 with an
    // account alone. The split is at the first dash. Empty tokens from doubled commas are skipped,
    // and a trailing comma ends the loop.
    while (start < value.size()) {
        std::size_t comma = value.find(',', start);
        std::size_t end = comma == std::string::npos ? value.size() : comma;
        std::string token = value.substr(start, end - start);
        start = end + 1;
        if (token.empty())
            continue;
        auto* slot = m_mapHedgeItemInfo.Find(token);
        // A listed group that does not exist yet is created, so its mark is in place before any
        // position joins it.
        if (slot == nullptr) {
            auto group = std::make_unique<CItemInfo>();
            std::size_t dash = token.find('-');
            if (dash == std::string::npos) {
                group->Acct = token;
            } else {
                group->Underlying = token.substr(0, dash);
                group->Acct = token.substr(dash + 1);
            }
            if (auto* acct = m_mapAccounts.Find(group->Acct))
                group->pAcct = acct->get();
            // The pointer moved into the map, so the new entry is reached through slot from here
            // on.
            slot = &m_mapHedgeItemInfo.Set(token, std::move(group));
        }
        (*slot)->AutoHedge = true;
    }
}

void CBaseCache::SaveAutoHedges() {
    // Before the position list arrived nothing was read: writing would wipe the stored list.
    if (!m_bAutoHedgesLoaded)
        return;
    // Each key is followed by a comma, including the last, which LoadAutoHedges accepts. With no
    // marked group an empty text is stored, which clears the list.
    std::string value;
    for (const auto& [key, group] : m_mapHedgeItemInfo)
        if (group->AutoHedge)
            value += key + ",";
    host_.WriteGlobalSetting("OES-Misc", "AutoHedges", value);
}
