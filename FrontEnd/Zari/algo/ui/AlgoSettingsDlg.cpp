// The settings dialog's controls: the destination refills the strategies (keeping the one chosen
// when the broker has it), and OK is refused while the quantity is not a number.
#include "FrontEnd/Zari/algo/ui/AlgoSettingsDlg.h"

#include "FrontEnd/Zari/algo/ui/AlgoFrameServices.h"
#include "FrontEnd/Zari/algo/window/AlgoOrderLists.h"
#include "FrontEnd/Zari/algo/window/AlgoSettingsRules.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QString AlgoDlgText(int id, const char* english) { return QString::fromStdString(GuiResText(id, english)); }

QComboBox* AlgoDlgCombo(QWidget* parent, int id, bool editable)
{
    auto* c = new QComboBox(parent);
    tvlgui::SetComboEditable(c, editable);
    // Text typed into an editable box is kept as the current text but is not added to its list.
    c->setInsertPolicy(QComboBox::NoInsert);
    SetCtrlId(c, id);
    return c;
}

void AlgoDlgSelect(QComboBox* c, const std::string& text)
{
    // MatchFixedString ignores case, so a stored "day" selects "DAY". Without a match the index
    // becomes -1: a fixed list then shows nothing chosen, while an editable box still shows the
    // stored text, such as an account that is no longer listed.
    const int at = c->findText(QString::fromStdString(text), Qt::MatchFixedString);
    c->setCurrentIndex(at);
    if (at < 0 && c->isEditable())
        c->setEditText(QString::fromStdString(text));
}
} // namespace

