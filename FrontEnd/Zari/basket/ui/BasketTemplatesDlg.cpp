// The basket dialog: the name is checked for a new basket, empty settings and fields take their
// defaults, and the lines are added and changed through the line dialog.
#include "FrontEnd/Zari/basket/ui/BasketTemplatesDlg.h"

#include "FrontEnd/Zari/basket/ui/BasketLineDlg.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tvl::basket {
namespace {

std::string T(int id) { return LoadResString(static_cast<unsigned>(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

CBasketTemplatesDlg::CBasketTemplatesDlg(IBasketShell& shell, BasketDialogHost host, CTemplate* basket,
                                         std::unique_ptr<CTemplate> prefill, QWidget* parent)
    : QDialog(parent), m_Shell(shell), m_Host(std::move(host)), m_pBasket(basket), m_pPrefill(std::move(prefill))
{
    setObjectName("basketDlg");
    SetCtrlId(this, IDD);
    setWindowTitle(Q(basket ? basket->Name : T(2780)));
    resize(760, 420);
    auto* grid = new QGridLayout(this);
    auto* form = new QFormLayout;
    auto edit = [&](int id, const char* name, const std::string& label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        SetCtrlId(e, id);
        form->addRow(Q(label), e);
        return e;
    };
    m_pName = edit(IDC_NAME, "name", T(2792));
    m_pKind = new QComboBox(this);
    m_pKind->setObjectName("indexKind");
    SetCtrlId(m_pKind, IDC_KIND);
    for (int id : {2695, 2787, 2788, 2786})
        m_pKind->addItem(Q(T(id)));
    form->addRow(Q(T(2800)), m_pKind);
    m_pSymbol = edit(IDC_SYMBOL, "indexSymbol", T(2801));
    m_pMult = edit(IDC_MULT, "multiplier", T(2795));
    m_pPercent = edit(IDC_PERCENT, "percent", T(2796));
    m_pDivisor = edit(IDC_DIVISOR, "divisor", T(2802));
    grid->addLayout(form, 0, 0);

    m_pList = new QTableWidget(0, kLineColumns, this);
    m_pList->setObjectName("lines");
    SetCtrlId(m_pList, IDC_LIST);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->verticalHeader()->hide();
    for (int c = 0; c < kLineColumns; ++c)
        m_pList->setHorizontalHeaderItem(c, new QTableWidgetItem(kLineHeaders[c] ? Q(T(kLineHeaders[c])) : "O/C"));
    grid->addWidget(m_pList, 1, 0);
    auto* buttons = new QVBoxLayout;
    auto button = [&](int id, const char* text) {
        auto* b = new QPushButton(tr(text), this);
        SetCtrlId(b, id);
        buttons->addWidget(b);
        return b;
    };
    connect(button(IDC_ADD, "Add..."), &QPushButton::clicked, this, &CBasketTemplatesDlg::OnAdd);
    m_pEdit = button(IDC_EDIT, "Edit...");
    connect(m_pEdit, &QPushButton::clicked, this, &CBasketTemplatesDlg::OnEdit);
    m_pDelete = button(IDC_DELETE, "Delete");
    connect(m_pDelete, &QPushButton::clicked, this, [this] {
        const int row = m_pList->currentRow();
        if (row < 0 || row >= static_cast<int>(m_Rows.size()))
            return;
        m_Rows.erase(m_Rows.begin() + row);
        m_pList->removeRow(row);
        UpdateButtons();
    });
    m_pDeleteAll = button(IDC_DELETE_ALL, "Delete All");
    connect(m_pDeleteAll, &QPushButton::clicked, this, [this] {
        m_Rows.clear();
        m_pList->setRowCount(0);
        UpdateButtons();
    });
    connect(button(IDC_SAVE, "Save"), &QPushButton::clicked, this, &CBasketTemplatesDlg::OnSave);
    buttons->addStretch();
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    connect(box, &QDialogButtonBox::accepted, this, &CBasketTemplatesDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CBasketTemplatesDlg::reject);
    buttons->addWidget(box);
    grid->addLayout(buttons, 0, 1, 2, 1);
    connect(m_pList, &QTableWidget::itemSelectionChanged, this, &CBasketTemplatesDlg::UpdateButtons);
    connect(m_pList, &QTableWidget::cellDoubleClicked, this, [this](int, int) { OnEdit(); });

    std::string mult = "1.00", pct = "100", div = "1.00", kind = T(2695);
    if (basket) {
        m_pName->setText(Q(basket->Name));
        m_pName->setEnabled(false);
        m_pSymbol->setText(Q(basket->IndexSymbol));
        if (!basket->Multiplier.empty()) mult = basket->Multiplier;
        if (!basket->Percent.empty()) pct = basket->Percent;
        if (!basket->IndexKind.empty()) kind = basket->IndexKind;
        if (!basket->Divisor.empty()) div = basket->Divisor;
        for (const auto& l : basket->Lines)
            AddRow(*l);
    } else if (m_pPrefill) {
        m_pName->setText(Q(m_pPrefill->Name));
        for (const auto& l : m_pPrefill->Lines)
            AddRow(*l);
    }
    m_pMult->setText(Q(mult));
    m_pPercent->setText(Q(pct));
    m_pDivisor->setText(Q(div));
    m_pKind->setCurrentIndex(m_pKind->findText(Q(kind), Qt::MatchFixedString));
    RunLineDialog = [this](QDialog& d) { return m_Shell.RunModal(d); };
    UpdateButtons();
}

CBasketTemplatesDlg::~CBasketTemplatesDlg() = default;

void CBasketTemplatesDlg::ShowRow(int row)
{
    const CTemplateItem& line = m_Rows[static_cast<std::size_t>(row)];
    for (int c = 0; c < kLineColumns; ++c) {
        auto* item = new QTableWidgetItem(Q(LineCellText(line, c, T(2694), T(4449))));
        if (c == 3 || c == 5 || c == 7 || c == 9 || c == 11)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pList->setItem(row, c, item);
    }
}

void CBasketTemplatesDlg::AddRow(const CTemplateItem& line)
{
    m_Rows.push_back(line);
    m_pList->setRowCount(static_cast<int>(m_Rows.size()));
    ShowRow(static_cast<int>(m_Rows.size()) - 1);
    UpdateButtons();
}

void CBasketTemplatesDlg::UpdateButtons()
{
    const int selected = static_cast<int>(m_pList->selectionModel()->selectedRows().size());
    m_pEdit->setEnabled(selected == 1);
    m_pDelete->setEnabled(selected == 1);
    m_pDeleteAll->setEnabled(m_pList->rowCount() > 0);
}

void CBasketTemplatesDlg::OnAdd()
{
    CBasketAddEditDlg line(m_Shell, true, CTemplateItem{}, this);
    line.OnLineAdded = [this](const CTemplateItem& l) { AddRow(l); };
    RunLineDialog(line);
}

void CBasketTemplatesDlg::OnEdit()
{
    const int row = m_pList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_Rows.size())) {
        OnAdd();
        return;
    }
    CBasketAddEditDlg line(m_Shell, false, m_Rows[static_cast<std::size_t>(row)], this);
    if (RunLineDialog(line) != QDialog::Accepted)
        return;
    m_Rows[static_cast<std::size_t>(row)] = line.Line;
    ShowRow(row);
}

bool CBasketTemplatesDlg::ApplyBasket()
{
    BasketTexts t{m_pName->text().trimmed().toStdString(), m_pKind->currentText().toStdString(),
                  m_pSymbol->text().trimmed().toUpper().toStdString(), m_pMult->text().trimmed().toStdString(),
                  m_pPercent->text().trimmed().toStdString(), m_pDivisor->text().trimmed().toStdString()};
    // A '~' would split the basket's stored settings line.
    for (auto [text, edit] : {std::pair{&t.symbol, m_pSymbol}, std::pair{&t.multiplier, m_pMult},
                              std::pair{&t.percent, m_pPercent}, std::pair{&t.divisor, m_pDivisor}})
        if (BreaksLine(*text)) {
            XMessageBox(this, tr("This field cannot hold the character '~'.").toStdString(), T(511),
                        MB_OK | MB_ICONWARNING);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    if (!m_pBasket) {
        const int refused = RefuseNewBasketName(t.name, m_Host.isOpen && m_Host.isOpen(t.name),
                                                m_Host.fileExists && m_Host.fileExists(t.name));
        if (refused != 0) {
            XMessageBox(this, refused == 61902 ? FormatResText(T(61902), {t.name}) : T(refused), T(511),
                        MB_OK | MB_ICONWARNING);
            m_pName->setFocus();
            m_pName->selectAll();
            return false;
        }
        std::unique_ptr<CTemplate> fresh = m_pPrefill ? std::move(m_pPrefill) : std::make_unique<CTemplate>();
        fresh->Name = t.name;
        m_pBasket = m_Host.adopt ? m_Host.adopt(std::move(fresh)) : nullptr;
        if (!m_pBasket)
            return false;
    }
    t.name = m_pBasket->Name;
    if (m_Host.beforeApply)
        m_Host.beforeApply(*m_pBasket);
    ApplyBasketTexts(*m_pBasket, t, m_Rows, T(2695), T(2694), T(4449));
    if (m_Host.afterApply)
        m_Host.afterApply(*m_pBasket);
    return true;
}

void CBasketTemplatesDlg::accept()
{
    if (!ApplyBasket())
        return;
    if (m_Host.save)
        m_Host.save(*m_pBasket);
    QDialog::accept();
}

void CBasketTemplatesDlg::OnSave()
{
    if (!ApplyBasket())
        return;
    if (m_Host.save && m_Host.save(*m_pBasket)) {
        m_pName->setEnabled(false);
        XMessageBox(this, T(2789), T(511), MB_OK | MB_ICONINFORMATION);
    }
}

} // namespace tvl::basket
