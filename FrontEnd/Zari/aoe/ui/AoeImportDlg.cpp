// The import dialog: its controls filled from the staged view's defaults and import settings, the
// strategy list per destination, template mode's enabling, the two browses and the checks on OK.
#include "FrontEnd/Zari/aoe/ui/AoeImportDlg.h"

#include "FrontEnd/Zari/aoe/names/AoeNames.h"

#include "FrontEnd/Zari/aoe/ui/AoeFileFilter.h"
#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceSpinCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace tvl::aoe;

namespace {

QTime ImportTimeOf(const std::string& hhmmss)
{
    return hhmmss.size() == 6 ? QTime::fromString(QString::fromStdString(hhmmss), "HHmmss") : QTime(0, 0, 0);
}

} // namespace

CAoeImportDlg::CAoeImportDlg(CAoeDialogContext ctx, CAoeImportOptions options, std::vector<std::string> destinations,
                             std::vector<std::string> accounts, std::vector<std::string> priceWords, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(ctx)), m_options(std::move(options))
{
    setObjectName("aoeImportDlg");
    auto q = [this](unsigned id) { return QString::fromStdString(m_ctx.Row.T(id)); };
    setWindowTitle(q(63202));
    const CAoeDefaults& d = m_options.Params;
    auto* form = new QFormLayout;
    auto fileRow = [&](unsigned edit, unsigned button, const std::string& path, QPushButton*& browse) {
        auto* row = new QHBoxLayout;
        auto* e = new QLineEdit(QString::fromStdString(path), this);
        e->setProperty("ctrlId", edit);
        m_edits[edit] = e;
        browse = new QPushButton(q(63564), this);
        browse->setProperty("ctrlId", button);
        row->addWidget(e, 1);
        row->addWidget(browse);
        connect(browse, &QPushButton::clicked, this, [this, e] {
            const QString chosen = Browse(e->text().toStdString());
            if (!chosen.isEmpty())
                e->setText(chosen);
        });
        return row;
    };
    form->addRow(q(63566), fileRow(1269, 1168, m_options.ImportPath, m_pBrowseFile));
    auto check = [&](unsigned id, unsigned text, bool on) {
        auto* c = new QCheckBox(q(text), this);
        c->setProperty("ctrlId", id);
        c->setChecked(on);
        m_checks[id] = c;
        form->addRow(c);
        return c;
    };
    check(1828, 63567, m_options.Extended);
    QCheckBox* templ = check(1632, 63563, m_options.TemplateMode);
    form->addRow(q(63568), fileRow(1270, 1169, m_options.TemplatePath, m_pBrowseTemplate));
    auto combo = [&](unsigned id, unsigned label, const std::vector<std::string>& items, const std::string& value,
                     bool editable) {
        auto* c = new QComboBox(this);
        c->setProperty("ctrlId", id);
        c->setEditable(editable);
        for (const std::string& s : items)
            c->addItem(QString::fromStdString(s));
        const int at = c->findText(QString::fromStdString(value));
        if (at >= 0)
            c->setCurrentIndex(at);
        else if (editable)
            c->setEditText(QString::fromStdString(value));
        m_combos[id] = c;
        form->addRow(q(label), c);
        return c;
    };
    // An edit; with an up-down, its arrows and Up/Down keys step it as on the settings page.
    auto edit = [&](unsigned id, unsigned label, const std::string& value, unsigned upDown = 0, int max = 0) {
        auto* e = new QLineEdit(QString::fromStdString(value), this);
        e->setProperty("ctrlId", id);
        m_edits[id] = e;
        if (upDown == 0) {
            form->addRow(q(label), e);
            return;
        }
        const int inc = m_ctx.QtyInc;
        form->addRow(q(label), AoeWithUpDown(e, upDown, [e, max, inc](int step) {
                         e->setText(QString::number(max > 0 ? StepIntEdit(e->text().toStdString(), step, max)
                                                            : StepQty(e->text().toStdString(), step, inc)));
                         e->selectAll();
                     }, this));
    };
    combo(1162, 3560, destinations, d.Dest, false);
    combo(1163, 3811, {}, d.Strategy, false);
    m_pPrice = AoePriceControl(priceWords, d.Price, m_ctx.PriceIncs, this);
    m_combos[1178] = m_pPrice->GetCombo();
    form->addRow(q(2781), m_pPrice);
    combo(1160, 3552, accounts, d.Acct, false);
    std::vector<std::string> agg;
    for (unsigned id = 4674; id <= 4683; ++id)
        agg.push_back(m_ctx.Row.T(id));
    combo(1161, 4775, agg, d.Agg, false);
    edit(1208, 2743, d.Display, 1157);
    edit(1114, 4815, d.Slices, 1115, 2147483647);
    edit(1112, 3814, d.Duration, 1113, 1000);
    edit(1174, 3816, d.MinVol, 1175, 100);
    edit(1176, 3815, d.MaxVol, 1177, 100);
    m_pStart = new QTimeEdit(ImportTimeOf(d.Start), this);
    m_pStart->setDisplayFormat("HH:mm:ss");
    m_pStart->setProperty("ctrlId", 1166);
    form->addRow(q(3812), m_pStart);
    m_pEnd = new QTimeEdit(ImportTimeOf(d.End), this);
    m_pEnd->setDisplayFormat("HH:mm:ss");
    m_pEnd->setProperty("ctrlId", 1167);
    form->addRow(q(3813), m_pEnd);
    edit(1209, 4785, d.TargetPctVol);
    combo(1164, 4782, {"0", "1", "2", "3"}, d.MktStruct, false);
    edit(1400, 3822, d.Ratio);
    edit(1179, 3824, d.PairID);
    // The locate-broker list reads "Locate Broker" (static 1687) beside it.
    if (auto* broker = qobject_cast<QLabel*>(form->labelForField(combo(1458, 6100, {d.LocateBroker}, d.LocateBroker, false))))
        broker->setProperty("ctrlId", 1687);
    connect(m_combos[1162], &QComboBox::currentTextChanged, this, [this] { RefreshStrategies(); });
    RefreshStrategies();
    if (const int at = m_combos[1163]->findText(QString::fromStdString(d.Strategy)); at >= 0)
        m_combos[1163]->setCurrentIndex(at);
    connect(templ, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAoeImportDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAoeImportDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    UpdateEnabling();
}

QLineEdit* CAoeImportDlg::Field(unsigned control) const
{
    const auto it = m_edits.find(control);
    return it == m_edits.end() ? nullptr : it->second;
}

QComboBox* CAoeImportDlg::Combo(unsigned control) const
{
    const auto it = m_combos.find(control);
    return it == m_combos.end() ? nullptr : it->second;
}

QCheckBox* CAoeImportDlg::Check(unsigned control) const
{
    const auto it = m_checks.find(control);
    return it == m_checks.end() ? nullptr : it->second;
}

QString CAoeImportDlg::Browse(const std::string& current)
{
    QFileDialog dlg(this, QString(), QString::fromStdString(current), AoeDialogFilter(m_ctx.Row.T(4909)));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDefaultSuffix("csv");
    dlg.setFileMode(QFileDialog::ExistingFile);
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().front() : QString();
}

void CAoeImportDlg::RefreshStrategies()
{
    QComboBox* s = m_combos[1163];
    const QString was = s->currentText();
    s->clear();
    const std::string dest = m_combos[1162]->currentText().toStdString();
    const std::string key = m_ctx.Row.RealDest ? m_ctx.Row.RealDest(dest) : dest;
    for (const std::string& name : StrategiesOf(key))
        s->addItem(QString::fromStdString(name));
    if (const int at = s->findText(was); at >= 0)
        s->setCurrentIndex(at);
}

void CAoeImportDlg::UpdateEnabling()
{
    const bool templ = m_checks[1632]->isChecked();
    for (auto& [id, e] : m_edits)
        if (id != 1269 && id != 1270)
            e->setEnabled(!templ);
    for (auto& [id, c] : m_combos)
        c->setEnabled(!templ);
    m_pPrice->setEnabled(!templ);   // its spin arrows too
    m_pStart->setEnabled(!templ);
    m_pEnd->setEnabled(!templ);
    m_edits[1270]->setEnabled(templ);
    m_pBrowseTemplate->setEnabled(templ);
}

void CAoeImportDlg::accept()
{
    CAoeImportOptions o = m_options;
    auto text = [this](unsigned id) { return m_edits[id]->text().trimmed().toStdString(); };
    o.ImportPath = text(1269);
    o.TemplatePath = text(1270);
    o.Extended = m_checks[1828]->isChecked();
    o.TemplateMode = m_checks[1632]->isChecked();
    CAoeDefaults& d = o.Params;
    d.Dest = m_combos[1162]->currentText().toStdString();
    d.Strategy = m_combos[1163]->currentText().toStdString();
    d.Acct = m_combos[1160]->currentText().toStdString();
    d.Agg = m_combos[1161]->currentText().toStdString();
    d.MktStruct = m_combos[1164]->currentText().toStdString();
    d.LocateBroker = m_combos[1458]->currentText().toStdString();
    d.Display = text(1208);
    d.Slices = text(1114);
    d.Duration = text(1112);
    d.MinVol = text(1174);
    d.MaxVol = text(1176);
    d.TargetPctVol = text(1209);
    d.Ratio = text(1400);
    d.PairID = text(1179);
    d.Start = m_pStart->time().toString("HHmmss").toStdString();
    d.End = m_pEnd->time().toString("HHmmss").toStdString();
    const CAoeDialogFailure f =
        CheckImportDialog({d.Display, d.Slices, d.Duration, d.TargetPctVol, d.Ratio, d.MinVol, d.MaxVol, o.TemplateMode});
    if (f.Message) {
        if (m_ctx.Warn)
            m_ctx.Warn(m_ctx.Row.T(f.Message), 4823);
        if (QLineEdit* e = Field(f.Control))
            e->setFocus();
        return;
    }
    // The price is the price list's text.
    d.Price = m_combos[1178]->currentText().trimmed().toStdString();
    m_options = o;
    QDialog::accept();
}
