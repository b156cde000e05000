// The cache's alerts: filing by symbol, the tests on every quote and scanner message, firing
// (trigger log, notices, pop-ups), the alert file and the comma-separated exchange file.
#include <charconv>
#include <ctime>
#include <set>

#include "FrontEnd/Zari/records/AlertNotifier.h"
#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"

using tvl::alerts::GetAlertNotifier;

namespace {

constexpr const char* kAlertFile = ".\\$TvlAlerts.dat";
constexpr int kAlertFileVersion = 101200;
constexpr std::size_t kTriggerLineMax = 1023;

std::string NowStamp(const std::string& today) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char hms[16];
    std::strftime(hms, sizeof hms, "%H%M%S", &tm);
    return today + hms;
}

std::string WithFile(const std::string& text, const char* file) {
    const auto at = text.find("%s");
    return at == std::string::npos ? text + " " + file : text.substr(0, at) + file + text.substr(at + 2);
}

// "%d" as sscanf reads it inside a comma field: blanks, a sign and at least one digit, nothing after.
bool ScanInt(const std::string& field, int& out, bool last) {
    std::size_t i = field.find_first_not_of(" \t");
    if (i == std::string::npos)
        return false;
    if (field[i] == '+')
        ++i;
    const char* end = field.data() + field.size();
    auto r = std::from_chars(field.data() + i, end, out);
    return r.ec == std::errc() && (last || r.ptr == end);
}

bool ScanReal(const std::string& field, double& out) {
    std::size_t i = field.find_first_not_of(" \t");
    if (i == std::string::npos)
        return false;
    if (field[i] == '+')
        ++i;
    const char* end = field.data() + field.size();
    auto r = std::from_chars(field.data() + i, end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// ",," becomes ", ," once from left to right, so an empty field reads as a blank.
std::string WidenEmptyFields(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == ',' && i + 1 < line.size() && line[i + 1] == ',') {
            out += ", ,";
            i += 2;
        } else {
            out += line[i++];
        }
    }
    return out;
}

std::vector<std::string> SplitCommas(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t c = line.find(',', start);
        out.push_back(line.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos)
            return out;
        start = c + 1;
    }
}

int KindOfField(int field) { return CAlert::FieldBit(field); }

// The trigger line of an alert that went off ("id,time,symbol, message, values"), cut to its limit
// and kept in the trigger log.
std::string LogTrigger(std::vector<std::string>& log, const CAlert& alert, const std::string& symbol) {
    std::string line = Format("%d,%s,%s, %s, %s", alert.AlertId, alert.TriggerTime.c_str(), symbol.c_str(),
                              alert.Message.c_str(), alert.TriggerValues.c_str());
    if (line.size() > kTriggerLineMax)
        line.resize(kTriggerLineMax);
    log.push_back(line);
    return line;
}

// Writes the alert file whole; a failure is told to the trader and leaves false.
bool WriteAlertFile(tvl::cache::ICacheHost& host, const std::vector<std::string>& lines) {
    if (tvl::cache::WriteTextLines(tvl::MapPath(kAlertFile), lines))
        return true;
    host.MessageBox(WithFile(host.LoadResString(2935), kAlertFile), host.LoadResString(367),
                    tvl::cache::BoxIcon::Warning);
    return false;
}

// The beep or sound an alert asks for (a sound without a file beeps).
void RingAlert(tvl::alerts::IAlertNotifier& n, const CAlert& alert) {
    if (alert.NotifyFlags & CAlert::NotifyBeep)
        n.Beep();
    if (alert.NotifyFlags & CAlert::NotifySound) {
        if (alert.WavFile.empty())
            n.Beep();
        else
            n.PlaySound(alert.WavFile);
    }
}

} // namespace

void CBaseCache::AddPriceAlert(const AlertPtr& alert) {
    if (!alert)
        return;
    if (alert->SpreadAlert) {
        m_mapPriceAlerts[alert->SpreadLeg1].push_back(alert);
        if (alert->SpreadLeg2 != alert->SpreadLeg1)
            m_mapPriceAlerts[alert->SpreadLeg2].push_back(alert);
        // the spread's live record, which the alert is tested against
        if (m_mapSpreadInfo.Find(alert->Symbol) == nullptr) {
            auto spread = std::make_unique<CSpreadInfo>();
            spread->Load(alert->Symbol);
            spread->m_pStationCfg = host_.StationConfig();
            // Filed in its legs' records, so that their quotes recompute it and tell its windows.
            AttachSpreadLegs(*m_mapSpreadInfo.Set(alert->Symbol, std::move(spread)));
        }
    } else {
        m_mapPriceAlerts[alert->Symbol].push_back(alert);
    }
}

