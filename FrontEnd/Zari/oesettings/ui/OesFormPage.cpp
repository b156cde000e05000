// The table-built settings page: controls made from the value table, the transfers both ways, the
// checks on leaving and the idle enabling.
#include "FrontEnd/Zari/oesettings/ui/OesFormPage.h"

#include "FrontEnd/Zari/oesettings/core/MessagesMiscModels.h"
#include "FrontEnd/Zari/oesettings/ui/PageLabels.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "gui/controls/ColourButton.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/format/Separators.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Turns a model's field table into controls and keeps the two in step. Build files each control
// under its id in m_ctrls; ToControls and FromControls walk the same table and pass over ids
// without a control, which leaves skipped values to derived pages. While the page is up the
// controls hold the newest values, so a click, leaving and the idle update first pull them into
// the model and then apply its rules. Until OnInitDialog has set m_built, leaving and updating do
// nothing.
QString EntryText(int id)
{
    if (id == kCurrencyEntry) {
        const QString symbol = QLocale().currencySymbol(QLocale::CurrencySymbol);
        return symbol.isEmpty() ? QStringLiteral("$") : symbol.left(5);
    }
    return Res(id);
}

// Prints six decimals and strips what is not needed: 0.250000 becomes 0.25, and 100.000000 becomes
// 100 because the stripping of zeros ends at the point.
QString ShortNumber(double v)
{
    std::string t = Format("%.6f", v);
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return Q(t);
}
} // namespace

// The model is held by reference and must live as long as the page uses it.
COesFormPage::COesFormPage(const QString& caption, COesFormModel& model, QWidget* parent)
    : CTreePropPage(caption, parent), m_model(model)
{
    RunDialog = [](QDialog& d) { return d.exec(); };
}

int COesFormPage::Run(QDialog& d)
{
    return RunDialog ? RunDialog(d) : d.exec();
}

QWidget* COesFormPage::Control(int ctrl) const
{
    const auto it = m_ctrls.find(ctrl);
    return it == m_ctrls.end() ? nullptr : it->second;
}

// Runs once, from the first AddButton or AddWidget or else from OnInitDialog. Ids passed to
// SkipControl after that have no effect, as the controls already exist.
void COesFormPage::Build()
{
    auto* outer = new QVBoxLayout(this);
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    m_grid = new QGridLayout;
    bodyLayout->addLayout(m_grid);
    m_extra = new QVBoxLayout;
    bodyLayout->addLayout(m_extra);
    bodyLayout->addStretch(1);
    area->setWidget(body);
    outer->addWidget(area);

    // Two row counters let check boxes and labelled values grow side by side: a check, a number
    // and a second check land in row 0 column 0, row 0 columns 1 and 2, and row 1 column 0.
    int checkRow = 0, valueRow = 0;
    for (const OesField& f : m_model.Fields()) {
        // A field without a label gets no control, so the transfers leave its model value alone.
        if (f.label == nullptr || std::find(m_skipped.begin(), m_skipped.end(), f.ctrl) != m_skipped.end())
            continue;
        const QString label = PageLabel(f.label);
        QWidget* w = nullptr;
        switch (f.kind) {
        case OesKind::Check: {
            auto* box = WithId(new QCheckBox(label), f.ctrl);
            const int ctrl = f.ctrl;
            // The clicked signal is not sent by setChecked, so filling the page does not run the
            // click rules.
            connect(box, &QCheckBox::clicked, this, [this, ctrl](bool on) { OnCheckClicked(ctrl, on); });
            m_grid->addWidget(box, checkRow++, 0);
            w = box;
            break;
        }
        case OesKind::Index: {
            auto* combo = WithId(new QComboBox, f.ctrl);
            for (int id : f.entries)
                combo->addItem(EntryText(id));
            w = combo;
            break;
        }
        case OesKind::Color: {
            auto* button = new CColourButton(nullptr, f.ctrl);
            SetCtrlId(button, f.ctrl);
            button->SetDefaultText(Res(2600));
            button->SetDefaultColour(static_cast<std::uint32_t>(f.def));
            button->setMinimumWidth(80);
            w = button;
            break;
        }
        case OesKind::Double: { // decimals only, at most six of them
            auto* e = WithId(new CDoubleEdit, f.ctrl);
            e->SetPrecision(6);
            w = e;
            break;
        }
        default: w = WithId(new QLineEdit, f.ctrl); break;
        }
        if (f.kind != OesKind::Check) {
            m_grid->addWidget(new QLabel(label), valueRow, 1);
            m_grid->addWidget(w, valueRow++, 2);
        }
        m_ctrls[f.ctrl] = w;
    }
    // m_extra is already set here, so AddButton does not call Build again.
    if (m_model.HasDefaults())
        AddButton(1278, PageLabel("Defaults"), [this] { OnDefaults(); });
}

