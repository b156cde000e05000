// The trade summary settings dialog: colour buttons with their defaults, the flags, the decimals
// box, the font, the two column lists with their all and none buttons, defaults and OK.
#include "FrontEnd/Zari/alerts/tradesum/ui/TsSettingsDlg.h"

#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"
#include "FrontEnd/Zari/alerts/ui/FontFoot.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::tradesum {

namespace {
// Edits a copy of the trade summary's settings and gives it back on OK. The constructor takes a
// Values struct into m_V, builds the controls and fills them through ShowLook and ShowFontText;
// from then on the edits live in the controls and m_Font. Defaults resets those alone, so it can
// still be cancelled, and accept is the one step that writes the edits into m_V, where Result
// reads them. Colours are matched by position across labels, ids and look, and columns by their
// position in the titles.
QString Res(int id, const char* english) {
    const std::string s = ::LoadResString(static_cast<unsigned>(id));
    return QString::fromStdString(s.empty() ? std::string(english) : s);
}
// A label belongs to the colour at the same index of TsLook::Colours and kColourIds, so moving or
// adding a colour means changing all three together.
constexpr const char* kColourLabels[kColourCount] = {"Even rows", "Odd rows", "Total row", "Buy text",
                                                     "Sell text", "Short text", "Total text", "Grid lines"};
} // namespace

CTsSettingsDlg::CTsSettingsDlg(QWidget* parent, Values values) : QDialog(parent), m_V(std::move(values)) {
    SetCtrlId(this, 148);
    setWindowTitle(Res(386, "Trade Summary"));
    // The dialog edits this copy; m_V.Font changes only in accept, so a cancelled dialog leaves it
    // as it came in.
    m_Font = m_V.Font;
    auto* layout = new QVBoxLayout(this);

    auto* colours = new QGroupBox(QString::fromUtf8("Colours"), this);
    auto* grid = new QGridLayout(colours);
    const TsLook defaults = TsLook::Defaults();
    // Two label and button pairs to a row: index 5 goes to row 2, the label in column 2 and its
    // button in column 3.
    for (int i = 0; i < kColourCount; ++i) {
        auto* b = new CColourButton(colours, kColourIds[static_cast<std::size_t>(i)]);
        b->SetDefaultColour(defaults.Colours[static_cast<std::size_t>(i)]);
        b->SetDefaultText(Res(2600, "Default"));
        b->setMinimumWidth(60);
        grid->addWidget(new QLabel(QString::fromUtf8(kColourLabels[i]), colours), i / 2, (i % 2) * 2);
        grid->addWidget(b, i / 2, (i % 2) * 2 + 1);
        m_pColours[static_cast<std::size_t>(i)] = b;
    }
    layout->addWidget(colours);

    auto check = [&](int id, const char* text) {
        auto* c = new QCheckBox(QString::fromUtf8(text), this);
        SetCtrlId(c, id);
        layout->addWidget(c);
        return c;
    };
    m_pGridLines = check(kCtlGridLines, "Grid lines");
    m_pTotalDecimals = check(kCtlTotalDecimals, "Amounts with decimals");
    m_pSameExpFile = check(kCtlSameExpFile, "Export to the same file");
    m_pRestoreFilter = check(kCtlRestoreFilter, "Restore the account filter");
    auto* avgRow = new QHBoxLayout;
    avgRow->addWidget(new QLabel(QString::fromUtf8("Average price decimals"), this));
    m_pAvgDecimals = new QComboBox(this);
    // Editable, so the trader can enter a number the list lacks, such as 5; accept therefore reads
    // the text and not an index.
    tvlgui::SetComboEditable(m_pAvgDecimals, true);
    SetCtrlId(m_pAvgDecimals, kCtlAvgDecimals);
    m_pAvgDecimals->addItems({"2", "3", "4", "6", "8"});
    avgRow->addWidget(m_pAvgDecimals);
    layout->addLayout(avgRow);

    auto* lists = new QHBoxLayout;
    auto columns = [&](const char* title, int id, const QStringList& titles, const std::vector<bool>& shown, int allId,
                       int noneId, int keep) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        auto* l = new QVBoxLayout(box);
        auto* list = new CCheckListBox(box);
        SetCtrlId(list, id);
        for (int i = 0; i < titles.size(); ++i) {
            list->AddString(titles[i].left(159));
            // Fewer flags than titles are allowed: with 16 titles and 10 flags, columns 10 to 15
            // start unchecked.
            list->SetCheck(i, i < static_cast<int>(shown.size()) && shown[static_cast<std::size_t>(i)]);
        }
        l->addWidget(list);
        auto* row = new QHBoxLayout;
        auto* all = new QPushButton(QString::fromUtf8("All"), box);
        auto* none = new QPushButton(QString::fromUtf8("None"), box);
        SetCtrlId(all, allId);
        SetCtrlId(none, noneId);
        row->addWidget(all);
        row->addWidget(none);
        l->addLayout(row);
        lists->addWidget(box);
        connect(all, &QPushButton::clicked, list, [list] { list->CheckAll(true); });
        // "None" keeps the column the list cannot do without.
        connect(none, &QPushButton::clicked, list, [list, keep] {
            // Clearing has to come first, or CheckAll would take the kept column off again.
            list->CheckAll(false);
            list->SetCheck(keep, true);
        });
        return list;
    };
    // The None button and the Enable call below both refer to index 2, so a change in the order of
    // the headings has to move both.
    m_pOrderCols = columns("Summary columns", kCtlOrderCols, m_V.OrderTitles, m_V.OrderShown, kCtlOrdersAll,
                           kCtlOrdersNone, 2);
    // The symbol column always shows.
    if (m_pOrderCols->GetCount() > 2)
        m_pOrderCols->Enable(2, false);
    m_pTotalCols = columns("Totals columns", kCtlTotalCols, m_V.TotalTitles, m_V.TotalShown, kCtlTotalsAll,
                           kCtlTotalsNone, 0);
    layout->addLayout(lists);

    m_pFontText = tvl::alerts::AddFontFoot(*this, *layout, m_Font, QFontDialog::DontUseNativeDialog,
                                           [this] { ShowFontText(); }, [this] { Defaults(); });
    ShowLook();
    ShowFontText();
}