void CBaseCache::AddScannerAlert(const AlertPtr& alert) {
    if (alert)
        m_mapScannerAlerts[alert->Symbol].push_back(alert);
}

std::vector<CBaseCache::AlertPtr> CBaseCache::AllAlerts() const {
    std::vector<AlertPtr> out;
    std::set<const CAlert*> seen;
    for (const auto* map : {&m_mapPriceAlerts, &m_mapScannerAlerts})
        for (const auto& [key, list] : *map)
            for (const auto& a : list)
                if (a && seen.insert(a.get()).second)
                    out.push_back(a);
    return out;
}

CBaseCache::AlertPtr CBaseCache::FindAlertById(int alertId) const {
    for (const auto& a : AllAlerts())
        if (a->AlertId == alertId)
            return a;
    return nullptr;
}

void CBaseCache::CloseAlertDialog(const CAlert& alert) {
    if (auto* n = GetAlertNotifier())
        n->CloseAlertPopup(alert);
}

bool CBaseCache::RemoveAlertFromList(const CAlert& alert, AlertList& list) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &alert) {
            list.erase(it);
            CloseAlertDialog(alert);
            return true;
        }
    }
    return false;
}

void CBaseCache::ClearPriceAlerts() {
    // each alert once, though a spread alert is listed under both legs
    std::set<const CAlert*> closed;
    for (auto& [key, list] : m_mapPriceAlerts)
        for (auto& a : list)
            if (a && closed.insert(a.get()).second)
                CloseAlertDialog(*a);
    m_mapPriceAlerts.clear();
}

void CBaseCache::ClearScannerAlerts() { m_mapScannerAlerts.clear(); }

void CBaseCache::SetAllAlertsEnabled(bool enabled) {
    for (const auto& a : AllAlerts())
        a->Active = enabled;
}

CBaseCache::AlertPtr CBaseCache::AlertCommand(char action, const AlertPtr& alert, bool copy) {
    AlertPtr filed;
    auto removeFrom = [&](tvl::cache::OrderedMap<std::string, AlertList>& map, const std::string& key) {
        if (auto* list = map.Find(key)) {
            RemoveAlertFromList(*alert, *list);
            if (list->empty())
                map.Remove(key);
        }
    };
    switch (action) {
    case 'A':
        if (!alert)
            break;
        filed = copy ? std::make_shared<CAlert>(*alert) : alert;
        if (filed->ScannerAlert) {
            AddScannerAlert(filed);
        } else {
            AddPriceAlert(filed);
            RequestAlertQuotes();
        }
        break;
    case 'D':
        if (!alert)
            break;
        if (alert->ScannerAlert) {
            removeFrom(m_mapScannerAlerts, alert->Symbol);
        } else if (alert->SpreadAlert) {
            removeFrom(m_mapPriceAlerts, alert->SpreadLeg1);
            removeFrom(m_mapPriceAlerts, alert->SpreadLeg2);
        } else {
            removeFrom(m_mapPriceAlerts, alert->Symbol);
        }
        break;
    case 'X':
        ClearPriceAlerts();
        ClearScannerAlerts();
        break;
    case 'Y': SetAllAlertsEnabled(true); break;
    case 'Z': SetAllAlertsEnabled(false); break;
    default: break;
    }
    SaveAlerts();
    return filed;
}

void CBaseCache::CheckPriceAlerts(const CQuoteMsg& msg, CQuoteInfo& quote, const std::string& cacheSymbol) {
    AlertList* found = m_mapPriceAlerts.Find(cacheSymbol);
    if (found == nullptr || found->empty())
        return;
    // The message's changed fields as alert kinds: last trade 1, bid 2, ask 4.
    int changed = 0;
    if ((msg.PriceFlags & CQuoteMsg::kLast) || (m_bAlertsOnExtTrades && (msg.PriceFlags & 0x40)))
        changed |= 1;
    if (msg.PriceFlags & CQuoteMsg::kBid)
        changed |= 2;
    if (msg.PriceFlags & CQuoteMsg::kAsk)
        changed |= 4;
    if (changed == 0)
        return;
    // A copy: a pop-up or a notice may change the lists while the alerts fire.
    const AlertList list = *found;
    bool fired = false;
    for (const AlertPtr& alert : list) {
        if (!alert || !alert->Active || (alert->QuoteFieldMask & changed) == 0)
            continue;
        CSpreadInfo* spread = nullptr;
        if (alert->SpreadAlert) {
            spread = FindSpreadInfo(alert->Symbol);
            if (spread != nullptr) {
                // the legs' records as they stand now
                if (auto* l1 = m_mapQuotes.Find(GetCacheSymbol(spread->m_strLeg1, 'E')))
                    spread->m_pLeg1 = l1->get();
                if (auto* l2 = m_mapQuotes.Find(GetCacheSymbol(spread->m_strLeg2, 'E')))
                    spread->m_pLeg2 = l2->get();
                spread->CalcLast();
            }
            if (!alert->TestSpread(spread))
                continue;
        } else if (!alert->TestQuote(quote, m_oldAlertValues)) {
            continue;
        }
        if (alert->TriggerOnce)
            alert->Active = false;
        alert->TriggerTime = NowStamp(host_.TodayText());
        if (spread != nullptr)
            alert->FormatSpreadValues(*spread);
        else
            alert->FormatQuoteValues(quote);
        const std::string line = LogTrigger(m_lstTriggers, *alert, alert->Symbol);
        fired = true;
        tvl::alerts::IAlertNotifier* n = GetAlertNotifier();
        if (n == nullptr)
            continue;
        n->OnPriceAlert(*alert, line);
        RingAlert(*n, *alert);
        if (alert->NotifyFlags & CAlert::NotifyPopup)
            n->ShowAlertPopup(*alert, spread != nullptr ? nullptr : &quote, spread);
    }
    if (fired)
        SaveAlerts();
}