CAlgoSettingsDlg::CAlgoSettingsDlg(const CAlgoFrameServices& services, const std::vector<std::string>& headers,
                                   const std::vector<bool>& shown, const CAlgoDefaults& defaults, QWidget* parent)
    : QDialog(parent), m_Defaults(defaults), m_Steps(services.EntrySteps ? services.EntrySteps() : AlgoEntrySteps{})
{
    setWindowTitle(AlgoDlgText(62800, "Algo Window Settings"));
    m_pColumns = new QListWidget(this);
    SetCtrlId(m_pColumns, 1650);
    // Exactly kStored items are made even when fewer headers or flags are passed, because accept
    // reads an item for every stored column. A missing header gives an empty label and a missing
    // flag an unticked box. Labels are cut to 159 bytes.
    for (int c = 0; c < CAlgoWindowSettings::kStored; ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        auto* item = new QListWidgetItem(QString::fromStdString(i < headers.size() ? headers[i].substr(0, 159) : std::string()),
                                         m_pColumns);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i < shown.size() && shown[i] ? Qt::Checked : Qt::Unchecked);
    }

    m_pDest = AlgoDlgCombo(this, 1162, false);
    m_pStrategy = AlgoDlgCombo(this, 1163, false);
    m_pAcct = AlgoDlgCombo(this, 1160, true);
    m_pTif = AlgoDlgCombo(this, 1217, false);
    // The price box: an editable list of price-type labels with a spin beside it, stepping the price.
    auto* priceBox = new CPriceSpinCombo(this);
    SetCtrlId(priceBox, 1178);
    m_pPrice = priceBox->GetCombo();
    m_pPrice->setInsertPolicy(QComboBox::NoInsert);
    // The cast is unchecked: it relies on the combo inside CPriceSpinCombo being a CPriceCombo.
    CPriceEdit* priceEdit = static_cast<CPriceCombo*>(m_pPrice)->GetEdit();
    priceEdit->SetDecimal(true);
    // A price step of zero or less falls back to 0.01, so the arrows still move the price.
    priceEdit->SetIncAmt(m_Steps.PriceInc > 0 ? m_Steps.PriceInc : 0.01);
    priceEdit->SetIncAmtLR(m_Steps.PriceIncLR);
    priceEdit->SetShiftIncAmt(m_Steps.PriceIncShift);
    priceEdit->SetShiftIncAmtLR(m_Steps.PriceIncLRShift);
    m_pQty = new QLineEdit(this);
    SetCtrlId(m_pQty, 1307);
    m_pSpin = new QSpinBox(this);
    SetCtrlId(m_pSpin, 1320);
    m_pSpin->setRange(0, 32767);
    m_pSpin->setValue(m_nSpinAt);
    m_pSpin->setFixedWidth(18);
    m_pSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);

    const std::vector<CAlgoDestEntry> all = services.Destinations ? services.Destinations() : std::vector<CAlgoDestEntry>{};
    for (const std::string& d : AlgoBrokerDestinations(all))
        m_pDest->addItem(QString::fromStdString(d));
    for (const std::string& t : AlgoSettingsTifs(services.OrderMode, services.TifEnabled, GuiResText(3064, "CLO")))
        m_pTif->addItem(QString::fromStdString(t));
    const std::string market = GuiResText(2879, "MKT");
    // The market label is offered unless the service exists and refuses it.
    if (!services.PriceTypeEnabled || services.PriceTypeEnabled(market))
        m_pPrice->addItem(QString::fromStdString(market));
    for (const std::string& a : services.Accounts ? services.Accounts() : std::vector<std::string>{})
        m_pAcct->addItem(QString::fromStdString(a));

    AlgoDlgSelect(m_pDest, defaults.Dest);
    AlgoDlgSelect(m_pAcct, defaults.Acct);
    AlgoDlgSelect(m_pTif, defaults.Tif);
    AlgoDlgSelect(m_pPrice, defaults.Price);
    m_pQty->setText(QString::number(defaults.Qty));
    // The signal is not connected yet, so the strategies for the default destination are filled by
    // hand. The default strategy can only be selected after this, once the list has entries.
    FillStrategies();
    AlgoDlgSelect(m_pStrategy, defaults.Strategy);

    // From here on a new destination refills the strategies.
    connect(m_pDest, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { FillStrategies(); });
    // Arrow keys in the quantity and price boxes pass through eventFilter before the boxes handle
    // them.
    m_pQty->installEventFilter(this);
    m_pPrice->lineEdit()->installEventFilter(this);
    // The spin sits in the middle of its range so that each step up or down moves the quantity.
    connect(m_pSpin, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        // The spin's number has no meaning of its own; only its change counts. From 16383 to 16384
        // the delta is 1, which raises the quantity by one step.
        const int delta = v - m_nSpinAt;
        m_nSpinAt = v;
        // Each spin step is one quantity step of the entry options, as the arrow keys take.
        m_pQty->setText(QString::fromStdString(
            AlgoStepQty(m_pQty->text().toStdString(), delta, m_Steps.QtyInc)));
        // At either end the spin could go no further, so it is put back to the middle. The signal
        // is blocked for this and m_nSpinAt is set along with it; otherwise the jump from 32767 to
        // 16383 would be taken as 16384 steps down.
        if (v <= 0 || v >= 32767) {
            const QSignalBlocker quiet(m_pSpin);
            m_pSpin->setValue(m_nSpinAt = 16383);
        }
    });

    auto* form = new QFormLayout;
    form->addRow(AlgoDlgText(62801, "Destination"), m_pDest);
    form->addRow(AlgoDlgText(62802, "Strategy"), m_pStrategy);
    form->addRow(AlgoDlgText(62803, "Account"), m_pAcct);
    form->addRow(AlgoDlgText(62804, "TIF"), m_pTif);
    auto* qtyRow = new QHBoxLayout;
    qtyRow->addWidget(m_pQty);
    qtyRow->addWidget(m_pSpin);
    form->addRow(AlgoDlgText(62805, "Quantity"), qtyRow);
    form->addRow(AlgoDlgText(62806, "Price"), priceBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAlgoSettingsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(AlgoDlgText(62807, "Quote columns"), this));
    left->addWidget(m_pColumns);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(form);
    auto* all2 = new QVBoxLayout(this);
    all2->addLayout(top);
    all2->addWidget(buttons);
}

