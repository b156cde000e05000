// The order forms' side colours through one sheet and a property.
#include "FrontEnd/Zari/level1/ui/L1SideLook.h"

#include <QString>
#include <QWidget>

#include "FrontEnd/Zari/level1/core/L1SideColours.h"
#include "gui/skin/StyleState.h"

namespace l1ui {

namespace {
QString Css(unsigned rgb) { return QString("rgb(%1,%2,%3)").arg((rgb >> 16) & 0xFF).arg((rgb >> 8) & 0xFF).arg(rgb & 0xFF); }
} // namespace

void ShowSideLook(QWidget* form, const char* formClass, const char* texts, const std::string& side)
{
    const QString state = QLatin1String(l1::SideLookName(l1::SideLookOf(side)));
    // A new sheet would style every control of the form again (and make each combo box build its list).
    if (form->styleSheet().isEmpty()) {
        form->setProperty("side", state);
        QString sheet = QStringLiteral("%1 { background: %2; } ").arg(QLatin1String(formClass), Css(l1::SideGround(l1::SideLook::None)));
        for (l1::SideLook look : {l1::SideLook::Buy, l1::SideLook::Sell})
            sheet += QStringLiteral("%1[side=\"%2\"] { background: %3; } ")
                         .arg(QLatin1String(formClass), QLatin1String(l1::SideLookName(look)), Css(l1::SideGround(look)));
        sheet += QStringLiteral("%1 { color: %2; }").arg(QLatin1String(texts), Css(l1::kSideText));
        form->setStyleSheet(sheet);
        form->setAttribute(Qt::WA_StyledBackground, true);
        return;
    }
    tvlgui::SetStyleState(form, "side", state);
}

QColor SideTextColour() { return QColor::fromRgb(l1::kSideText); }

} // namespace l1ui