void CBaseCache::CheckScannerAlerts(const CAlert2Msg& msg) {
    const std::string& object = msg.Sym;
    const std::string key = object.substr(0, object.find('@'));
    AlertList* found = m_mapScannerAlerts.Find(key);
    if (found == nullptr)
        return;
    const AlertList list = *found;
    bool disabled = false;
    for (const AlertPtr& alert : list) {
        if (!alert || !alert->Active || !alert->TestAlert2Msg(msg))
            continue;
        if (alert->TriggerOnce) {
            alert->Active = false;
            disabled = true;
        }
        alert->TriggerSymbol = msg.Text3.empty() ? msg.Sym : msg.Text3;
        alert->TriggerTime = NowStamp(host_.TodayText());
        alert->FormatAlert2Values(msg);
        const std::string line = LogTrigger(m_lstTriggers, *alert, alert->TriggerSymbol);
        tvl::alerts::IAlertNotifier* n = GetAlertNotifier();
        if (n == nullptr)
            continue;
        n->OnScannerAlert(*alert, line);
        RingAlert(*n, *alert);
        if (alert->NotifyFlags & CAlert::NotifyPopup)
            n->ShowScannerPopup(*alert, msg);
    }
    // A one-shot alert that went off stays off after a restart.
    if (disabled)
        SaveAlerts();
}

void CBaseCache::LoadAlerts() {
    if (m_bAlertsLoaded)
        return;
    m_bAlertsLoaded = true;
    m_bAlertsOnExtTrades = tvl::Atoi(host_.GetGlobalSetting("General", "AlertsOnExtTrades", "0")) != 0;
    ClearPriceAlerts();
    ClearScannerAlerts();
    std::vector<std::string> lines;
    tvl::cache::ReadTextLines(tvl::MapPath(kAlertFile), lines);
    const auto text = tvl::alerts::AlertText;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '*' || line[0] == '~')
            continue;
        auto alert = std::make_shared<CAlert>();
        alert->Decode(line);  // a line it cannot read whole still gives an alert
        alert->ConditionText = alert->GetConditionText(false, text);
        alert->NotifyText = alert->GetNotifyText(text);
        if (alert->ScannerAlert)
            AddScannerAlert(alert);
        else
            AddPriceAlert(alert);
    }
    SaveAlerts();
    RequestAlertQuotes();
}

namespace {
// The comment line readers skip: it must begin with "*" whatever the language library says.
std::string CommentLine(const std::string& text) { return !text.empty() && text[0] == '*' ? text : "* " + text; }
// At most `n` characters of a text (UTF-8), as the exchange file's fields are cut on import.
std::string CutChars(const std::string& text, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == n)
            return text.substr(0, i);
    return text;
}
} // namespace

bool CBaseCache::SaveAlerts() {
    std::vector<std::string> lines;
    lines.push_back(CommentLine(host_.LoadResString(2991)));
    lines.push_back(Format("~%s,%d", host_.TodayText().c_str(), kAlertFileVersion));
    for (const AlertPtr& a : AllAlerts())
        lines.push_back(a->Encode());
    return WriteAlertFile(host_, lines);
}

