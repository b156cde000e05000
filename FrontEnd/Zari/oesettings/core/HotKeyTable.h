// The station's hotkey table: the rows of the hotkey file, and the accelerator entries that every
// order window translates its key presses through, with the two command-id ranges they fire.
#pragma once
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Accelerator flags (the Win32 ACCEL flags byte).
constexpr std::uint8_t FVIRTKEY = 0x01;
constexpr std::uint8_t FNOINVERT = 0x02;
constexpr std::uint8_t FSHIFT = 0x04;
constexpr std::uint8_t FCONTROL = 0x08;
constexpr std::uint8_t FALT = 0x10;

struct ACCEL {
    std::uint8_t fVirt = 0;
    std::uint16_t key = 0;
    std::uint16_t cmd = 0;
};

class CHotKeyTable {
public:
    static constexpr std::size_t kMaxAccelerators = 2000;
    static constexpr std::uint16_t kEmptyLow = 16000;

    CHotKeyTable();
    ~CHotKeyTable();
    CHotKeyTable(const CHotKeyTable&) = delete;
    CHotKeyTable& operator=(const CHotKeyTable&) = delete;

    // OES-HotKeys "Mode": 1, 2 or 3.
    void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    // 2 Shift, 3 Alt, anything else Ctrl.
    void SetModifierType(int type);
    // 2 Shift, 1 Ctrl, 3 Alt; -1 before the first SetModifierType.
    int GetModifierType() const;
    std::uint16_t OverrideFlag() const { return m_override; }

    // Empties the table, then reads ".\$TvlHotKey.dat" (no file: the table stays empty).
    void Load();
    // The same from lines already read (what Load does after reading the file).
    void LoadLines(const std::vector<std::string>& lines);
    void RemoveAll();

    // false: drops the accelerators. true: loads the file and builds them for the mode and override.
    void BuildAccelerators(bool build);
    // Builds from the rows the table holds now (BuildAccelerators(true) without loading).
    void BuildFromRows();

    CHotKeyRow* FindByCommand(unsigned id) const;
    bool InCommandRange1(unsigned id) const;
    bool InCommandRange2(unsigned id) const;

    // Whether an accelerator table exists (at least one entry was built).
    bool HasAccelerators() const { return m_hasTable; }
    // The command of the first entry whose key and Shift/Ctrl/Alt state match exactly; 0 for none.
    // held holds FSHIFT, FCONTROL and FALT.
    std::uint16_t Translate(int virtualKey, std::uint8_t held) const;

    const std::vector<std::unique_ptr<CHotKeyRow>>& Rows() const { return m_rows; }
    const std::array<ACCEL, kMaxAccelerators>& Entries() const { return m_entries; }
    std::size_t EntryCount() const { return m_used; }
    // Rows that could get no accelerator because the 2000 entries were full.
    std::size_t DroppedRows() const { return m_dropped; }
    std::uint16_t Range1Low() const { return m_r1Low; }
    std::uint16_t Range1High() const { return m_r1High; }
    std::uint16_t Range2Low() const { return m_r2Low; }
    std::uint16_t Range2High() const { return m_r2High; }

private:
    void ClearEntries();

    int m_mode = 2;
    std::uint16_t m_override = 0;
    std::uint16_t m_r1Low = kEmptyLow, m_r1High = 0, m_r2Low = kEmptyLow, m_r2High = 0;
    bool m_hasTable = false;
    std::array<ACCEL, kMaxAccelerators> m_entries{};
    std::size_t m_used = 0;
    std::size_t m_dropped = 0;
    std::vector<std::unique_ptr<CHotKeyRow>> m_rows;
};
