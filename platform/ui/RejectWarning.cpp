// The reject warning: the beep, and the sound file played without waiting for it (through the
// multimedia module; a beep where Qt has none or the file is missing).
#include "platform/ui/RejectWarning.h"

#include "platform/core/Paths.h"

#include <QApplication>
#include <QFileInfo>
#ifdef TVL_HAS_MULTIMEDIA
#include <QSoundEffect>
#include <QUrl>
#endif

namespace {
RejectWarningHook& Hook()
{
    static RejectWarningHook hook;
    return hook;
}
} // namespace

std::vector<RejectWarningCue> RejectWarningCues(const RejectWarningSettings& s)
{
    std::vector<RejectWarningCue> cues;
    if (s.Beep)
        cues.push_back({true, {}});
    if (s.Sound)
        cues.push_back(s.WavFile.empty() ? RejectWarningCue{true, {}} : RejectWarningCue{false, s.WavFile});
    return cues;
}

namespace {
void PlayFile(const std::string& file)
{
    const QString path = QString::fromStdString(tvl::MapPath(file));
    if (!QFileInfo::exists(path)) {
        QApplication::beep();
        return;
    }
#ifdef TVL_HAS_MULTIMEDIA
    // One player for the program: a new warning replaces the one still sounding.
    static QSoundEffect* player = new QSoundEffect(qApp);
    player->stop();
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
#else
    QApplication::beep();
#endif
}
} // namespace

void PlayRejectWarning(const RejectWarningSettings& s)
{
    for (const RejectWarningCue& cue : RejectWarningCues(s)) {
        if (Hook())
            Hook()(cue);
        else if (cue.Beep)
            QApplication::beep();
        else
            PlayFile(cue.File);
    }
}

RejectWarningHook SetRejectWarningHook(RejectWarningHook hook)
{
    RejectWarningHook before = std::move(Hook());
    Hook() = std::move(hook);
    return before;
}
