// The hotkey-button bar editor's rules: what is offered, how buttons move between the offer and
// the bar, and how the bar is written back.
#include "FrontEnd/Zari/dialogs/HkButtonBarRules.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"

#include <algorithm>
#include <utility>

namespace tvl::dialogs {

// buttons must point to kMaxBarButtons entries, as all of them are scanned.
void CHkButtonBarModel::Open(const HkButtonDef* buttons, const std::vector<std::string>& hotkeyLines,
                             const CHotKeyTable& table, bool algoOnly)
{
    m_available.clear();
    m_bar.clear();
    // Unused entries hold id 0, so a hotkey with command id 0 counts as on the bar while any entry
    // is free, and is not offered.
    auto onBar = [buttons](unsigned id) {
        return std::any_of(buttons, buttons + kMaxBarButtons, [id](const HkButtonDef& b) { return b.nCmdId == id; });
    };
    for (const std::string& line : hotkeyLines) {
        // Blank lines and those starting with an asterisk carry no hotkey.
        if (line.empty() || line[0] == '*')
            continue;
        CHotKeyRow row;
        row.Parse(line);
        if (row.Name.empty() || onBar(row.CommandId) || (algoOnly && !row.IsAlgo))
            continue;
        m_available.push_back({row.Name, row.CommandId});
    }
    for (int i = 0; i < kMaxBarButtons; ++i) {
        if (buttons[i].nCmdId == 0)
            continue;
        // A button whose command the table doesn't know stays on the bar with an empty text, so
        // saving does not lose it.
        const CHotKeyRow* row = table.FindByCommand(buttons[i].nCmdId);
        m_bar.push_back({row ? row->Name : std::string(), buttons[i]});
    }
}

bool CHkButtonBarModel::CanAdd(int sel) const
{
    return sel >= 0 && sel < int(m_available.size()) && int(m_bar.size()) < kMaxBarButtons;
}

bool CHkButtonBarModel::Add(int sel, std::uint32_t crBack, std::uint32_t crText)
{
    if (!CanAdd(sel))
        return false;
    const HkAvailable hk = m_available[sel];
    m_bar.push_back({hk.text, HkButtonDef{hk.nCmdId, crBack, crText}});
    m_available.erase(m_available.begin() + sel);
    return true;
}

// Only text and command id return to the offer. The colours are dropped, and adding the hotkey
// again takes the ones passed to Add.
bool CHkButtonBarModel::Remove(int mark)
{
    if (!CanEditMarked(mark))
        return false;
    m_available.push_back({m_bar[mark].text, m_bar[mark].def.nCmdId});
    m_bar.erase(m_bar.begin() + mark);
    return true;
}

int CHkButtonBarModel::MoveUp(int mark)
{
    if (!CanMoveUp(mark))
        return -1;
    std::swap(m_bar[mark], m_bar[mark - 1]);
    return mark - 1;
}

int CHkButtonBarModel::MoveDown(int mark)
{
    if (!CanMoveDown(mark))
        return -1;
    std::swap(m_bar[mark], m_bar[mark + 1]);
    return mark + 1;
}

// Returns false without a valid mark, and the dialog then skips its refill.
bool CHkButtonBarModel::SetColour(int mark, bool background, std::uint32_t cr)
{
    if (!CanEditMarked(mark))
        return false;
    (background ? m_bar[mark].def.crBack : m_bar[mark].def.crText) = cr;
    return true;
}

bool CHkButtonBarModel::Save(HkButtonDef* buttons, int rowsIndex, bool fixedLayout, int& nRows) const
{
    if (m_bar.empty() && !fixedLayout)
        return false;
    // Clears the entries first, so those beyond the bar's end become unused and gaps between the
    // old ones close up.
    std::fill(buttons, buttons + kMaxBarButtons, HkButtonDef{});
    for (size_t i = 0; i < m_bar.size() && i < size_t(kMaxBarButtons); ++i)
        buttons[i] = m_bar[i].def;
    // Four rows chosen (index 3) with two buttons gives 2. No selection (-1) gives 0, as does an
    // empty bar in a fixed layout.
    nRows = std::min(rowsIndex + 1, int(m_bar.size()));
    return true;
}

} // namespace tvl::dialogs
