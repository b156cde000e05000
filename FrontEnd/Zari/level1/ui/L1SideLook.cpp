// The order forms' side colours through one sheet and a property.
#include "FrontEnd/Zari/level1/ui/L1SideLook.h"

#include <QString>
#include <QWidget>

#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "gui/skin/StyleState.h"

namespace l1ui {

void ShowSideLook(QWidget* form, const char* formClass, const char* texts, const std::string& side)
{
    const QString state = l1::IsBuySide(side) ? QStringLiteral("buy") : side.empty() ? QStringLiteral("none") : QStringLiteral("sell");
    // A new sheet would style every control of the form again (and make each combo box build its list).
    if (form->styleSheet().isEmpty()) {
        form->setProperty("side", state);
        form->setStyleSheet(QStringLiteral("%1 { background: rgb(45,45,45); } %1[side=\"buy\"] { background: rgb(0,0,128); } "
                                           "%1[side=\"sell\"] { background: rgb(128,0,0); } %2 { color: rgb(230,230,230); }")
                                .arg(QLatin1String(formClass), QLatin1String(texts)));
        form->setAttribute(Qt::WA_StyledBackground, true);
        return;
    }
    tvlgui::SetStyleState(form, "side", state);
}

} // namespace l1ui
