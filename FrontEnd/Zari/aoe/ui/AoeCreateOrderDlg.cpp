// The create-order dialog: side colours, the up and down keys of the two number fields, the
// template browse, the enabling of the split controls and the checks on OK.
#include "FrontEnd/Zari/aoe/ui/AoeCreateOrderDlg.h"

#include "FrontEnd/Zari/aoe/ui/AoeFileFilter.h"
#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace tvl::aoe;

namespace {

// Builds the create-order form from the starting values, keeps its controls in step with the
// chosen side and split type, and takes the entries over on OK. The constructor wires the signals
// and then calls UpdateEnabling and ShowSideColours itself to set the first state. Entries stay in
// the widgets until accept copies them, checks them and stores them in m_values; the browsed
// template path alone goes there at once.
bool WholeNumber(const QString& text, int& out)
{
    bool ok = false;
    out = text.trimmed().toInt(&ok);
    return ok;
}

// Takes either slash as separator, so "a/b\c.lst" gives "c.lst". A path without one is returned
// whole.
std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

CAoeCreateOrderDlg::CAoeCreateOrderDlg(CAoeDialogContext ctx, int splitType, std::string templatePath, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(ctx))
{
    // Any value but 1 becomes 0, the split by count, so later tests have two cases to handle.
    m_values.SplitType = splitType == 1 ? 1 : 0;
    m_values.TemplatePath = std::move(templatePath);
    setObjectName("aoeCreateOrderDlg");
    setWindowTitle(QString::fromStdString(T(63559)));
    auto q = [this](unsigned id) { return QString::fromStdString(T(id)); };
    auto* form = new QFormLayout;
    m_pSymbol = new QLineEdit(this);
    m_pSymbol->setMaxLength(50);
    // The ctrlId numbers of the entry fields recur in Field and in accept's choice of focus, so a
    // changed number has to change there too.
    m_pSymbol->setProperty("ctrlId", 1308);
    // textEdited fires for the user's typing and not for setText, so the handler does not call
    // itself. setText moves the cursor to the end, hence the saved position: without it, typing in
    // the middle of a symbol would jump.
    connect(m_pSymbol, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int at = m_pSymbol->cursorPosition();
        m_pSymbol->setText(t.toUpper());
        m_pSymbol->setCursorPosition(at);
    });
    form->addRow(q(2619), m_pSymbol);
    m_pSide = new QComboBox(this);
    m_pSide->setProperty("ctrlId", 1153);
    for (unsigned id : {2709u, 2710u, 2711u, 3232u})
        m_pSide->addItem(q(id));
    // The first addItem makes that item current, so the choice is cleared here to open the dialog
    // with no side. The signal is connected afterwards, so neither step reaches ShowSideColours.
    m_pSide->setCurrentIndex(-1);
    connect(m_pSide, &QComboBox::currentTextChanged, this, [this] { ShowSideColours(); });
    form->addRow(q(2723), m_pSide);
    m_pQty = new QLineEdit(this);
    m_pQty->setProperty("ctrlId", 1154);
    form->addRow(q(2724), AoeWithUpDown(m_pQty, 1155, [this](int d) { StepField(m_pQty, d); }, this));
    m_pSplit = new QRadioButton(q(63562), this);
    m_pSplit->setProperty("ctrlId", 1630);
    m_pTemplate = new QRadioButton(q(63563), this);
    m_pTemplate->setProperty("ctrlId", 1631);
    (m_values.SplitType == 1 ? m_pTemplate : m_pSplit)->setChecked(true);
    // One button's signal is enough, as radio buttons under one parent exclude each other and each
    // switch toggles this one. It is connected after setChecked because UpdateEnabling uses the
    // count, browse and path widgets, which are created further down.
    connect(m_pSplit, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
    form->addRow(m_pSplit);
    m_pCount = new QLineEdit(QString::number(m_values.OrderCount), this);
    m_pCount->setProperty("ctrlId", 1170);
    form->addRow(q(63561), AoeWithUpDown(m_pCount, 1171, [this](int d) { StepField(m_pCount, d); }, this));
    form->addRow(m_pTemplate);
    auto* file = new QHBoxLayout;
    // Shows the file name alone; the full path stays in m_values.TemplatePath, so this text must
    // not be read back as the path.
    m_pTemplatePath = new QLineEdit(QString::fromStdString(FileNamePart(m_values.TemplatePath)), this);
    m_pTemplatePath->setReadOnly(true);
    m_pTemplatePath->setProperty("ctrlId", 1269);
    m_pBrowse = new QPushButton(q(63564), this);
    m_pBrowse->setProperty("ctrlId", 1168);
    file->addWidget(m_pTemplatePath, 1);
    file->addWidget(m_pBrowse);
    form->addRow(file);
    connect(m_pBrowse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(m_values.TemplatePath),
                                                          AoeDialogFilter(T(2754)), nullptr,
                                                          QFileDialog::DontUseNativeDialog);
        // An empty path means the file dialog was cancelled, and the earlier template stays.
        if (path.isEmpty())
            return;
        m_values.TemplatePath = path.toStdString();
        m_pTemplatePath->setText(QString::fromStdString(FileNamePart(m_values.TemplatePath)));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAoeCreateOrderDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAoeCreateOrderDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    UpdateEnabling();
    ShowSideColours();
}

// Null for any other number, including the side's 1153, which is a combo box and not a line edit.
QLineEdit* CAoeCreateOrderDlg::Field(unsigned control) const
{
    switch (control) {
    case 1308: return m_pSymbol;
    case 1154: return m_pQty;
    case 1170: return m_pCount;
    case 1269: return m_pTemplatePath;
    default: return nullptr;
    }
}

// The count belongs to the split and the template controls to the template, so exactly one group
// is enabled at a time.
void CAoeCreateOrderDlg::UpdateEnabling()
{
    const bool split = m_pSplit->isChecked();
    m_pCount->setEnabled(split);
    m_pBrowse->setEnabled(!split);
    m_pTemplatePath->setEnabled(!split);
}

void CAoeCreateOrderDlg::ShowSideColours()
{
    const long long back = CreateSideBackground(m_pSide->currentText().toStdString(), m_ctx.Row);
    // A negative value means no colour for this text; clearing the sheet brings the normal look
    // back after a coloured side.
    if (back < 0) {
        m_pSide->setStyleSheet(QString());
        return;
    }
    // Six hex digits padded with zeros, as a style sheet colour needs: 255 becomes "0000ff".
    m_pSide->setStyleSheet(QString("QComboBox { color: white; background: #%1; }")
                               .arg(static_cast<qulonglong>(back), 6, 16, QChar('0')));
}

void CAoeCreateOrderDlg::StepField(QLineEdit* edit, int step)
{
    if (edit == m_pQty) {
        // The quantity steps by the order-entry increment, never below 0.
        edit->setText(QString::number(StepQty(edit->text().toStdString(), step, m_ctx.QtyInc)));
    } else {
        edit->setText(QString::number(StepIntEdit(edit->text().toStdString(), step, 2147483647)));
    }
    // Selects the new number so that typing replaces it.
    edit->selectAll();
}

void CAoeCreateOrderDlg::accept()
{
    // Works on a copy, so a refused OK leaves m_values as it was. The copy also carries the
    // template path, which no widget holds in full.
    CAoeCreateValues v = m_values;
    v.Symbol = m_pSymbol->text().trimmed().toStdString();
    v.SideText = m_pSide->currentText().toStdString();
    v.SplitType = m_pTemplate->isChecked() ? 1 : 0;
    // Warns first, if a warning function is set, and then moves the focus to the field to correct.
    // The callers return afterwards, which keeps the dialog open.
    auto refuse = [this](unsigned message, QWidget* focus) {
        if (m_ctx.Warn)
            m_ctx.Warn(T(message), 4803);
        focus->setFocus();
    };
    // A quantity or count that is not a whole number is refused before the checks.
    if (!WholeNumber(m_pQty->text(), v.TotalQty)) {
        refuse(4804, m_pQty);
        return;
    }
    // The count matters only when splitting. In template mode its disabled field is not read, and
    // OrderCount keeps its earlier value.
    if (v.SplitType == 0 && !WholeNumber(m_pCount->text(), v.OrderCount)) {
        refuse(4805, m_pCount);
        return;
    }
    const CAoeDialogFailure f = CheckCreateOrder(v);
    if (f.Message) {
        // Any control not named here falls to the browse button, since the path field is read-only
        // and the button is the way to change it.
        QWidget* focus = f.Control == 1153 ? static_cast<QWidget*>(m_pSide)
                         : f.Control == 1308 ? m_pSymbol
                         : f.Control == 1154 ? m_pQty
                         : f.Control == 1170 ? m_pCount
                                             : static_cast<QWidget*>(m_pBrowse);
        refuse(f.Message, focus);
        return;
    }
    // Stored before the base class closes the dialog, so the values are in place once it reports
    // acceptance.
    m_values = v;
    QDialog::accept();
}
