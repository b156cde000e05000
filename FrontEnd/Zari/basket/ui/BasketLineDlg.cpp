// The line dialog: combos over the window's accounts, destinations, prices and order types,
// the order type and second price enabled as the destination and price allow.
#include "FrontEnd/Zari/basket/ui/BasketLineDlg.h"

#include "FrontEnd/Zari/basket/BasketEditRules.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include "gui/controls/FixedCombos.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace tvl::basket {
namespace {

std::string T(int id) { return LoadResString(static_cast<unsigned>(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

CBasketAddEditDlg::CBasketAddEditDlg(IBasketShell& shell, bool adding, const CTemplateItem& line, QWidget* parent)
    : QDialog(parent), Line(line), m_Shell(shell), m_bAdding(adding)
{
    setObjectName("basketLineDlg");
    SetCtrlId(this, IDD);
    const std::string def = T(2694);
    auto* form = new QFormLayout(this);
    m_pSymbol = new QLineEdit(Q(line.Symbol), this);
    m_pSymbol->setObjectName("symbol");
    SetCtrlId(m_pSymbol, IDC_SYMBOL);
    form->addRow(Q(T(2619)), m_pSymbol);
    // List column order: symbol, side, account, qty, destination, price, order type, second
    // price, tif, index shares, broker, display, open/close.
    const int ids[13] = {IDC_SYMBOL, IDC_SIDE, IDC_ACCT, IDC_QTY, IDC_DEST, IDC_PRICE, IDC_TYPE,
                         IDC_SECOND, IDC_TIF, IDC_SHARES, IDC_BROKER, IDC_DISPLAY, IDC_OPEN_CLOSE};
    const char* names[13] = {"symbol", "side", "account", "qtyCombo", "destination", "priceCombo", "orderType",
                             "secondPrice", "tif", "indexShares", "broker", "display", "openClose"};
    // Every list but the time in force, the order type (its own), display and open/close has
    // the default text at its top.
    std::vector<std::string> lists[13];
    lists[2] = {def};
    for (const std::string& a : shell.AccountNames())
        if (!a.empty())
            lists[2].push_back(a);
    lists[3] = {def};
    lists[4] = {def};
    for (const std::string& d : shell.DestinationNames())
        lists[4].push_back(d);
    lists[5] = {def};
    for (int id : shell.PriceWords())
        lists[5].push_back(T(id));
    if (!shell.RestrictedOrderMode())
        lists[6] = {def};
    for (int id : shell.OrderTypes())
        lists[6].push_back(T(id));
    lists[7] = {def};
    for (int id : {2702, 2703, 2704, 2705, 2706, 2707, 2698, 2699, 2700, 2697})
        lists[7].push_back(T(id));
    for (const std::string& t : shell.Tifs())
        lists[8].push_back(t);
    lists[11] = {T(4449)};
    lists[12] = {T(6542), T(6543)};
    // Empty fields show their defaults.
    CTemplateItem shown = line;
    for (int c = 1; c < kLineColumns; ++c)
        LineField(shown, c) = LineCellText(line, c, def, T(4449));
    if (shown.OpenClose.empty())
        shown.OpenClose = T(6542);
    for (int c = 1; c < kLineColumns; ++c) {
        QComboBox* combo = nullptr;
        if (c == 1) {
            // The side list's own texts (every side), the default on top; a choice, not an edit.
            auto* side = new CBuySellCombo(this);
            side->Fill(true);
            side->insertItem(0, Q(def));
            combo = side;
        } else {
            combo = new QComboBox(this);
            tvlgui::SetComboEditable(combo, true);
            for (const std::string& v : lists[c])
                if (!v.empty())
                    combo->addItem(Q(v));
        }
        m_pFields[c] = combo;
        combo->setObjectName(names[c]);
        SetCtrlId(combo, ids[c]);
        const int header = kLineHeaders[c];
        // Labels the language table lacks fall back to the field's own name.
        const std::string label = header ? T(header) : std::string("O/C");
        form->addRow(label.empty() ? QString::fromLatin1(names[c]) : Q(label), combo);
    }
    // The accounts' drop-down is as wide as its widest name beside a scroll bar.
    if (QComboBox* acct = m_pFields[2]) {
        int widest = 0;
        for (int i = 0; i < acct->count(); ++i)
            widest = std::max(widest, acct->fontMetrics().horizontalAdvance(acct->itemText(i)));
        acct->view()->setMinimumWidth(std::max(acct->view()->minimumWidth(),
                                               widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8));
    }
    // Each combo selects the entry of its text (ignoring case) and, but for the side, shows the
    // text itself; the second price last, after the order type has had its say.
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 7}) {
        QComboBox* combo = m_pFields[c];
        const QString text = Q(LineField(shown, c));
        combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
        if (c != 1)
            combo->setEditText(text);
        if (c == 1)
            UpdateSideColors();
    }
    connect(m_pFields[1], &QComboBox::currentIndexChanged, this, [this] { UpdateSideColors(); });
    for (int c = 2; c < kLineColumns; ++c)
        connect(m_pFields[c], &QComboBox::currentTextChanged, this, [this] { UpdateEnables(); });
    // A new order type starts its second price over from the default text.
    connect(m_pFields[6], &QComboBox::activated, this, [this] {
        UpdateEnables();
        m_pFields[7]->setEditText(Q(T(2694)));
    });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    if (adding) {
        setWindowTitle(Q(T(2648)));
        box->button(QDialogButtonBox::Ok)->setText(Q(T(2648)));
    }
    connect(box, &QDialogButtonBox::accepted, this, &CBasketAddEditDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CBasketAddEditDlg::reject);
    form->addRow(box);
    UpdateEnables();
    m_pSymbol->setFocus();
}

void CBasketAddEditDlg::UpdateSideColors()
{
    QComboBox* side = m_pFields[1];
    QPalette p = palette();
    const int kind = LineSideKind(side->currentText().toStdString(), T(2709), T(2710), T(2711));
    if (kind != 0) {
        const QColor back = kind == 1 ? QColor(0, 0, 255) : kind == 2 ? QColor(255, 0, 0) : QColor(192, 0, 192);
        for (QPalette::ColorRole r : {QPalette::Button, QPalette::Base, QPalette::Window})
            p.setColor(r, back);
        for (QPalette::ColorRole r : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            p.setColor(r, QColor(255, 255, 255));
    }
    side->setPalette(p);
    side->setAutoFillBackground(kind != 0);
    // The skin's style sheet would paint over the palette: the side's colours go in one of its own.
    const QColor back = p.color(QPalette::Button);
    side->setStyleSheet(kind == 0 ? QString()
                                  : QStringLiteral("QComboBox { color: rgb(255,255,255); background-color: rgb(%1,%2,%3); }")
                                        .arg(back.red())
                                        .arg(back.green())
                                        .arg(back.blue()));
    side->setProperty("sideKind", kind);
    side->update();
}

void CBasketAddEditDlg::UpdateEnables()
{
    const std::string def = T(2694);
    const std::string dest = m_pFields[4]->currentText().toStdString();
    const bool type = LineOrderTypeEnabled(dest, m_pFields[5]->currentText().toStdString(), def);
    m_pFields[6]->setEnabled(type);
    m_pFields[7]->setEnabled(type && LineSecondPriceEnabled(dest, m_pFields[6]->currentText().toStdString(), def,
                                                            {T(2712), T(2713), T(2714)}));
}

void CBasketAddEditDlg::accept()
{
    const std::string def = T(2694);
    CTemplateItem line = Line;
    line.Symbol = m_pSymbol->text().trimmed().toUpper().toStdString();
    if (line.Symbol.empty() || BreaksLine(line.Symbol)) {
        XMessageBox(this, T(2664), T(511), MB_OK | MB_ICONWARNING);
        m_pSymbol->setFocus();
        m_pSymbol->selectAll();
        return;
    }
    for (int c = 1; c < kLineColumns; ++c) {
        QComboBox* combo = m_pFields[c];
        std::string v = combo->currentText().toStdString();
        if (c == 6 && !combo->isEnabled())
            v = T(2695);
        if (c == 7 && !combo->isEnabled())
            v = T(2695);
        else if (c == 7 && v.empty()) {
            XMessageBox(this, T(2696), T(511), MB_OK | MB_ICONWARNING);
            combo->setFocus();
            return;
        }
        // A '~' would split the stored line: refused where it was typed.
        if (BreaksLine(v)) {
            XMessageBox(this, tr("This field cannot hold the character '~'.").toStdString(), T(511),
                        MB_OK | MB_ICONWARNING);
            combo->setFocus();
            return;
        }
        LineField(line, c) = v;
    }
    for (int c = 1; c < kLineColumns; ++c)
        LineField(line, c) = LineCellText(line, c, def, T(4449));
    if (line.OpenClose.empty())
        line.OpenClose = T(6542);
    if (m_bAdding) {
        if (OnLineAdded)
            OnLineAdded(line);
        m_pSymbol->selectAll();
        m_pSymbol->setFocus();
        return;
    }
    Line = line;
    QDialog::accept();
}

} // namespace tvl::basket
