// A refused input keeps the dialog open with what was typed; only OK or Cancel close it.
#include "addons/Bundlex/ui/frmEditItem.h"

#include "addons/Bundlex/ui/SymbolBox.h"
#include "addons/shared/AddonError.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace tvl::bundlex {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
} // namespace

// The input is copied into in_, so Ok still compares against the values the line had when the
// dialog opened, whatever has been typed since. The line is kept as an index, not as a reference
// to the row, because a reload replaces the rows.
frmEditItem::frmEditItem(LineDialogHost& host, const EditStockInput& in, int line, QWidget* owner)
    : QDialog(owner), host_(host), in_(in), line_(line) {
    setWindowTitle(QStringLiteral("Edit Stock"));
    auto* form = new QFormLayout(this);
    txtSym = new SymbolBox(this);
    txtQty = new QLineEdit(this);
    txtQty->setAlignment(Qt::AlignRight);
    cbDest = new QComboBox(this);
    txtMod = new QLineEdit(this);
    txtMod->setAlignment(Qt::AlignRight);
    auto* modRow = new QHBoxLayout;
    modRow->addWidget(txtMod);
    for (int i = 0; i < 2; ++i) {
        UpDown1[i] = new QToolButton(this);
        UpDown1[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        modRow->addWidget(UpDown1[i]);
        // The first button steps the modifier by 1 and the second by -1, starting from whatever
        // text is in the box at that moment.
        connect(UpDown1[i], &QToolButton::clicked, this,
                [this, i] { txtMod->setText(Q(DialogModStep(S(txtMod->text()), i == 0 ? 1 : -1))); });
    }
    cbTif = new QComboBox(this);
    form->addRow(QStringLiteral("Symbol:"), txtSym);
    form->addRow(QStringLiteral("Quantity:"), txtQty);
    form->addRow(QStringLiteral("Destination:"), cbDest);
    form->addRow(QStringLiteral("Modifier:"), modRow);
    form->addRow(QStringLiteral("Tif:"), cbTif);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {cmdOk, cmdCancel}) {
        // Enter is handled by the event filter, so neither button may become the dialog's default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    form->addRow(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmEditItem::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    for (const std::string& t : EditTifChoices())
        cbTif->addItem(Q(t));
    // When this read fails the box stays empty or partly filled, and the lookup of the original
    // destination below may find nothing.
    try {
        for (const std::string& d : host_.Database().EnabledDestinations())
            cbDest->addItem(Q(d));
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Database Error.", MB_OK);
    }
    const EditStockTyped opening = EditStockOpening(in_);
    txtSym->setText(Q(opening.sym));
    txtQty->setText(Q(opening.qty));
    txtMod->setText(Q(opening.mod));
    // MatchFixedString alone ignores case, so the second flag makes the match exact. A value that
    // is not among the choices gives index -1: the box shows no selection, and Ok then passes an
    // empty text.
    cbTif->setCurrentIndex(cbTif->findText(Q(in_.m_strOrigTif), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    cbDest->setCurrentIndex(cbDest->findText(Q(in_.m_strOrigDest), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    for (QWidget* w : std::initializer_list<QWidget*>{txtSym, txtQty, cbDest, txtMod, cbTif})
        w->installEventFilter(this);
    PlaceBesideOwner(this, owner);
}

// Return or Enter in one of the five fields counts as OK and is consumed here.
bool frmEditItem::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Ok();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmEditItem::Ok() {
    const EditStockTyped typed{S(txtSym->text()), S(txtQty->text()), S(cbDest->currentText()), S(txtMod->text()),
                               S(cbTif->currentText())};
    // All five texts are judged together by the core, which gets the line's original values beside
    // them.
    const EditStockOutcome out = ApplyEditStock(in_, typed, line_, host_.Stocks(), host_.Database(), host_.Quotes());
    if (out.refused) {
        XMessageBox(this, out.refused->text, out.refused->title, MB_OK | MB_ICONWARNING);
        return;
    }
    // Set when the stored basket has to be read again. The reload comes first, because it replaces
    // the rows that the selection and the two cells below refer to.
    if (out.reloadStored) {
        host_.RefreshStockList();
        host_.SelectStockLine(line_);
        // The modifier and TIF live only in the list: they go into the line shown again.
        StockRows& rows = host_.Stocks().rows;
        // The reloaded basket can be shorter than the list was, so the index is checked again.
        if (line_ < static_cast<int>(rows.size())) {
            // An emptied modifier is written as "0", so the cell is never blank.
            rows[line_].cells[kColMod] = typed.mod.empty() ? "0" : typed.mod;
            rows[line_].cells[kColTif] = typed.tif;
        }
    }
    // Called after the two cells are filled, so the recomputed and redrawn rows already carry
    // them.
    host_.StocksChanged();
    accept();
}

} // namespace tvl::bundlex
