// CServerChoiceModel: the rules of the server choice at login, free of Qt: the six groups of
// offered servers, the automatic choice by round-trip time, manual marks, the order by address and
// the remembered choice of [ConnectSelect] in the global settings file.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl::login {

// One offered server, already probed.
struct ServerEntry {
    std::string Kind;    // "CS" for an order server, else a quote server
    std::string Region;  // "NA", "LA", "ASIA", "EUROPE", "OPT"
    std::string Address; // dotted IPv4 text or a host name
    int Port = 0;
    int RoundTrip = -1;  // milliseconds; negative without an answer
};

struct ServerRow {
    std::string Address;
    std::string Port;
    int RoundTrip = -1;
    std::uint32_t Number = 0;  // the address as a number, first octet most significant
    bool Marked = false;
};

// The address of a host as a number; 0 for a name that does not resolve.
using HostResolver = std::function<std::uint32_t(const std::string&)>;
// Dotted IPv4 text as a number, without any lookup; 0 for anything else.
std::uint32_t NumericHostAddress(const std::string& host);

class CServerChoiceModel {
public:
    enum Group { Cs = 0, Na, La, Asia, Europe, Opt, GroupCount };
    enum { ModeAutomatic = 0, ModeManual = 1, ModeNone = -1 };

    // The key of each group in [ConnectSelect] and the control id of its list.
    static const char* SettingKey(int group);
    static int ListCtrlId(int group);

    // Fills the groups (order servers by kind, quote servers by exact region; other regions are not
    // shown), applies the mode with its saved marks, then orders every group by address.
    void Open(const std::vector<ServerEntry>& servers, int mode, const std::array<std::string, GroupCount>& saved,
              const HostResolver& resolve = NumericHostAddress);
    // [ConnectSelect] of ".\$TvlGlobal.ini": Default and the six keys.
    void OpenWithSettings(const std::vector<ServerEntry>& servers, const HostResolver& resolve = NumericHostAddress);

    // Marks the fastest row of every group (time at least 0 and below 99999; the first of equals).
    void ChooseAutomatically();
    void ChooseAutomatically(int group);
    // The trader picked a row: it becomes the group's mark and the mode becomes manual.
    void PickRow(int group, int row);
    void SetMode(int mode) { m_nMode = mode; }
    int Mode() const { return m_nMode; }

    const std::vector<ServerRow>& Rows(int group) const { return m_Groups[group]; }
    int MarkedRow(int group) const;
    // "address:port" of the marked row, empty when the group has none.
    std::string Result(int group) const;

    // OK: 0 when the choice can be kept, else the warning's resource id (no order server, no mode)
    // with the control to focus.
    unsigned Validate(int& focusCtrl) const;
    // Writes Default and the six results to [ConnectSelect].
    void Save() const;

private:
    void Mark(int group, int row);

    std::array<std::vector<ServerRow>, GroupCount> m_Groups;
    int m_nMode = ModeAutomatic;
};

} // namespace tvl::login
