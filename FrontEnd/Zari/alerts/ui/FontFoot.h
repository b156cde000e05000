// The foot the alert windows' settings dialogs share: the font's text with "Font..." and
// "Defaults" on one line, then OK and Cancel.
#pragma once
#include <QFontDialog>

#include <functional>

class QDialog;
class QLabel;
class QVBoxLayout;

namespace tvl::alerts {

// Adds the foot to layout and returns the font's text. "Font..." lets the trader pick into font
// (chosen runs after a pick); "Defaults" runs defaults; OK and Cancel accept and reject dlg.
QLabel* AddFontFoot(QDialog& dlg, QVBoxLayout& layout, QFont& font, QFontDialog::FontDialogOptions options,
                    std::function<void()> chosen, std::function<void()> defaults);

} // namespace tvl::alerts