// Goes from m_V to the controls, the reverse of accept; a new field of the look needs a line in
// both.
void CTsSettingsDlg::ShowLook() {
    for (int i = 0; i < kColourCount; ++i)
        m_pColours[static_cast<std::size_t>(i)]->SetColour(m_V.Look.Colours[static_cast<std::size_t>(i)]);
    m_pGridLines->setChecked(m_V.Look.GridLines);
    m_pTotalDecimals->setChecked(m_V.Look.TotalDecimals);
    m_pSameExpFile->setChecked(m_V.Look.SameExpFile);
    m_pRestoreFilter->setChecked(m_V.Look.RestoreFilter);
    m_pAvgDecimals->setEditText(QString::number(m_V.Look.AvgDecimals));
}

void CTsSettingsDlg::ShowFontText() { m_pFontText->setText(tvl::alerts::FontDescription(m_Font)); }

// Changes the controls and m_Font but not m_V, so the reset counts only after OK. The colours come
// from the buttons, which got them from TsLook::Defaults, while the flags and the 4 decimals are
// written out here: a change to the look's defaults reaches the colours by itself but not these.
void CTsSettingsDlg::Defaults() {
    // The restore-filter choice is the trader's, not a look: it stays.
    m_pGridLines->setChecked(false);
    m_pSameExpFile->setChecked(false);
    for (auto* b : m_pColours)
        b->SetColour(b->GetDefaultColour());
    m_Font = m_V.DefaultFont;
    ShowFontText();
    m_pOrderCols->CheckAll(true);
    m_pTotalCols->CheckAll(true);
    m_pAvgDecimals->setEditText("4");
    m_pTotalDecimals->setChecked(true);
}

// m_V has to be complete before QDialog::accept, since that call closes the dialog and signals its
// acceptance, after which Result may be read.
void CTsSettingsDlg::accept() {
    for (int i = 0; i < kColourCount; ++i)
        m_V.Look.Colours[static_cast<std::size_t>(i)] = m_pColours[static_cast<std::size_t>(i)]->GetColour();
    m_V.Look.GridLines = m_pGridLines->isChecked();
    m_V.Look.TotalDecimals = m_pTotalDecimals->isChecked();
    m_V.Look.SameExpFile = m_pSameExpFile->isChecked();
    m_V.Look.RestoreFilter = m_pRestoreFilter->isChecked();
    m_V.Look.AvgDecimals = AvgDecimalsOfText(m_pAvgDecimals->currentText().toStdString());
    // Sized from the list, so the result has one flag per title even when fewer came in.
    m_V.OrderShown.assign(static_cast<std::size_t>(m_pOrderCols->GetCount()), false);
    for (int i = 0; i < m_pOrderCols->GetCount(); ++i)
        m_V.OrderShown[static_cast<std::size_t>(i)] = m_pOrderCols->GetCheck(i);
    m_V.TotalShown.assign(static_cast<std::size_t>(m_pTotalCols->GetCount()), false);
    for (int i = 0; i < m_pTotalCols->GetCount(); ++i)
        m_V.TotalShown[static_cast<std::size_t>(i)] = m_pTotalCols->GetCheck(i);
    m_V.Font = m_Font;
    QDialog::accept();
}

} // namespace tvl::tradesum
