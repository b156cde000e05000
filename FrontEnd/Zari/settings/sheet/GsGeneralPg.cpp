// The general settings page's controls, layout and handlers.
#include "FrontEnd/Zari/settings/sheet/GsGeneralPg.h"

#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "FrontEnd/Zari/settings/sheet/PageBinding.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace tvl::sheet;
using Model = CGsGeneralModel;

// Builds the page's three groups of controls and moves values between them and the model, which
// the page holds by reference and does not own. OnInitDialog fills the controls from the model,
// and OnKillActive reads them back and runs the model's checks. Between those two calls most edits
// live only in the controls, so the enabling rules read the controls; the starting layout is the
// exception, as its radio button and the file chooser write to the model at once. Control ids are
// unique only within a page, so lookups start from this page.
CGsGeneralPg::CGsGeneralPg(Model& model, QWidget* parent) : CTreePropPage(QStringLiteral("General"), parent), m(model)
{
    m_unreal = MakeList(1060, Model::ItemIds(1060));
    // Left empty here because its items depend on the model's listOe, which OnInitDialog reads.
    m_oeWnd = MakeList(1264, {});
    m_exitTime = WithId(new QTimeEdit, 1166);
    m_exitTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_noLayout = WithId(new QRadioButton(SheetText(64680, "No starting layout")), 1073);
    m_layout = WithId(new QRadioButton(SheetText(64681, "Starting layout:")), 1074);
    m_layoutName = WithId(new QLabel, 1072);
    auto* browse = WithId(new QPushButton(SheetText(64682, "Browse...")), 1071);
    auto* defaults = WithId(new QPushButton(SheetText(64683, "Defaults")), 1278);
    auto* delimiter = MakeEdit(1339);
    // The limit of one character leaves Validate only the empty box and the two barred characters
    // to catch.
    delimiter->setMaxLength(1);

    auto* pnl = new QGroupBox(SheetText(64684, "Profit and loss"));
    auto* pf = new QFormLayout(pnl);
    pf->addRow(SheetText(64685, "Unrealized price"), m_unreal);
    pf->addRow(QString(), MakeCheck(1136, SheetText(64686, "Use the closing price")));
    pf->addRow(SheetText(64687, "Unrealized options"), MakeList(1062, Model::ItemIds(1062)));
    pf->addRow(SheetText(64688, "Daily profit and loss"), MakeList(2111, Model::ItemIds(2111)));
    pf->addRow(SheetText(64689, "Average price precision"), MakeTextList(1265, {"2", "4", "8"}));
    pf->addRow(QString(), MakeCheck(1947, SheetText(64690, "Unrealized without quote")));
    pf->addRow(QString(), MakeCheck(1790, SheetText(64691, "Real-time position summary")));

    auto* win = new QGroupBox(SheetText(64692, "Windows"));
    auto* wf = new QFormLayout(win);
    wf->addRow(QString(), MakeCheck(1058, SheetText(64693, "Complete symbols automatically")));
    wf->addRow(QString(), MakeCheck(1061, SheetText(64694, "Symbol on the left")));
    wf->addRow(QString(), MakeCheck(2326, SheetText(64695, "Bring windows to the front")));
    wf->addRow(QString(), MakeCheck(1068, SheetText(64696, "Show decimals")));
    wf->addRow(SheetText(64697, "Click and drag"), MakeList(1262, Model::ItemIds(1262)));
    wf->addRow(SheetText(64698, "Row highlight"), MakeList(1263, Model::ItemIds(1263)));
    wf->addRow(SheetText(64699, "Order entry window"), m_oeWnd);
    wf->addRow(QString(), MakeCheck(2333, SheetText(64700, "Classic mode")));
    wf->addRow(SheetText(64701, "Language"), MakeTextList(2303, {"English", "Português", "中文"}));
    wf->addRow(SheetText(64702, "Country code"), MakeEdit(2310));
    wf->addRow(SheetText(64703, "Delimiter"), delimiter);

    auto* exit = new QGroupBox(SheetText(64704, "Exit and start"));
    auto* eg = new QGridLayout(exit);
    eg->addWidget(MakeCheck(1834, SheetText(64705, "Confirm exit")), 0, 0);
    eg->addWidget(MakeList(2270, Model::ItemIds(2270)), 0, 1, 1, 2);
    eg->addWidget(MakeCheck(2165, SheetText(64706, "Save the layout on exit")), 1, 0);
    eg->addWidget(MakeCheck(2166, SheetText(64707, "Exit automatically at")), 2, 0);
    eg->addWidget(m_exitTime, 2, 1);
    eg->addWidget(m_noLayout, 3, 0);
    eg->addWidget(m_layout, 4, 0);
    eg->addWidget(browse, 4, 1);
    eg->addWidget(m_layoutName, 4, 2);

    auto* grid = new QGridLayout;
    grid->addWidget(pnl, 0, 0);
    grid->addWidget(win, 0, 1, 2, 1);
    grid->addWidget(exit, 1, 0);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(defaults, 0, Qt::AlignRight);

    connect(defaults, &QPushButton::clicked, this, &CGsGeneralPg::OnDefaults);
    connect(browse, &QPushButton::clicked, this, &CGsGeneralPg::OnBrowse);
    connect(m_unreal, &QComboBox::currentIndexChanged, this, [this] { OnUpdateControls(); });
    // FindCtrlAs searches below this page, so these connections must come after the layouts have
    // made the checks its descendants.
    for (int id : {1834, 2166})
        connect(FindCtrlAs<QCheckBox>(this, id), &QCheckBox::toggled, this, [this] { OnUpdateControls(); });
    // Keeps the model's flag in step with the button as it changes, including when ToControls sets
    // it.
    connect(m_layout, &QRadioButton::toggled, this, [this](bool on) {
        m.useStartingLayout = on;
        OnUpdateControls();
    });
}

