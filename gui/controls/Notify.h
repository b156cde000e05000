// The notification codes the controls report with (the system's WM_COMMAND codes, which callers
// switch on), and moving the focus to the next tab stop. Control ids come from platform/ui.
#pragma once
#include "platform/ui/CtrlId.h"

class QWidget;
class QObject;

namespace TvlNotify {
inline constexpr int CbnSelChange = 1;
inline constexpr int CbnSelEndOk = 9;
inline constexpr int EnChange = 0x0300;
inline constexpr int BnClicked = 0;
inline constexpr int TypedChar = 0x0102;      // low word holds the character, not a control id
inline constexpr int HdrRButtonDown = 0x0204;
inline constexpr int HdrMouseMove = 0x0200;
inline constexpr int HdrRButtonUp = 0x8204;
inline constexpr int AppColumnsResized = 0x8000 + 0x206;
inline constexpr int AppColumnOrderChanged = 0x8000 + 0x209;
inline constexpr int FixedListFrameChanged = 0x8206;
inline constexpr int FormatQuantity = 0x820B;
} // namespace TvlNotify


// Moves the focus to the next tab-stop control after `from` (after its combo, when `from` is the
// edit field of one). Nothing happens when there is none.
void TvlGoToNextCtrl(QWidget* from);
