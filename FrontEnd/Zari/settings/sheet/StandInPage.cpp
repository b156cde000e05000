// The stand-in page's controls, made from the kinds of its values when it is first shown.
#include "FrontEnd/Zari/settings/sheet/StandInPage.h"

#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "platform/core/Numbers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

namespace {

// Builds one form row for each stored value and writes the rows back when the page is left.
// OnInitDialog picks a control from the kind the value holds and names it "Section|Key"; that
// object name is the only link from control to value, so ValueCtrl and OnKillActive look it up by
// the same name. Names are split at the first bar: "A|B|C" gives section A and key "B|C". The
// values are held by reference and must outlive the page.
std::pair<std::string, std::string> SplitName(const std::string& name)
{
    const auto bar = name.find('|');
    return {name.substr(0, bar), name.substr(bar + 1)};
}

QString ObjectName(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section + "|" + key);
}

} // namespace

CStandInPage::CStandInPage(const QString& caption, tvl::settings::PageValues& values, const QString& note,
                           QWidget* parent)
    : CTreePropPage(caption, parent), m_values(values)
{
    auto* inner = new QWidget;
    m_form = new QFormLayout(inner);
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    auto* top = new QVBoxLayout(this);
    if (!note.isEmpty())
        top->addWidget(new QLabel(note));
    top->addWidget(scroll);
}

void CStandInPage::OnInitDialog()
{
    for (const auto& [name, value] : m_values.All()) {
        const auto [section, key] = SplitName(name);
        const QString label = QString::fromStdString(key);
        QWidget* w = nullptr;
        if (auto* b = std::get_if<bool>(&value)) {
            auto* c = new QCheckBox;
            c->setChecked(*b);
            w = c;
        } else if (auto* i = std::get_if<int>(&value)) {
            auto* s = new QSpinBox;
            // A spin box starts with the range 0 to 99 and clamps what it is given, so without the
            // full int range a stored 250 would show as 99 and be written back as 99.
            s->setRange(INT_MIN, INT_MAX);
            s->setValue(*i);
            w = s;
        } else if (auto* d = std::get_if<double>(&value)) {
            w = new QLineEdit(QString::fromStdString(tvl::settings::DoubleText(*d)));
        } else if (auto* t = std::get_if<std::string>(&value)) {
            w = new QLineEdit(QString::fromStdString(*t));
        } else if (auto* c = std::get_if<std::uint32_t>(&value)) {
            w = new QLineEdit(QString::fromStdString(tvl::ColorToString(*c)));
        }
        w->setObjectName(ObjectName(section, key));
        m_form->addRow(label, w);
    }
}

QWidget* CStandInPage::ValueCtrl(const std::string& section, const std::string& key) const
{
    return findChild<QWidget*>(ObjectName(section, key));
}

bool CStandInPage::OnKillActive()
{
    // Walks a copy, since Set writes to the same values the loop is reading.
    for (const auto& [name, value] : std::map(m_values.All())) {
        const auto [section, key] = SplitName(name);
        QWidget* w = ValueCtrl(section, key);
        if (!w)
            continue;
        if (auto* c = qobject_cast<QCheckBox*>(w)) {
            m_values.Set(section, key, c->isChecked());
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            m_values.Set(section, key, s->value());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const std::string text = e->text().toStdString();
            // A line edit stands for three kinds of value, so the kind already stored decides how
            // its text is read back: as a number, as a colour or as it stands.
            if (std::holds_alternative<double>(value))
                m_values.Set(section, key, tvl::Atof(text));
            else if (std::holds_alternative<std::uint32_t>(value)) {
                int r = 0, g = 0, b = 0;
                std::sscanf(text.c_str(), "%d %d %d", &r, &g, &b);
                m_values.Set(section, key, tvl::Rgb(r, g, b));
            } else
                m_values.Set(section, key, text);
        }
    }
    return true;
}
