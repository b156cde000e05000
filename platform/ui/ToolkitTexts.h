// The toolkit's own texts (the standard buttons Yes, No, OK, Cancel of message boxes and dialogs) in
// the program's display language, as the system shows its buttons in the user's language.
#pragma once
#include "platform/ui/MessageBox.h"

#include <QString>

#include <string>

// Installs the toolkit's translation for the language code ("POR", "CHI"), replacing one installed
// before; "ENG" or a code without a translation leaves the toolkit's English. True when a
// translation is in use afterwards.
bool UseToolkitTexts(const std::string& languageCode);

// The toolkit's text of a standard button by its result id (IDOK, IDCANCEL, IDYES, IDNO) in the
// language installed above: the words the message boxes' own buttons show.
QString StandardButtonText(int id);
