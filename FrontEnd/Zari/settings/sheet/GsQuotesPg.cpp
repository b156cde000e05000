// The quotes page's controls, layout and handlers.
#include "FrontEnd/Zari/settings/sheet/GsQuotesPg.h"

#include "FrontEnd/Zari/dialogs/InterestRateDlgs.h"
#include "FrontEnd/Zari/oesettings/ui/PageTools.h"
#include "FrontEnd/Zari/settings/sheet/PageBinding.h"
#include "gui/controls/QtyEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tvl::sheet;
using Model = CGsQuotesModel;

// Builds the quotes, options and data-service groups and carries their values to and from the
// model, which it holds by reference. OnInitDialog fills the controls, a change to a governing
// check or to the model list re-runs the enabling rules, and OnKillActive reads everything back
// before the checks. The binomial steps travel apart from the bind table because their text may
// fail to parse. Interest rates bypass the controls altogether: their button hands the model's
// table to an editor.
CGsQuotesPg::CGsQuotesPg(Model& model, char thousands, QWidget* parent)
    : CTreePropPage(QStringLiteral("Quotes"), parent), m(model), m_thousands(thousands)
{
    auto* threshold = WithId(new CQtyEdit, 1100);
    // Shows the threshold with separators, in keeping with the default text that SetDefaults
    // builds.
    threshold->SetCommas(true);
    m_steps = MakeEdit(2109);
    auto* password = MakeEdit(2311);
    password->setEchoMode(QLineEdit::Password);
    auto* rates = WithId(new QPushButton(SheetText(64730, "Interest rates...")), 1268);
    auto* defaults = WithId(new QPushButton(SheetText(64683, "Defaults")), 1278);

    auto* quotes = new QGroupBox(SheetText(64661, "Quotes"));
    auto* qf = new QFormLayout(quotes);
    qf->addRow(SheetText(64731, "Precision"), MakeTextList(1059, Model::PrecisionItems()));
    qf->addRow(QString(), MakeCheck(1096, SheetText(64732, "Show the last tick")));
    qf->addRow(QString(), MakeCheck(1094, SheetText(64733, "Sizes in hundreds")));
    qf->addRow(MakeCheck(1095, SheetText(64734, "Volume in thousands above")), threshold);
    qf->addRow(QString(), MakeCheck(1174, SheetText(64735, "Negative changes in parentheses")));
    qf->addRow(QString(), MakeCheck(1142, SheetText(64736, "Minimum precision")));
    qf->addRow(QString(), MakeCheck(1148, SheetText(64737, "Pre- and post-market trades")));
    qf->addRow(QString(), MakeCheck(2321, SheetText(64738, "Full book depth")));
    qf->addRow(QString(), MakeCheck(1752, SheetText(64739, "Combine automation quotes")));

    auto* opts = new QGroupBox(SheetText(64671, "Options"));
    auto* of = new QFormLayout(opts);
    of->addRow(SheetText(64740, "Model"), MakeList(2108, Model::GreekModelItems()));
    of->addRow(SheetText(64741, "Binomial steps"), m_steps);
    of->addRow(SheetText(64742, "Volatility"), MakeTextList(1030, Model::VolatilityItems(), true));
    of->addRow(MakeCheck(1948, SheetText(64743, "Server interest rates")), rates);

    auto* login = new QGroupBox(SheetText(64744, "Data service"));
    auto* lf = new QFormLayout(login);
    lf->addRow(QString(), MakeCheck(2165, SheetText(64745, "Use the data service")));
    lf->addRow(SheetText(64746, "User name"), MakeEdit(2327));
    lf->addRow(SheetText(64747, "Password"), password);

    auto* grid = new QGridLayout;
    grid->addWidget(quotes, 0, 0, 2, 1);
    grid->addWidget(opts, 0, 1);
    grid->addWidget(login, 1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(defaults, 0, Qt::AlignRight);

    connect(defaults, &QPushButton::clicked, this, &CGsQuotesPg::OnDefaults);
    connect(rates, &QPushButton::clicked, this, &CGsQuotesPg::OnRates);
    // These three checks govern the threshold box, the rates button and the login fields. They are
    // found by id below the page, so the connections must follow the layouts that place them
    // there.
    for (int id : {1095, 1948, 2165})
        connect(FindCtrlAs<QCheckBox>(this, id), &QCheckBox::toggled, this, [this] { OnUpdateControls(); });
    connect(FindCtrlAs<QComboBox>(this, 2108), &QComboBox::currentIndexChanged, this, [this] { OnUpdateControls(); });
}

void CGsQuotesPg::OnInitDialog()
{
    // The check is only hidden without the feature; its value still passes through both transfers.
    FindCtrl(this, 1752)->setVisible(m.automationVisible);
    ToControls();
    OnUpdateControls();
}

// The steps are written by hand from their integer value, as they have no row in the bind table.
void CGsQuotesPg::ToControls()
{
    tvl::sheet::ToControls(this, Model::Binds(), m.values);
    m_steps->setText(QString::number(m.values.Int("General", "BinomSteps")));
}

// Returns false when the steps are not a whole number, for instance when the box is empty or holds
// "12a"; spaces around the number are accepted. By then the bound values have been copied, while
// BinomSteps keeps its last good value.
bool CGsQuotesPg::FromControls()
{
    tvl::sheet::FromControls(this, Model::Binds(), m.values);
    bool ok = false;
    const int steps = m_steps->text().trimmed().toInt(&ok);
    if (!ok)
        return false;
    m.values.Set("General", "BinomSteps", steps);
    return true;
}

// Looks at the controls and not the model, which is brought up to date only when the page is left
// or Defaults is pressed.
void CGsQuotesPg::OnUpdateControls()
{
    auto on = [this](int id) { return FindCtrlAs<QCheckBox>(this, id)->isChecked(); };
    FindCtrl(this, 1100)->setEnabled(on(1095));
    // Reversed from the others: the user's own rates can be edited only while the server's are not
    // in use.
    FindCtrl(this, 1268)->setEnabled(!on(1948));
    // Only the second model in the list takes a number of steps; no selection (-1) disables the
    // box as well.
    m_steps->setEnabled(FindCtrlAs<QComboBox>(this, 2108)->currentIndex() == 1);
    FindCtrl(this, 2327)->setEnabled(on(2165));
    FindCtrl(this, 2311)->setEnabled(on(2165));
}

// The steps are tested first, as text that does not parse never reaches the model and Validate
// could not see it. Either failure shows its message, moves the focus to the control at fault and
// returns false.
bool CGsQuotesPg::OnKillActive()
{
    if (!FromControls()) {
        XMessageBox(this, LoadResString(65009), LoadResString(3623), MB_OK | MB_ICONWARNING);
        m_steps->setFocus();
        return false;
    }
    if (const PageCheck c = m.Validate()) {
        WarnAndFocus(this, LoadResString(static_cast<unsigned>(c.textId)), c.captionId, c.focusCtrl);
        return false;
    }
    return true;
}

void CGsQuotesPg::OnDefaults()
{
    // The result can be ignored: steps that fail to parse are replaced by the default of 30 on the
    // next line.
    FromControls();
    // The separator passed to the constructor is kept for this call, so the threshold text follows
    // the user's format.
    m.SetDefaults(m_thousands);
    ToControls();
    OnUpdateControls();
}

void CGsQuotesPg::OnRates()
{
    // An editor set from outside replaces the built-in dialog. Both are given the model's own
    // table, not the controls' values.
    if (EditRates) {
        EditRates(m.rates);
        return;
    }
    // The dialog lives on the stack, so it is destroyed on return, before the page that is its
    // parent.
    tvl::dialogs::CInterestRateDlg dlg(this, m.rates, nullptr);
    dlg.exec();
}
