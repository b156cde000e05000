// The column chooser's list and buttons.
#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/format/ResText.h"

// Fills the check list from the column titles and saved widths, and turns the boxes back into
// flags. A saved width above 0 starts a column checked, a width of 0 unchecked. The two buttons
// change only the boxes, through SetAll; the flags are written in accept alone, so after Cancel
// they still hold their initial false.
CL1Settings::CL1Settings(const QStringList& titles, const CL1WindowSettings& s, QWidget* parent) : QDialog(parent)
{
    m_pList = new QListWidget(this);
    m_pList->setProperty("ctrlId", 1650);
    // Row i stands for column i, which accept relies on. The shorter of the two limits ends the
    // loop: 20 titles give 20 rows.
    for (int c = 0; c < kL1QuoteColumns && c < titles.size(); ++c) {
        auto* it = new QListWidgetItem(titles[c].left(159), m_pList);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(s.ColWidths[c] > 0 ? Qt::Checked : Qt::Unchecked);
    }
    auto* none = new QPushButton(QString::fromStdString(GuiResText(4917, "Clear All")), this);
    none->setProperty("ctrlId", 1119);
    auto* all = new QPushButton(QStringLiteral("Select All"), this);
    all->setProperty("ctrlId", 1120);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setProperty("ctrlId", 1);
    box->button(QDialogButtonBox::Cancel)->setProperty("ctrlId", 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(none);
    buttons->addWidget(all);
    buttons->addStretch();
    buttons->addWidget(box);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_pList);
    v->addLayout(buttons);
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(box, &QDialogButtonBox::accepted, this, &CL1Settings::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CL1Settings::reject);
}

void CL1Settings::SetAll(bool checked)
{
    for (int i = 0; i < m_pList->count(); ++i)
        m_pList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CL1Settings::accept()
{
    // Copied before the base accept, which closes the dialog and signals it, so whoever is told
    // finds the flags ready.
    for (int i = 0; i < kL1QuoteColumns && i < m_pList->count(); ++i)
        m_aChecks[i] = m_pList->item(i)->checkState() == Qt::Checked;
    QDialog::accept();
}
