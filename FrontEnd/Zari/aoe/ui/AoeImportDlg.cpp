// The import dialog: its controls filled from the staged view's defaults and import settings, the
// strategy list per destination, template mode's enabling, the two browses and the checks on OK.
#include "FrontEnd/Zari/aoe/ui/AoeImportDlg.h"

#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "FrontEnd/Zari/aoe/ui/AoeParamFields.h"

#include "FrontEnd/Zari/aoe/ui/AoeFileFilter.h"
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

// Builds the import dialog from the options passed in and keeps its controls in maps keyed by
// control id, through which the other methods reach them. A change of destination refills the
// strategy list, and the template box switches the parameter controls on or off. On OK, accept
// gathers the controls, has them checked and only then replaces m_options. A stored time that is
// not six characters long shows as midnight.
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
    // Makes one path row. The button goes back through browse so that the caller's member can hold
    // it, and the click handler keeps e by value because the lambda's locals are gone by then.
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
            // An empty result means the file dialog was cancelled, and the path already typed
            // stays.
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
    std::vector<std::string> agg;
    for (unsigned id = 4674; id <= 4683; ++id)
        agg.push_back(m_ctx.Row.T(id));
    AoeParamFieldsIn in{destinations, accounts, agg, priceWords, m_ctx.PriceIncs, {m_ctx.LocateBroker}};
    in.SlicesLabel = 4815;
    // The settings page's twin: its lists take a typed value and show none for a value they lack.
    in.ListsTakeTyping = true;
    in.UnmatchedShowsNone = true;
    in.QtyInc = m_ctx.QtyInc;
    in.Start = ImportTimeOf(d.Start);
    in.End = ImportTimeOf(d.End);
    const AoeParamFieldsOut fields = AoeAddParamFields(*form, *this, q, d, in, m_edits, m_combos);
    m_pPrice = fields.Price;
    m_pStart = fields.Start;
    m_pEnd = fields.End;
    // Connected once AoeAddParamFields has put the combos into the map; the explicit call below
    // fills the list for the destination already shown, as no change signal will come for it.
    connect(m_combos[1162], &QComboBox::currentTextChanged, this, [this] { RefreshStrategies(); });
    RefreshStrategies();
    // The list has to be filled before the default can be looked up; the match ignores case, and a
    // default it lacks leaves the selection alone.
    if (const int at = m_combos[1163]->findText(QString::fromStdString(d.Strategy), Qt::MatchFixedString); at >= 0)
        m_combos[1163]->setCurrentIndex(at);
    connect(templ, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAoeImportDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAoeImportDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The template box was set before its signal was connected, so the first state is applied
    // here, after the controls exist.
    UpdateEnabling();
}

// Uses find, as operator[] would add a null entry; accept relies on nullptr for an id that has no
// edit field.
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

// The current text is taken before clear empties the list. StrategiesOf is asked with the name
// RealDest gives for the shown destination, or with the shown name itself when RealDest is not
// set.
void CAoeImportDlg::RefreshStrategies()
{
    QComboBox* s = m_combos[1163];
    const QString was = s->currentText();
    s->clear();
    const std::string dest = m_combos[1162]->currentText().toStdString();
    const std::string key = m_ctx.Row.RealDest ? m_ctx.Row.RealDest(dest) : dest;
    for (const std::string& name : StrategiesOf(key))
        s->addItem(QString::fromStdString(name));
    // The previous strategy is chosen again, whatever its case; none when the list lacks it.
    s->setCurrentIndex(was.isEmpty() ? -1 : s->findText(was, Qt::MatchFixedString));
}

// Template mode swaps the parameter controls for the template path. Field 1269, the import path,
// is left out of the loop and stays usable in both modes; 1270 is left out because it follows the
// opposite rule.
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

// Collects the controls in a copy, so a failed check leaves m_options as it was and the dialog
// open. Values of controls that template mode disabled are collected as well.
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
    // Written as six digits, the form ImportTimeOf reads back: 9:30 becomes 093000.
    d.Start = m_pStart->time().toString("HHmmss").toStdString();
    d.End = m_pEnd->time().toString("HHmmss").toStdString();
    const CAoeDialogFailure f =
        CheckImportDialog({d.Display, d.Slices, d.Duration, d.TargetPctVol, d.Ratio, d.MinVol, d.MaxVol, o.TemplateMode});
    // Message 0 means the values passed. Otherwise Control names the field to correct, which may
    // have no edit of its own.
    if (f.Message) {
        if (m_ctx.Warn)
            m_ctx.Warn(m_ctx.Row.T(f.Message), 4823);
        if (QLineEdit* e = Field(f.Control))
            e->setFocus();
        return;
    }
    // The price is the price list's text.
    d.Price = m_combos[1178]->currentText().trimmed().toStdString();
    // Stored before the base class closes the dialog, so Options already has the new values when
    // the caller resumes.
    m_options = o;
    QDialog::accept();
}
