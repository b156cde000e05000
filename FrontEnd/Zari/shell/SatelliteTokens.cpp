// Issuing and redeeming the started programs' one-time tokens.
#include "FrontEnd/Zari/shell/SatelliteTokens.h"

#include "msg/control/IdentifyMsg.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>

namespace tvl::shell {

// Hands out random tokens and accepts each one back a single time. Issue puts a token on the
// pending list; RedeemIdentify decodes an identify message and passes its QuoteId to Redeem, which
// erases the match, so a repeat fails. One non-recursive mutex guards the list, which is why
// RedeemIdentify leaves the locking to Redeem.
bool ConstantTimeEquals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string CSatelliteTokens::Issue()
{
    std::uint8_t bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // continues from what it has; other failures leave nothing pending.
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        got += static_cast<std::size_t>(n);
    }
    static const char kHex[] = "0123456789abcdef";
    std::string token;
    for (std::uint8_t b : bytes) {
        // High half first: byte 0x3f becomes "3f".
        token += kHex[b >> 4];
        token += kHex[b & 15];
    }
    std::lock_guard guard(m_Lock);
    m_Pending.push_back(token);
    return token;
}

bool CSatelliteTokens::Redeem(std::string_view token)
{
    if (token.empty())
        return false;
    std::lock_guard guard(m_Lock);
    // The list's size stands for "not found"; the loop goes on after a match.
    std::size_t found = m_Pending.size();
    for (std::size_t i = 0; i < m_Pending.size(); ++i)
        if (ConstantTimeEquals(m_Pending[i], token))
            found = i;
    if (found == m_Pending.size())
        return false;
    m_Pending.erase(m_Pending.begin() + static_cast<std::ptrdiff_t>(found));
    return true;
}

bool CSatelliteTokens::RedeemIdentify(const CBaseMsg& msg)
{
    if (static_cast<MsgTypes>(msg.MsgType) != MsgTypes::IdentifyMsg)
        return false;
    // Decoding works on a copy: the received message itself goes on untouched.
    CBaseMsg copy(msg);
    CIdentifyMsg identify(&copy);
    if (!identify.TvlDecode(nullptr))
        return false;
    return Redeem(identify.QuoteId);
}

std::size_t CSatelliteTokens::PendingCount() const
{
    std::lock_guard guard(m_Lock);
    return m_Pending.size();
}

} // namespace tvl::shell