QPushButton* COesFormPage::AddButton(int id, const QString& text, std::function<void()> onClick)
{
    auto* b = WithId(new QPushButton(text), id);
    connect(b, &QPushButton::clicked, this, [f = std::move(onClick)] { f(); });
    b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (!m_extra)
        Build();
    m_extra->addWidget(b);
    m_buttons.push_back(b);
    return b;
}

void COesFormPage::AddWidget(QWidget* w)
{
    if (!m_extra)
        Build();
    m_extra->addWidget(w);
}

void COesFormPage::OnInitDialog()
{
    if (!m_grid)
        Build();
    m_built = true;
    // The extra widgets must exist before ToControls, whose overrides fill them, and OnShow comes
    // before it so that what it changes in the model is shown.
    BuildExtra();
    m_model.OnShow();
    ToControls();
    OnUpdateControls();
}

void COesFormPage::ToControls()
{
    m_loading = true;
    for (const OesField& f : m_model.Fields()) {
        QWidget* w = Control(f.ctrl);
        if (!w)
            continue;
        switch (f.kind) {
        case OesKind::Check: static_cast<QCheckBox*>(w)->setChecked(m_model.Check(f.ctrl)); break;
        case OesKind::Index: static_cast<QComboBox*>(w)->setCurrentIndex(m_model.Int(f.ctrl)); break;
        case OesKind::Int:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(QString::number(m_model.Int(f.ctrl)));
            break;
        case OesKind::Double:
            if (auto* d = qobject_cast<CDoubleEdit*>(w)) {
                // The number is written with a point and then given the user's separator, so 0.25
                // shows as 0,25 where that is a comma. The plain edit below keeps the point.
                QString t = ShortNumber(m_model.Dbl(f.ctrl));
                t.replace(QLatin1Char('.'), Q(tvlgui::GetUserSeparators().Decimal));
                d->setText(t);
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->setText(ShortNumber(m_model.Dbl(f.ctrl)));
            }
            break;
        case OesKind::Text:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(Q(m_model.Text(f.ctrl)));
            break;
        case OesKind::Color: static_cast<CColourButton*>(w)->SetColour(m_model.Color(f.ctrl)); break;
        }
    }
    m_loading = false;
}

void COesFormPage::FromControls()
{
    for (const OesField& f : m_model.Fields()) {
        QWidget* w = Control(f.ctrl);
        if (!w)
            continue;
        switch (f.kind) {
        case OesKind::Check: m_model.SetInt(f.ctrl, static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0); break;
        // A combo with nothing selected stores -1.
        case OesKind::Index: m_model.SetInt(f.ctrl, static_cast<QComboBox*>(w)->currentIndex()); break;
        case OesKind::Int:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                m_model.SetInt(f.ctrl, tvl::Atoi(S(e->text())));
            break;
        case OesKind::Double:
            if (auto* d = qobject_cast<CDoubleEdit*>(w))
                m_model.SetDbl(f.ctrl, d->GetValue());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                m_model.SetDbl(f.ctrl, tvl::Atof(S(e->text().trimmed())));
            break;
        case OesKind::Text:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                m_model.SetText(f.ctrl, S(e->text()));
            break;
        case OesKind::Color: m_model.SetColor(f.ctrl, static_cast<CColourButton*>(w)->GetColour()); break;
        }
    }
}

void COesFormPage::OnCheckClicked(int ctrl, bool on)
{
    if (m_loading)
        return;
    // Typed but not yet stored values are pulled first; otherwise ToControls below would overwrite
    // them with the model's older ones. OnClick may then change other values, which ToControls
    // shows.
    FromControls();
    m_model.SetInt(ctrl, on ? 1 : 0);
    m_model.OnClick(ctrl);
    ToControls();
    OnUpdateControls();
}

void COesFormPage::OnDefaults()
{
    // The controls are not pulled first, so a value that SetDefaults leaves alone goes back to
    // what the model last held.
    m_model.SetDefaults();
    ToControls();
    OnUpdateControls();
}

void COesFormPage::Report(const OesCheckFailure& f)
{
    const std::string text = f.textId > 0 ? LoadResString(static_cast<unsigned>(f.textId)) : std::string();
    WarnAndFocus(this, text, f.captionId, f.focusCtrl);
}

bool COesFormPage::OnKillActive()
{
    if (!m_built)
        return true;
    // The model takes the values before they are checked, so it holds them even when the check
    // fails and the page stays.
    FromControls();
    if (const OesCheckFailure f = m_model.Validate()) {
        Report(f);
        return false;
    }
    return true;
}

void COesFormPage::OnUpdateControls()
{
    if (!m_built)
        return;
    // Enabled answers from the model, so the model needs the current control values first. The
    // call is virtual and also pulls a derived page's own controls.
    FromControls();
    for (const auto& [ctrl, w] : m_ctrls)
        w->setEnabled(m_model.Enabled(ctrl));
    for (QPushButton* b : m_buttons)
        b->setEnabled(m_model.Enabled(GetCtrlId(b)));
}
