// Names and constants shared by the spreadsheet-link server and its client: the D-Bus names of a
// service, the data formats and the acknowledgement codes of pokes and executes.
#pragma once
#include <cstdint>
#include <string>

namespace tvl::dde {

// A conversation: one client and one topic, from its accepted Connect to its Disconnect (or the
// client leaving the bus). 0 is no conversation.
using Conv = std::uint64_t;

// Data formats: plain text, and the binary table form spreadsheets read (a little-endian record
// of 16-bit words).
inline constexpr unsigned kCfText = 1;
inline constexpr unsigned kCfXlTable = 0xC0A0;

// Acknowledgements of a poke or an execute.
inline constexpr unsigned kDdeFack = 0x8000;
inline constexpr unsigned kDdeFnotProcessed = 0;

// Item names are read up to this many bytes; longer ones are cut.
inline constexpr std::size_t kMaxItemName = 255;

inline constexpr const char* kObjectPath = "/org/tarvelle/dde";
inline constexpr const char* kInterface = "org.tarvelle.dde.Server";
// The error a Request answers with when the server gives no data.
inline constexpr const char* kErrorNoData = "org.tarvelle.dde.Error.NoData";
inline constexpr const char* kErrorNoConversation = "org.tarvelle.dde.Error.NoConversation";
// A caller asked for more conversations or links than one caller may have.
inline constexpr const char* kErrorLimit = "org.tarvelle.dde.Error.Limit";

// "TVLDDE" is served as "org.tarvelle.dde.TVLDDE". Bytes that a bus name cannot hold become '_'.
inline std::string BusNameOf(const std::string& service) {
    std::string out = "org.tarvelle.dde.";
    if (service.empty() || (service[0] >= '0' && service[0] <= '9')) out += '_';
    for (char c : service) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        out += ok ? c : '_';
    }
    return out;
}

}  // namespace tvl::dde
