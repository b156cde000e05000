// Texts and warnings of the pages and dialogs.
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QWidget>

// Converts resource ids and standard strings to QString and back, and shows a warning before
// moving the focus.
QString Res(int id)
{
    return QString::fromStdString(LoadResString(static_cast<unsigned>(id)));
}

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string S(const QString& s)
{
    return s.toStdString();
}

void WarnAndFocus(QWidget* owner, const std::string& text, int captionId, int focusCtrl)
{
    XMessageBox(owner, text, LoadResString(static_cast<unsigned>(captionId)), MB_OK | MB_ICONWARNING);
    // The focus is set after the box call returns; a zero id or a control not found leaves it
    // where it is.
    if (focusCtrl)
        if (QWidget* w = FindCtrl(owner, focusCtrl))
            w->setFocus();
}
