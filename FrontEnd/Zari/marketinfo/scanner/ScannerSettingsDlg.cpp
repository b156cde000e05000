// The scanner's settings dialog; OK without a double-click action is refused (text 6259).
#include "FrontEnd/Zari/marketinfo/scanner/ScannerSettingsDlg.h"

#include "FrontEnd/Zari/marketinfo/common/ColumnChecks.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/scanner/ScannerFrame.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tvl::marketinfo {

namespace {

// Fills the dialog's controls from its own copy of the settings, m_Data, and copies the choices
// back in one go when OK is accepted. The constructor lays out a grid row by row and tags the
// controls with numeric ids; accept finds the check boxes again by those ids through Check. Tables
// fix the order of the colours and double-click actions, and their positions are the stored
// values. OK without a chosen action leaves the dialog open and m_Data as it was.
struct ScanColourSlot {
    int id;
    const char* label;
};
// The order is that of ScannerSettingsData::Colours and CScannerFrame::kColourDefaults, since one
// index reads all three: 0 to 2 are background, text and grid lines, 3 to 7 conditions 1 to 5.
// Slot 3, "52 Wk High", is thus condition 1. The ids do not follow this order and must not be used
// to sort the table.
const ScanColourSlot kScanColourSlots[8] = {{1022, "Background"}, {1003, "Text"},        {1004, "Grid lines"},
                                            {1017, "52 Wk High"}, {1015, "High"},        {1018, "52 Wk Low"},
                                            {1016, "Low"},        {1019, "Last Size"}};
// The position in this table, not the id, is what DoubleClkAct stores. Positions 3 to 8 match the
// action numbers of IScannerShell::OpenFor, so "Chart" at 7 opens the chart window. Inserting or
// moving an entry changes the meaning of saved settings.
const std::pair<unsigned, const char*> kScanActions[9] = {
    {2681, "Nothing"},       {6253, "Send symbol to link group"}, {6254, "Link group notice"},
    {6490, "Level 1"},       {6491, "Level 2"},                   {6492, "Compact order entry"},
    {6493, "Outside chart"}, {7388, "Chart"},                     {6494, "Market status"}};

} // namespace

