// Warnings and questions of the order entry as the application's message boxes.
#include "FrontEnd/Zari/level2/ui/L2BoxOrderHost.h"

#include "platform/ui/MessageBox.h"

namespace tvl::level2 {

void CL2BoxOrderHost::Warn(const std::string& text, const std::string& caption) {
    XMessageBox(owner_, text, caption, MB_OK | MB_ICONWARNING);
}

bool CL2BoxOrderHost::Ask(const std::string& text, const std::string& caption) {
    return XMessageBox(owner_, text, caption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

} // namespace tvl::level2
