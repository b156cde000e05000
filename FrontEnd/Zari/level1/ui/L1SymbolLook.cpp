// The symbol field's looks through one sheet and a property.
#include "FrontEnd/Zari/level1/ui/L1SymbolLook.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStyle>

#include <cstdint>
#include <tuple>

#include "FrontEnd/Zari/level1/core/L1SymbolColours.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleState.h"

namespace l1ui {

namespace {
unsigned SkinRgb(int i)
{
    const std::uint32_t bgr = GetSkinColor(i); // 0x00BBGGRR
    return static_cast<unsigned>(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
}

QString Css(unsigned rgb)
{
    return QString("rgb(%1,%2,%3)").arg((rgb >> 16) & 0xFF).arg((rgb >> 8) & 0xFF).arg(rgb & 0xFF);
}

// Each look's colours for the box and its edit, as the field showed them with a sheet of its own.
QString LooksSheet()
{
    QString sheet;
    for (const auto& [name, quick, loaded] :
         {std::tuple{"quick", true, true}, std::tuple{"loaded", false, true}, std::tuple{"typed", false, false}}) {
        const CL1Colours c = L1SymbolColours(quick, loaded, SkinRgb);
        sheet += QString("QComboBox[l1SymbolLook=\"%1\"], QComboBox[l1SymbolLook=\"%1\"] QLineEdit { background: %2; color: %3; } ")
                     .arg(QLatin1String(name), Css(c.Window), Css(c.Text));
    }
    return sheet;
}
} // namespace

void ShowSymbolLook(QWidget* field, const char* look)
{
    if (field == nullptr)
        return;
    const QString state = QString::fromLatin1(look);
    const QString sheet = LooksSheet();
    if (field->styleSheet() != sheet) { // the first time, or the skin's colours changed
        field->setProperty("l1SymbolLook", state);
        field->setStyleSheet(sheet);
        return;
    }
    if (field->property("l1SymbolLook").toString() == state)
        return;
    tvlgui::SetStyleState(field, "l1SymbolLook", state);
    // The edit's rules select on the box's property: it is styled again with it.
    if (auto* box = qobject_cast<QComboBox*>(field); box != nullptr && box->lineEdit() != nullptr) {
        QLineEdit* edit = box->lineEdit();
        edit->style()->unpolish(edit);
        edit->style()->polish(edit);
        edit->update();
    }
}

} // namespace l1ui