void CAlgoSettingsDlg::FillStrategies()
{
    // The current choice is read before the list is cleared and searched for afterwards. If the
    // new destination does not offer it, findText returns -1 and no strategy is selected. Signals
    // are blocked so the clearing and refilling are not seen as choices.
    const std::string before = m_pStrategy->currentText().toStdString();
    const QSignalBlocker quiet(m_pStrategy);
    m_pStrategy->clear();
    for (const std::string& s : AlgoStrategiesFor(m_pDest->currentText().toStdString()))
        m_pStrategy->addItem(QString::fromStdString(s));
    m_pStrategy->setCurrentIndex(m_pStrategy->findText(QString::fromStdString(before)));
}

void CAlgoSettingsDlg::accept()
{
    // The quantity is checked before anything is stored, so a refused OK leaves m_Defaults and
    // m_Ticks untouched.
    const std::optional<int> qty = AlgoSettingsQty(m_pQty->text().toStdString());
    if (!qty) {
        // The warning does not block, so the dialog stays open and answers while it shows.
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), AlgoDlgText(62808, "Please enter an integer."),
                                    QMessageBox::Ok, this);
        // The box is on the heap because this method returns while it is still showing; it deletes
        // itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        m_pQty->setFocus();
        return;
    }
    m_Defaults.Dest = m_pDest->currentText().toStdString();
    m_Defaults.Strategy = m_pStrategy->currentText().toStdString();
    // The account can be typed freely, so blanks around it are removed. The price text is stored
    // as it stands.
    m_Defaults.Acct = m_pAcct->currentText().trimmed().toStdString();
    m_Defaults.Tif = m_pTif->currentText().toStdString();
    m_Defaults.Price = m_pPrice->currentText().toStdString();
    m_Defaults.Qty = *qty;
    for (int c = 0; c < CAlgoWindowSettings::kStored; ++c)
        m_Ticks[static_cast<std::size_t>(c)] = m_pColumns->item(c)->checkState() == Qt::Checked;
    // Calls the base class version, which closes the dialog with the accepted result.
    QDialog::accept();
}

bool CAlgoSettingsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key, and returning false lets the box handle it as usual. Only
    // key presses in the quantity and price boxes are looked at here; other events go to the base
    // class.
    if (event->type() != QEvent::KeyPress || (watched != m_pQty && watched != m_pPrice->lineEdit()))
        return QDialog::eventFilter(watched, event);
    const auto* e = static_cast<QKeyEvent*>(event);
    const bool upDown = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    const bool leftRight = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
    // Arrows with Ctrl held, or from the numeric keypad, keep their normal effect.
    if (!(upDown || leftRight) || (e->modifiers() & (Qt::ControlModifier | Qt::KeypadModifier)))
        return false;
    const AlgoEntrySteps& steps = m_Steps;
    // Up and Right step upwards, Down and Left step downwards.
    const int direction = e->key() == Qt::Key_Up || e->key() == Qt::Key_Right ? 1 : -1;
    if (watched == m_pQty) {
        // Left and Right still move the caret in the quantity box; only Up and Down step it.
        if (!upDown)
            return false;
        m_pQty->setText(QString::fromStdString(AlgoStepQty(m_pQty->text().toStdString(), direction, steps.QtyInc)));
        // Selecting the whole number lets the next typed digit replace it.
        m_pQty->selectAll();
        return true;
    }
    // The axis and the Shift key are passed along so that the step can be chosen from the entry
    // options, which hold separate amounts for up/down and left/right, each with and without
    // Shift. When no new price comes back, the key goes on to the box, so Left and Right can still
    // move the caret there.
    const std::optional<std::string> next = AlgoStepPrice(m_pPrice->currentText().toStdString(), upDown, direction,
                                                          e->modifiers() & Qt::ShiftModifier, steps);
    if (!next)
        return false;
    m_pPrice->setEditText(QString::fromStdString(*next));
    return true;
}
