// Text of a form control through whichever widget holds the field: combo box or line edit.
#include "FrontEnd/Zari/level1/ui/L1FieldControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

// Reads and writes a field's text, telling a combo box from a line edit by a cast. Anything but a
// combo box must be a line edit, as that cast is not tested. The setters differ only for combo
// boxes; for other widgets the later two hand over to SetL1ControlText.
std::string L1ControlText(const QWidget* w)
{
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText().toStdString();
    return static_cast<const QLineEdit*>(w)->text().toStdString();
}

void SetL1ControlText(QWidget* w, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(t);
        else
            c->setCurrentIndex(std::max(0, c->findText(t)));
        return;
    }
    auto* e = static_cast<QLineEdit*>(w);
    e->setText(t);
    if (e->hasFocus())
        e->selectAll();
}

void SelectL1ControlText(QWidget* w, const std::string& text)
{
    auto* c = qobject_cast<QComboBox*>(w);
    if (!c) {
        SetL1ControlText(w, text);
        return;
    }
    const QString t = QString::fromStdString(text);
    // The match is exact and case-sensitive: "day" does not find "Day" and gives -1.
    const int i = c->findText(t);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(t);
    else
        c->setCurrentIndex(0);
}

void SelectListedL1ControlText(QWidget* w, const std::string& text)
{
    auto* c = qobject_cast<QComboBox*>(w);
    if (!c) {
        SetL1ControlText(w, text);
        return;
    }
    // An unlisted text gives index -1, no selection, so it never shows as the first entry.
    c->setCurrentIndex(c->findText(QString::fromStdString(text)));
    if (c->currentIndex() < 0 && c->isEditable())
        c->setEditText(QString());
}
