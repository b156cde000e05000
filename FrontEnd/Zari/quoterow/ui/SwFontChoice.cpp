// The font dialog over the settings' font text.
#include "FrontEnd/Zari/quoterow/ui/SwFontChoice.h"

#include "FrontEnd/Zari/quoterow/model/SwSettings.h"
#include "platform/core/Format.h"

#include <QFontDialog>

#include <algorithm>

namespace tvl::quotelists {

// Opens Qt's own font dialog on the stored font and rebuilds the text from the choice: family,
// size, bold and italic are taken over, the ten fields after them are fixed.
bool ChooseSwFont(QWidget* parent, std::string& fontText)
{
    SwFontSpec fs;
    SwParseFont(fontText, fs);
    QFont f(QString::fromStdString(fs.Face), fs.Points);
    f.setBold(fs.Bold);
    f.setItalic(fs.Italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, f, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (!ok)
        return false;
    // pointSize() is -1 for a font sized in pixels, hence the floor of 1.
    fontText = Format("%s,%d,%d,%d,0,0,0,0,0,1,3,2,1,34", chosen.family().toStdString().c_str(),
                      std::max(1, chosen.pointSize()), chosen.bold() ? 1 : 0, chosen.italic() ? 1 : 0);
    return true;
}

} // namespace tvl::quotelists
