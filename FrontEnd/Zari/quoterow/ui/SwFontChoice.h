// The quote lists' font choice: the font dialog opened on a font as the settings keep it, and the
// chosen font written back in that form.
#pragma once
#include <string>

class QWidget;

namespace tvl::quotelists {

// False (the text unchanged) when the trader cancels.
bool ChooseSwFont(QWidget* parent, std::string& fontText);

} // namespace tvl::quotelists
