// Trade sound through QSoundEffect where Qt's multimedia module is built in, else the beep.
// The player is created once and reused for every trade.
#include "FrontEnd/Zari/ladder/ui/DomeSound.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

#ifdef TVL_HAVE_QT_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace tvl::ladder {

bool PlayTradeWav(const std::string& file) {
#ifdef TVL_HAVE_QT_MULTIMEDIA
    if (!file.empty() && QFileInfo::exists(QString::fromStdString(file))) {
        static QSoundEffect* effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
        effect->play();
        return true;
    }
#else
    (void)file;
#endif
    QApplication::beep();
    return false;
}

} // namespace tvl::ladder
