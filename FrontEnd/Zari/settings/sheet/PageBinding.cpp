// The value-to-control walker of the settings pages and the control makers.
#include "FrontEnd/Zari/settings/sheet/PageBinding.h"

#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tvl::sheet {

void SelectText(QComboBox* c, const QString& text)
{
    const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    c->setCurrentIndex(i);
    if (c->isEditable() && i < 0)
        c->setEditText(text);
}

void ToControls(QWidget* page, const std::vector<Bind>& binds, const tvl::settings::PageValues& v)
{
    for (const Bind& b : binds) {
        QWidget* w = FindCtrl(page, b.ctrl);
        if (auto* check = dynamic_cast<QCheckBox*>(w)) {
            check->setChecked(v.Bool(b.section, b.key));
        } else if (auto* list = dynamic_cast<QComboBox*>(w)) {
            if (b.kind == BindKind::Index)
                list->setCurrentIndex(v.Int(b.section, b.key) < list->count() ? v.Int(b.section, b.key) : -1);
            else
                SelectText(list, Q(v.Text(b.section, b.key)));
        } else if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
            edit->setText(Q(v.Text(b.section, b.key)));
        }
    }
}

void FromControls(const QWidget* page, const std::vector<Bind>& binds, tvl::settings::PageValues& v)
{
    for (const Bind& b : binds) {
        QWidget* w = FindCtrl(page, b.ctrl);
        if (auto* check = dynamic_cast<QCheckBox*>(w)) {
            v.Set(b.section, b.key, check->isChecked());
        } else if (auto* list = dynamic_cast<QComboBox*>(w)) {
            if (b.kind == BindKind::Index)
                v.Set(b.section, b.key, list->currentIndex());
            else
                v.Set(b.section, b.key, S(list->currentText()));
        } else if (auto* edit = dynamic_cast<QLineEdit*>(w)) {
            v.Set(b.section, b.key, S(edit->text()));
        }
    }
}

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        out << (parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + QStringLiteral(" (") + parts[i + 1] + ')');
    }
    return out.join(QStringLiteral(";;"));
}

QCheckBox* MakeCheck(int id, const QString& text) { return WithId(new QCheckBox(text), id); }

QComboBox* MakeList(int id, const std::vector<int>& itemIds, bool editable)
{
    auto* c = WithId(new QComboBox, id);
    tvlgui::SetComboEditable(c, editable);
    for (int item : itemIds)
        c->addItem(Res(item));
    return c;
}

QComboBox* MakeTextList(int id, const std::vector<std::string>& items, bool editable)
{
    auto* c = WithId(new QComboBox, id);
    tvlgui::SetComboEditable(c, editable);
    for (const std::string& item : items)
        c->addItem(Q(item));
    return c;
}

QLineEdit* MakeEdit(int id) { return WithId(new QLineEdit, id); }

} // namespace tvl::sheet
