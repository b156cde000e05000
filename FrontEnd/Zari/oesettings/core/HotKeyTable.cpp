// Building the accelerator entries of the hotkey rows for the three routing modes and the override
// modifier, and the look-ups the order windows make when a hotkey fires.
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"

#include <utility>

namespace {

// Widens an inclusive range to take in cmd. Starting from the empty pair 16000/0, a first id of
// 11005 fails neither test and becomes both ends, which is why the two ifs must not be joined by
// an else.
void Count(std::uint16_t cmd, std::uint16_t& low, std::uint16_t& high)
{
    if (cmd < low)
        low = cmd;
    if (cmd > high)
        high = cmd;
}

bool InRange(unsigned id, std::uint16_t low, std::uint16_t high)
{
    // Only the low word counts, so a WM_COMMAND wParam with its notification code in the high word
    // can be passed whole. An empty range (low 16000, high 0) matches nothing.
    const unsigned v = id & 0xFFFFu;
    return low <= v && v <= high;
}

} // namespace

CHotKeyTable::CHotKeyTable() = default;
CHotKeyTable::~CHotKeyTable() = default;

void CHotKeyTable::SetModifierType(int type)
{
    m_override = type == 2 ? FSHIFT : type == 3 ? FALT : FCONTROL;
}

int CHotKeyTable::GetModifierType() const
{
    switch (m_override) {
    case FSHIFT: return 2;
    case FCONTROL: return 1;
    case FALT: return 3;
    default: return -1;
    }
}

void CHotKeyTable::RemoveAll()
{
    m_rows.clear();
}

void CHotKeyTable::LoadLines(const std::vector<std::string>& lines)
{
    // Deletes the old rows, so a pointer from FindByCommand must not be kept across a load. The
    // accelerator entries still describe the old rows until BuildFromRows runs.
    RemoveAll();
    for (const std::string& line : lines) {
        auto row = std::make_unique<CHotKeyRow>();
        row->Parse(line);
        m_rows.push_back(std::move(row));
    }
}

void CHotKeyTable::Load()
{
    std::vector<std::string> lines;
    hk::ReadHotKeyLines(hk::kHotKeyFile, lines);
    LoadLines(lines);
}

void CHotKeyTable::ClearEntries()
{
    // The two command ranges are not touched here; BuildFromRows resets them itself.
    m_entries.fill(ACCEL{});
    m_used = 0;
    m_dropped = 0;
    m_hasTable = false;
}

void CHotKeyTable::BuildAccelerators(bool build)
{
    if (!build) {
        ClearEntries();
        return;
    }
    Load();
    BuildFromRows();
}

// Gives each row one entry, or two when the override modifier applies, and records the ids in the
// two ranges. Whatever the mode, range 1 ends up with the ids as stored and range 2 with the ids
// raised by 2000.
void CHotKeyTable::BuildFromRows()
{
    ClearEntries();
    m_r1Low = m_r2Low = kEmptyLow;
    m_r1High = m_r2High = 0;
    const std::uint16_t offset = hk::kSecondRangeOffset;
    for (const auto& row : m_rows) {
        // Only orders without a route of their own get a second entry, which fires the opposite
        // range while the override modifier is held. Mode 3 has no such entry.
        const bool wantsOverride = row->Kind == hk::kKindOrder && m_override != 0 && row->Route <= 0 &&
                                   m_mode != 3;
        std::uint8_t flags = FVIRTKEY | FNOINVERT;
        if (row->Modifiers & 1)
            flags |= FSHIFT;
        if (row->Modifiers & 2)
            flags |= FCONTROL;
        if (row->Modifiers & 4)
            flags |= FALT;
        // If the row already uses the override modifier, adding it would give the same combination
        // twice, and Translate would never reach the second entry.
        const bool override = wantsOverride && !(flags & m_override);
        // A row gets both its entries or none: with 1999 used, an override row is dropped, while a
        // later row needing one entry still fits.
        if (m_used + (override ? 2 : 1) > kMaxAccelerators) {
            ++m_dropped; // the table is full: later rows get no accelerator
            continue;
        }
        ACCEL& e = m_entries[m_used++];
        e.fVirt = flags;
        e.key = row->VirtualKey;
        const std::uint16_t id = row->CommandId;
        if (row->Route == 1) {
            e.cmd = static_cast<std::uint16_t>(id + offset);
            if (m_mode == 1)
                Count(e.cmd, m_r1Low, m_r1High);
            else
                Count(e.cmd, m_r2Low, m_r2High);
        } else if (row->Route == 2 || row->Route == 3) {
            e.cmd = id;
            if (m_mode == 1)
                Count(e.cmd, m_r2Low, m_r2High);
            else
                Count(e.cmd, m_r1Low, m_r1High);
        } else {
            // Mode 1 swaps the roles: row 11005 fires 13005 on its plain key and 11005 with the
            // override. In the other modes the plain key fires 11005.
            e.cmd = m_mode == 1 ? static_cast<std::uint16_t>(id + offset) : id;
            Count(e.cmd, m_r1Low, m_r1High);
        }
        if (override) {
            ACCEL& o = m_entries[m_used++];
            o.fVirt = static_cast<std::uint8_t>(flags | m_override);
            o.key = row->VirtualKey;
            o.cmd = m_mode == 1 ? id : static_cast<std::uint16_t>(id + offset);
            Count(o.cmd, m_r2Low, m_r2High);
        }
    }
    if (m_used == 0)
        return;
    // In mode 1 the loop counted the raised ids in range 1 and the stored ids in range 2; the swap
    // restores the common meaning of the ranges.
    if (m_mode == 1) {
        std::swap(m_r1Low, m_r2Low);
        std::swap(m_r1High, m_r2High);
    }
    m_hasTable = true;
}

CHotKeyRow* CHotKeyTable::FindByCommand(unsigned id) const
{
    // Compares with the stored id, so a command from the raised range, such as 13005, finds row
    // 11005 only after 2000 is taken off. With duplicate ids the first row wins.
    const unsigned v = id & 0xFFFFu;
    for (const auto& row : m_rows)
        if (row->CommandId == v)
            return row.get();
    return nullptr;
}

bool CHotKeyTable::InCommandRange1(unsigned id) const
{
    return InRange(id, m_r1Low, m_r1High);
}

bool CHotKeyTable::InCommandRange2(unsigned id) const
{
    return InRange(id, m_r2Low, m_r2High);
}

std::uint16_t CHotKeyTable::Translate(int virtualKey, std::uint8_t held) const
{
    // Rows without a key also have entries, with key 0; refusing virtualKey 0 keeps them from
    // firing.
    if (!m_hasTable || virtualKey <= 0)
        return 0;
    const std::uint8_t mask = FSHIFT | FCONTROL | FALT;
    held &= mask;
    for (std::size_t i = 0; i < m_used; ++i) {
        const ACCEL& e = m_entries[i];
        if (e.key == virtualKey && (e.fVirt & mask) == held)
            return e.cmd;
    }
    return 0;
}
