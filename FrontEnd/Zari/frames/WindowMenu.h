// The window menu over the base's commands: the entries of the window's kind with the texts of the
// language library, ticked and enabled from the window's flags each time the menu opens.
#pragma once

class CBaseFrame;
class QMenu;

namespace tvl::frames {

// Fills `menu` (each action carries its command id as "ctrlId"); a pick runs the window's command.
void AddBaseWindowMenu(QMenu* menu, CBaseFrame* frame);

// Brings the ticks and the enabled states of a filled menu up to date (runs on every opening).
void UpdateBaseWindowMenu(QMenu* menu, const CBaseFrame* frame);

} // namespace tvl::frames
