// The value-to-control walker of the settings pages and the control makers.
#include "FrontEnd/Zari/settings/sheet/PageBinding.h"

#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"
#include "gui/format/ResText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tvl::sheet {

// Carries page values to and from Qt controls, driven by Bind tables that pair a control id with a
// section and key. ToControls and FromControls look each control up by its id and let its runtime
// class decide how it is read or set, so a value returns under the key it came from when both get
// the same table. The makers give controls the ids this lookup needs, and the text helpers turn
// resource texts and file filters into the form Qt takes.
QString SheetText(unsigned id, const char* english)
{
    return QString::fromStdString(GuiResText(static_cast<int>(id), english));
}

QString SheetNodeName(const QString& name)
{
    // The names of the pages' caption paths ("Order Entry::Hotkeys"), one text id each.
    static const std::pair<const char*, unsigned> kNames[] = {
        {"General", 64660},       {"Quotes", 64661},           {"Notifications", 64662},
        {"Order Entry", 64663},   {"Hotkeys", 64664},          {"Listing Exchanges", 64665},
        {"Destinations", 64666},  {"Price Types", 64667},      {"Level 1", 64668},
        {"Level 2", 64669},       {"Futures", 64670},          {"Options", 64671},
        {"Basket", 64672},        {"Quick Order Entry", 64673}, {"Quick Keys", 64674},
        {"Keyboard", 64675},      {"Confirmations", 64676},    {"Miscellaneous", 64677}};
    // The comparison is exact and takes one name, not a whole caption path: "Hotkeys" is found,
    // "Order Entry::Hotkeys" is not and comes back unchanged.
    for (const auto& [english, id] : kNames)
        if (name == QLatin1String(english))
            return SheetText(id, english);
    return name;
}

void SelectText(QComboBox* c, const QString& text)
{
    // findText gives -1 when no item has exactly this text, which clears the selection. The edit
    // text is set after the index, because setting index -1 on an editable list empties its edit
    // field.
    const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    c->setCurrentIndex(i);
    if (c->isEditable() && i < 0)
        c->setEditText(text);
}

void ToControls(QWidget* page, const std::vector<Bind>& binds, const tvl::settings::PageValues& v)
{
    for (const Bind& b : binds) {
        QWidget* w = FindCtrl(page, b.ctrl);
        // A null w fails all three casts, so a binding without a control is skipped.
        if (auto* check = dynamic_cast<QCheckBox*>(w)) {
            check->setChecked(v.Bool(b.section, b.key));
        } else if (auto* list = dynamic_cast<QComboBox*>(w)) {
            // An index the list is too short for shows as no choice: value 4 in a list of three
            // items selects -1. The list must have its items before this runs.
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
            // Only lists look at the kind; check boxes and edits go by their class alone. With
            // nothing selected, -1 is stored.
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
    // Walks description and pattern pairs. "Text|*.x|Other|*.y||" splits into six parts; the empty
    // fifth ends the loop, giving "Text (*.x);;Other (*.y)". A last description without a pattern
    // is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        // Qt takes the patterns from the parentheses, so a description that already has one is
        // passed on as it is.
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