CScannerSettingsDlg::CScannerSettingsDlg(const ScannerSettingsData& data, QWidget* parent)
    : QDialog(parent), m_Data(data)
{
    setWindowTitle(QStringLiteral("Scanner Settings"));
    setObjectName("scannerSettingsDlg");
    auto* grid = new QGridLayout(this);
    m_pFontText = new QLabel(m_Data.Font ? DescribeFont(*m_Data.Font) : QString(), this);
    SetCtrlId(m_pFontText, 1048);
    auto* font = new QPushButton(MarketText(64766, "Font..."), this);
    SetCtrlId(font, 1045);
    connect(font, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, m_Data.Font.value_or(this->font()), this, QString(),
                                                  QFontDialog::DontUseNativeDialog);
        if (ok)
            TakeFont(chosen);
    });
    grid->addWidget(m_pFontText, 0, 0);
    grid->addWidget(font, 0, 1);

    m_pMode = new QComboBox(this);
    SetCtrlId(m_pMode, 1020);
    m_pMode->addItem(MarketText(64769, "Background"));
    m_pMode->addItem(MarketText(64770, "Text"));
    // Item 0 colours the background and item 1 the text; accept reads any index but 0 as
    // ColorText.
    m_pMode->setCurrentIndex(m_Data.ColorText ? 1 : 0);
    grid->addWidget(new QLabel(MarketText(64771, "Colour"), this), 1, 0);
    grid->addWidget(m_pMode, 1, 1);

    // accept looks these ids up with Check and uses the results without a null test, so an id must
    // stay the same in both places.
    const std::pair<int, std::pair<const char*, bool>> checks[] = {
        {1061, {"Grid lines", m_Data.GridLines}}, {1021, {"52 Wk High", m_Data.High52}},
        {2327, {"High", m_Data.High}},            {2328, {"Low", m_Data.Low}},
        {2329, {"52 Wk Low", m_Data.Low52}},      {2330, {"Last Size", m_Data.LastSz}},
        {1648, {"Symbol list", m_Data.MultiSym}}};
    // Rows 0 and 1 hold the font and the colour mode. The seven boxes take rows 2 to 8, the action
    // row 9 and the colours rows 10 to 17, which leaves row at 18 for the buttons.
    int row = 2;
    for (const auto& [id, c] : checks) {
        auto* box = new QCheckBox(tr(c.first), this);
        SetCtrlId(box, id);
        box->setChecked(c.second);
        m_Checks.push_back(box);
        grid->addWidget(box, row++, 0, 1, 2);
    }
    m_pAction = new QComboBox(this);
    SetCtrlId(m_pAction, 1779);
    for (const auto& [id, fallback] : kScanActions)
        m_pAction->addItem(MarketText(id, fallback));
    // A value outside 0 to 8, say 9, selects nothing. The explicit -1 is needed because a combo
    // box selects its first item when it is filled, which would show "Nothing" instead of an open
    // choice.
    m_pAction->setCurrentIndex(m_Data.DoubleClkAct >= 0 && m_Data.DoubleClkAct <= 8 ? m_Data.DoubleClkAct : -1);
    grid->addWidget(new QLabel(MarketText(64772, "Double-click"), this), row, 0);
    grid->addWidget(m_pAction, row++, 1);

    for (int i = 0; i < 8; ++i) {
        m_pColours[i] = new CColourButton(this, kScanColourSlots[i].id);
        SetCtrlId(m_pColours[i], kScanColourSlots[i].id);
        m_pColours[i]->SetColour(m_Data.Colours[i]);
        m_pColours[i]->SetDefaultColour(CScannerFrame::kColourDefaults[i]);
        m_pColours[i]->SetDefaultText(MarketText(2600, "Default"));
        grid->addWidget(new QLabel(tr(kScanColourSlots[i].label), this), row, 0);
        grid->addWidget(m_pColours[i], row++, 1);
    }
    m_pColumns = NewColumnChecks(this, m_Data.Headings, m_Data.Shown);
    SetCtrlId(m_pColumns, 1650);
    // The column list stands beside the other controls, spanning the rows used so far; it has to
    // be added after them, when row is their count.
    grid->addWidget(m_pColumns, 0, 2, row, 1);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(box, row, 0, 1, 3);
}

QCheckBox* CScannerSettingsDlg::Check(int ctrlId) const
{
    // Searches just the settings boxes collected in m_Checks, so the id of a combo box or colour
    // button gives null.
    for (QCheckBox* c : m_Checks)
        if (c->property("ctrlId").toInt() == ctrlId)
            return c;
    return nullptr;
}

void CScannerSettingsDlg::TakeFont(const QFont& font)
{
    m_pFontText->setText(DescribeFont(font));
    if (m_Data.Font)
        m_Data.Font = font;
}

void CScannerSettingsDlg::accept()
{
    // Tested before anything is copied: returning without QDialog::accept keeps the dialog open
    // with the user's entries intact.
    if (m_pAction->currentIndex() < 0) {
        XMessageBox(this, MarketText(6259, "Please choose a double-click action.").toStdString(), "Scanner Settings",
                    MB_OK | MB_ICONWARNING);
        m_pAction->setFocus();
        return;
    }
    m_Data.ColorText = m_pMode->currentIndex() != 0;
    m_Data.GridLines = Check(1061)->isChecked();
    m_Data.High52 = Check(1021)->isChecked();
    m_Data.High = Check(2327)->isChecked();
    m_Data.Low = Check(2328)->isChecked();
    m_Data.Low52 = Check(2329)->isChecked();
    m_Data.LastSz = Check(2330)->isChecked();
    m_Data.MultiSym = Check(1648)->isChecked();
    m_Data.DoubleClkAct = m_pAction->currentIndex();
    for (int i = 0; i < 8; ++i)
        m_Data.Colours[i] = m_pColours[i]->GetColour();
    m_Data.Shown = CheckedColumns(*m_pColumns);
    // Called last, because it closes the dialog and signals acceptance; Data() must hold the new
    // values by then.
    QDialog::accept();
}

} // namespace tvl::marketinfo
