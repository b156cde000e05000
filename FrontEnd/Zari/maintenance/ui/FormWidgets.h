// Small widget helpers of the maintenance forms: texts of the language library with an English
// stand-in, field values as text and numbers, combos that take a text as their entry.
#pragma once
#include "FrontEnd/Zari/maintenance/MaintSpin.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

namespace tvl::maintenance::form {

inline QString Res(int id, const char* english) {
    const std::string s = ::LoadResString(static_cast<unsigned>(id));
    return QString::fromStdString(s.empty() ? std::string(english) : s);
}
inline std::string Text(const QLineEdit* e) { return e->text().toStdString(); }
inline std::string Text(const QComboBox* c) { return c->currentText().toStdString(); }
// A quantity as typed, thousands separators and all.
inline int IntOf(const QLineEdit* e) { return e->text().remove(',').toInt(); }
// The text becomes the combo's entry, added when the list lacks it.
inline void SelectText(QComboBox* c, const std::string& text) {
    const QString t = QString::fromStdString(text);
    int i = c->findText(t);
    if (i < 0 && !t.isEmpty()) {
        c->addItem(t);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
    if (c->isEditable())
        c->setEditText(t);
}
// A station list: an empty entry, every named station, then the extra one when it is missing;
// the typed text stays.
inline void FillStationCombo(QComboBox* c, const std::vector<std::string>& stations, const std::string& extra) {
    const QString current = c->currentText();
    c->clear();
    c->addItem(QString());
    for (const std::string& s : stations)
        if (!s.empty())
            c->addItem(QString::fromStdString(s));
    if (!extra.empty() && c->findText(QString::fromStdString(extra)) < 0)
        c->addItem(QString::fromStdString(extra));
    c->setCurrentIndex(c->findText(current));
    c->setEditText(current);
}
// The steps of a quantity's and a price's spin arrows on their field.
inline std::function<void(int)> QuantitySpin(QLineEdit* e) {
    return [e](int d) { e->setText(QString::number(SpinQuantity(IntOf(e), d))); };
}
inline std::function<void(int)> PriceSpin(QLineEdit* e, double increment, std::function<bool()> negative) {
    return [e, increment, negative = std::move(negative)](int d) {
        e->setText(QString::fromStdString(SpinPrice(e->text().toStdString(), d, increment, negative())));
    };
}
inline QComboBox* Combo(bool editable) {
    auto* c = new QComboBox;
    tvlgui::SetComboEditable(c, editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
inline QLineEdit* IntEdit() {
    auto* e = new QLineEdit;
    e->setValidator(new QIntValidator(-2147483647, 2147483647, e));
    return e;
}

} // namespace tvl::maintenance::form
