// Picking a font in the toolkit's own font dialog (the same on every desktop), starting from the
// font given; the settings dialogs' "Font..." buttons use it.
#pragma once

class QFont;
class QWidget;

// True with font set to the pick; false, font unchanged, when the trader cancels. Without effects
// the dialog offers no underline or strike-out (for fonts that cannot show them) and the pick
// carries neither.
bool PickFont(QWidget* parent, QFont& font, bool effects = true);
