// The one sound player, on Qt's sound effect where the multimedia module is built in.
#include "FrontEnd/Zari/shell/windowhosts/ProgramSound.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#if TVL_WITH_SOUND
#include <QSoundEffect>
#endif

#include "FrontEnd/Zari/shell/Global.h"

namespace tvl::shell::hosts {

void PlayProgramSound(CGlobal& global, const std::string& file)
{
#if TVL_WITH_SOUND
    if (!file.empty() && QFileInfo::exists(QString::fromStdString(file))) {
        static QPointer<QSoundEffect> player;
        if (!player) {
            player = new QSoundEffect(qApp);
            player->setObjectName(QStringLiteral("tradeSound"));  // the name the trade notices gave it first
        }
        player->stop();
        player->setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
        player->play();
        return;
    }
    global.WriteLog("Sound " + file + " not found");
#else
    global.WriteLog("Sound " + file + " not played (no sound player)");
#endif
    QApplication::beep();
}

} // namespace tvl::shell::hosts
