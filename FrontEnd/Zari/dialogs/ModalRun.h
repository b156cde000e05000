// Runs a common dialog modally: through the frame list (every window disabled while it is up) when
// the caller has one, else as a plain modal run.
#pragma once

class QDialog;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

int RunModal(tvl::frames::CFrameList* frames, QDialog* dialog, bool disableAll = true);

} // namespace tvl::dialogs
