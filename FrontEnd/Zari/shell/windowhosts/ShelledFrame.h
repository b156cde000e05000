// A window that owns the shell object it was built over, and the factory of such windows whose
// shell notes whether another window of the kind is already open.
#pragma once
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <algorithm>
#include <memory>

namespace tvl::windowhosts {

template <class Frame, class Shell>
class CShelledFrame final : public Frame {
public:
    CShelledFrame(std::unique_ptr<Shell> shell, int number) : Frame(*shell, number), m_pShell(std::move(shell)) {}

private:
    std::unique_ptr<Shell> m_pShell;
};

// The window numbered by its section (at least 1), closing deletes it.
template <class Frame, class Shell>
CBaseFrame* CreateShelledFrame(const tvl::windows::CWindowArgs& args)
{
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    auto shell = std::make_unique<Shell>(*global);
    shell->m_bOther = global->CountOpenWindows(Frame::kWindowKind) > 0;
    // Opened from the menu (0) the window reads the kind's defaults, which the trader's close writes.
    auto* frame = new CShelledFrame<Frame, Shell>(std::move(shell), args.SectionNumber);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