void CGsGeneralPg::OnInitDialog()
{
    // The list has to be refilled before ToControls, which selects an item in it by index.
    // Clearing first keeps a second call from doubling the items.
    m_oeWnd->clear();
    for (int id : m.OeWndItems())
        m_oeWnd->addItem(Res(id));
    ToControls();
    OnUpdateControls();
}

// Setting the controls fires their change signals, so OnUpdateControls can run while this is half
// done; callers run it once more at the end, when every control holds its final value.
void CGsGeneralPg::ToControls()
{
    tvl::sheet::ToControls(this, Model::Binds(), m.values);
    // A stored value beyond the list selects nothing instead of a wrong item: 3 gives index 2,
    // which is not below the count of 2, so -1 is set and Validate later asks for a choice.
    m_unreal->setCurrentIndex(m.UnrealPriceIndex() < m_unreal->count() ? m.UnrealPriceIndex() : -1);
    // The time is stored as six digits without separators; an empty value shows as 17:00:00.
    const std::string t = m.values.Text("General", "ExitTime");
    m_exitTime->setTime(QTime::fromString(Q(t.empty() ? "170000" : t), QStringLiteral("HHmmss")));
    (m.useStartingLayout ? m_layout : m_noLayout)->setChecked(true);
    m_layoutName->setText(Q(Model::FileNamePart(m.startingLayout)));
}

// The layout path is not read back, because its label shows only the file name; the full path
// lives in the model alone.
void CGsGeneralPg::FromControls()
{
    tvl::sheet::FromControls(this, Model::Binds(), m.values);
    // With nothing selected, index -1 is stored as 0, which Validate rejects.
    m.SetUnrealPriceIndex(m_unreal->currentIndex());
    m.values.Set("General", "ExitTime", S(m_exitTime->time().toString(QStringLiteral("HHmmss"))));
    m.useStartingLayout = m_layout->isChecked();
}

void CGsGeneralPg::OnUpdateControls()
{
    // Only the first price choice disables the close-price check; an empty selection (-1) leaves
    // it enabled.
    FindCtrl(this, 1136)->setEnabled(m_unreal->currentIndex() != 0);
    FindCtrl(this, 2270)->setEnabled(FindCtrlAs<QCheckBox>(this, 1834)->isChecked());
    m_exitTime->setEnabled(FindCtrlAs<QCheckBox>(this, 2166)->isChecked());
    FindCtrl(this, 1071)->setEnabled(m_layout->isChecked());
}

// The controls must be read first, since Validate looks only at the model. After a failed check
// the model already holds the rejected values, and the false result reports that the page must not
// be left.
bool CGsGeneralPg::OnKillActive()
{
    FromControls();
    if (const PageCheck c = m.Validate()) {
        // A text id of 0 means the message is carried as plain text, as for the two delimiter
        // checks.
        WarnAndFocus(this, c.textId ? LoadResString(static_cast<unsigned>(c.textId)) : c.text, c.captionId,
                     c.focusCtrl);
        return false;
    }
    return true;
}

// Reading the controls first saves unsaved edits to the fields Defaults leaves alone, such as the
// country code and exit time; otherwise ToControls would overwrite them with older model values.
void CGsGeneralPg::OnDefaults()
{
    FromControls();
    m.SetDefaults();
    ToControls();
    OnUpdateControls();
}

void CGsGeneralPg::OnBrowse()
{
    std::string path;
    // A chooser set from outside replaces the file dialog entirely.
    if (BrowseLayout) {
        path = BrowseLayout();
    } else {
        QFileDialog d(this, QString(), QString(), QtFileFilter(Res(3356)));
        d.setDefaultSuffix(Res(3357));
        d.selectFile(Res(3355));
        d.setFileMode(QFileDialog::ExistingFile);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            path = S(d.selectedFiles().front());
    }
    // Cancelling leaves the earlier layout in place.
    if (path.empty())
        return;
    // The full path goes straight to the model, so Validate finds it when the page is left.
    m.startingLayout = path;
    m_layoutName->setText(Q(Model::FileNamePart(path)));
}
