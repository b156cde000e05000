// Every core message is an OK box; tests answer it through the message-box answerer.
#include "addons/Bundlex/ui/BoxMessages.h"

#include "platform/ui/MessageBox.h"

namespace tvl::bundlex {

void BoxMessages::Show(const std::string& text, const std::string& title) { XMessageBox(owner_, text, title, MB_OK); }

} // namespace tvl::bundlex