bool CBaseCache::ImportAlerts(const std::string& path) {
    std::vector<std::string> source;
    if (!tvl::cache::ReadTextLines(path, source))
        return false;
    std::vector<std::string> out;
    out.push_back(CommentLine(host_.LoadResString(2991)));
    out.push_back(Format("~%s,%d", host_.TodayText().c_str(), kAlertFileVersion));
    int nextId = 1;
    for (const std::string& raw : source) {
        if (raw.empty())
            continue;
        const std::vector<std::string> f = SplitCommas(WidenEmptyFields(raw));
        if (f.size() < 18)
            continue;
        int active = 0, once = 0, pf1 = 0, op1 = 0, unit1 = 0, join = 0, pf2 = 0, op2 = 0, unit2 = 0;
        int popup = 0, beep = 0, sound = 0, openLog = 0;
        double v1 = 0, v2 = 0;
        // texts need at least one character, numbers at least one digit, as the scan formats do
        if (!ScanInt(f[0], active, false) || !ScanInt(f[1], once, false) || f[2].empty() || f[3].empty() ||
            !ScanInt(f[4], pf1, false) || !ScanInt(f[5], op1, false) || !ScanReal(f[6], v1) ||
            !ScanInt(f[7], unit1, false) || !ScanInt(f[8], join, false) || !ScanInt(f[9], pf2, false) ||
            !ScanInt(f[10], op2, false) || !ScanReal(f[11], v2) || !ScanInt(f[12], unit2, false) ||
            !ScanInt(f[13], popup, false) || !ScanInt(f[14], beep, false) || !ScanInt(f[15], sound, false) ||
            f[16].empty() || !ScanInt(f[17], openLog, true))
            continue;
        // "~" ends a field of the alert file's record line: such a text would split the alert
        if ((f[2] + f[3] + f[16]).find('~') != std::string::npos)
            continue;
        CAlert a;
        a.AlertId = nextId++;
        a.Active = active != 0;
        a.TriggerOnce = once != 0;
        a.Symbol = CutChars(f[2], 50);
        a.Message = CutChars(f[3], 255);
        a.PriceField1 = pf1;
        a.Operator1 = op1;
        a.Value1 = v1;
        a.ChangeUnit1 = unit1;
        a.Join = join;
        a.PriceField2 = pf2;
        a.Operator2 = op2;
        a.Value2 = v2;
        a.ChangeUnit2 = unit2;
        a.NotifyFlags = (popup ? CAlert::NotifyPopup : 0) | (beep ? CAlert::NotifyBeep : 0) |
                        (sound ? CAlert::NotifySound : 0);
        a.WavFile = CutChars(f[16], 259);
        a.OpenLog = openLog != 0;
        a.ScannerAlert = a.Symbol.find_first_of("[]") != std::string::npos;
        if (IsSpread(a.Symbol)) {
            a.SpreadAlert = true;
            CSpreadInfo def;
            if (def.Load(a.Symbol)) {
                a.SpreadLeg1 = def.m_strLeg1;
                a.SpreadLeg2 = def.m_strLeg2;
            }
        }
        a.QuoteFieldMask = KindOfField(pf1) | (join >= 0 ? KindOfField(pf2) : 0);
        out.push_back(a.Encode());
    }
    // Only an import that gave alerts replaces the alert file.
    if (nextId == 1)
        return false;
    return WriteAlertFile(host_, out);
}

bool CBaseCache::ImportAlertsCommand(const std::string& path) {
    if (!ImportAlerts(path))
        return false;
    m_bAlertsLoaded = false;
    LoadAlerts();
    return true;
}

bool CBaseCache::ExportAlerts(const std::string& path, int* leftOut) {
    if (leftOut != nullptr)
        *leftOut = 0;
    std::vector<std::string> lines;
    if (!tvl::cache::ReadTextLines(tvl::MapPath(kAlertFile), lines))
        return false;
    std::string out;
    bool whole = true;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '*' || line[0] == '~')
            continue;
        CAlert a;
        a.Decode(line);
        // The exchange file has no quoting: a text with a comma would shift every later column.
        if ((a.Symbol + a.Message + a.WavFile).find(',') != std::string::npos) {
            whole = false;
            if (leftOut != nullptr)
                ++*leftOut;
            continue;
        }
        AppendFormat(out, "%d,%d,%s,%s,%d,%d,%.10lg,%d,%d,%d,%d,%.10lg,%d,%d,%d,%d,%s,%d\n", a.Active ? 1 : 0,
                     a.TriggerOnce ? 1 : 0, a.Symbol.c_str(), a.Message.c_str(), a.PriceField1, a.Operator1, a.Value1,
                     a.ChangeUnit1, a.Join, a.PriceField2, a.Operator2, a.Value2, a.ChangeUnit2,
                     (a.NotifyFlags & CAlert::NotifyPopup) ? 1 : 0, (a.NotifyFlags & CAlert::NotifyBeep) ? 1 : 0,
                     (a.NotifyFlags & CAlert::NotifySound) ? 1 : 0, a.WavFile.c_str(), a.OpenLog ? 1 : 0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok && whole;
}
