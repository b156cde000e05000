// The server choice rules: grouping, automatic and manual marks, ordering and the saved choice.
#include "FrontEnd/Zari/login/ServerChoice.h"

#include <algorithm>

#include "platform/core/Profile.h"

namespace tvl::login {
namespace {

// Sorts the offered servers into six groups, keeps at most one marked row in each and turns the
// marks into "address:port" texts for the settings file. Open fills the groups, marks the fastest
// rows, lets saved choices replace those marks in manual mode and orders the rows last. Later
// changes of a mark go through Mark as well. The mark is a flag inside the row, so it survives the
// sorting, while row indexes taken before it do not.
constexpr const char* kIni = ".\\$TvlGlobal.ini";
constexpr const char* kSection = "ConnectSelect";
// The three tables below are indexed by Group, so their order must follow the enum and a new group
// needs an entry in each.
constexpr const char* kRegions[] = {"CS", "NA", "LA", "ASIA", "EUROPE", "OPT"};
constexpr const char* kKeys[] = {"Cs", "QcsNA", "QcsLA", "QcsAsia", "QcsEurope", "QcsOpt"};
constexpr int kListIds[] = {2295, 2296, 2297, 2298, 2299, 2300};
constexpr int kSlowest = 99999;
constexpr unsigned kIdsNoOrderServer = 7329, kIdsNoMode = 7331;
constexpr int kIdcMode = 2310;

int GroupOf(const ServerEntry& e)
{
    if (e.Kind == "CS")
        return CServerChoiceModel::Cs;
    // The loop starts at Na, so region "CS" with another kind fits no group.
    for (int g = CServerChoiceModel::Na; g < CServerChoiceModel::GroupCount; ++g)
        if (e.Region == kRegions[g])
            return g;
    return -1;
}

} // namespace

std::uint32_t NumericHostAddress(const std::string& host)
{
    std::uint32_t value = 0;
    int parts = 0;
    std::size_t i = 0;
    while (parts < 4) {
        std::size_t start = i;
        unsigned octet = 0;
        // Three digits at most keep octet small; in "1234.1.1.1" the fourth digit stands where a
        // dot is required, which gives 0.
        while (i < host.size() && host[i] >= '0' && host[i] <= '9' && i - start < 3)
            octet = octet * 10 + static_cast<unsigned>(host[i++] - '0');
        if (i == start || octet > 255)
            return 0;
        value = (value << 8) | octet;
        ++parts;
        if (parts < 4) {
            if (i >= host.size() || host[i] != '.')
                return 0;
            ++i;
        }
    }
    // Anything after the fourth octet, such as a port, makes the result 0.
    return i == host.size() ? value : 0;
}

const char* CServerChoiceModel::SettingKey(int group) { return kKeys[group]; }
int CServerChoiceModel::ListCtrlId(int group) { return kListIds[group]; }

void CServerChoiceModel::Open(const std::vector<ServerEntry>& servers, int mode,
                              const std::array<std::string, GroupCount>& saved, const HostResolver& resolve)
{
    for (auto& g : m_Groups)
        g.clear();
    for (const auto& e : servers) {
        const int g = GroupOf(e);
        if (g < 0)
            continue;
        ServerRow row;
        row.Address = e.Address;
        row.Port = std::to_string(e.Port);
        row.RoundTrip = e.RoundTrip;
        row.Number = resolve ? resolve(e.Address) : NumericHostAddress(e.Address);
        m_Groups[g].push_back(std::move(row));
    }
    m_nMode = mode == ModeAutomatic || mode == ModeManual ? mode : ModeNone;
    // Manual mode gets the automatic marks too, so a group whose saved server is no longer offered
    // still has its fastest row.
    if (m_nMode != ModeNone)
        ChooseAutomatically();
    if (m_nMode == ModeManual) {
        for (int g = 0; g < GroupCount; ++g) {
            auto& rows = m_Groups[g];
            for (std::size_t r = 0; r < rows.size(); ++r)
                if (!saved[g].empty() && rows[r].Address + ":" + rows[r].Port == saved[g]) {
                    // Mark clears the automatic choice first; the break keeps the first of
                    // duplicate rows.
                    Mark(g, static_cast<int>(r));
                    break;
                }
        }
    }
    for (auto& rows : m_Groups)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ServerRow& a, const ServerRow& b) { return a.Number < b.Number; });
}

void CServerChoiceModel::OpenWithSettings(const std::vector<ServerEntry>& servers, const HostResolver& resolve)
{
    std::array<std::string, GroupCount> saved;
    for (int g = 0; g < GroupCount; ++g)
        saved[g] = GetPrivateProfileString(kSection, kKeys[g], "", kIni);
    Open(servers, GetPrivateProfileInt(kSection, "Default", ModeAutomatic, kIni), saved, resolve);
}

void CServerChoiceModel::Mark(int group, int row)
{
    auto& rows = m_Groups[group];
    for (auto& r : rows)
        r.Marked = false;
    // The old mark is already gone, so a row out of range leaves the group without one.
    if (row >= 0 && row < static_cast<int>(rows.size()))
        rows[static_cast<std::size_t>(row)].Marked = true;
}

void CServerChoiceModel::ChooseAutomatically(int group)
{
    const auto& rows = m_Groups[group];
    int best = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int t = rows[r].RoundTrip;
        // Times of -1, 40, 25 and 25 choose row 2: the strict comparison keeps the first of
        // equals.
        if (t >= 0 && t < kSlowest && (best < 0 || t < rows[static_cast<std::size_t>(best)].RoundTrip))
            best = static_cast<int>(r);
    }
    // Without a usable time the group's present mark stays as it is.
    if (best >= 0)
        Mark(group, best);
}

void CServerChoiceModel::ChooseAutomatically()
{
    for (int g = 0; g < GroupCount; ++g)
        ChooseAutomatically(g);
}

void CServerChoiceModel::PickRow(int group, int row)
{
    Mark(group, row);
    m_nMode = ModeManual;
}

int CServerChoiceModel::MarkedRow(int group) const
{
    const auto& rows = m_Groups[group];
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].Marked)
            return static_cast<int>(r);
    return -1;
}

std::string CServerChoiceModel::Result(int group) const
{
    const int r = MarkedRow(group);
    if (r < 0)
        return {};
    const auto& row = m_Groups[group][static_cast<std::size_t>(r)];
    return row.Address + ":" + row.Port;
}

unsigned CServerChoiceModel::Validate(int& focusCtrl) const
{
    // Only the order server is required; quote groups may stay unmarked.
    if (MarkedRow(Cs) < 0) {
        focusCtrl = kListIds[Cs];
        return kIdsNoOrderServer;
    }
    if (m_nMode != ModeAutomatic && m_nMode != ModeManual) {
        focusCtrl = kIdcMode;
        return kIdsNoMode;
    }
    focusCtrl = 0;
    return 0;
}

void CServerChoiceModel::Save() const
{
    WritePrivateProfileString(kSection, "Default", std::to_string(m_nMode).c_str(), kIni);
    // A group without a mark is written as an empty text, which Open reads as no saved choice.
    for (int g = 0; g < GroupCount; ++g)
        WritePrivateProfileString(kSection, kKeys[g], Result(g).c_str(), kIni);
}

} // namespace tvl::login
