// The alerts window's settings dialog: its controls, schemes, font, reset and OK.
#include "FrontEnd/Zari/alerts/ui/AlertsSettingsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"
#include "FrontEnd/Zari/alerts/ui/FontFoot.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"

using namespace tvl::alerts;

namespace {
// Fills its controls from a copy of the caller's values and writes them back to that copy only on
// OK, so a cancelled dialog leaves Result() as it was passed in. A chosen scheme sets the four
// list colours, while a colour picked by hand moves the scheme box to its last entry. Reset
// changes the controls and the working font, and these too reach the result only through accept.
QString T(int id) { return QString::fromStdString(AlertText(id)); }
} // namespace

CAlertsSettingsDlg::CAlertsSettingsDlg(QWidget* parent, Values values) : QDialog(parent), m_V(std::move(values)) {
    SetCtrlId(this, 147);
    setWindowTitle(T(2623));
    m_Font = m_V.Font;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Builds one group with a check list of n columns. Entry i stands for column i, so a missing
    // title still adds a blank entry to keep the checks in step; shown must hold n values.
    auto column = [&](const char* title, int id, const QStringList& titles, const bool* shown, int n) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        auto* l = new QVBoxLayout(box);
        auto* list = new CCheckListBox(box);
        SetCtrlId(list, id);
        for (int i = 0; i < n; ++i) {
            list->AddString(i < titles.size() ? titles[i] : QString());
            list->SetCheck(i, shown[i]);
        }
        // Room for one row more than the list has, six row heights for five columns. This comes
        // after the entries are added because an empty list has no row to measure.
        list->setMinimumHeight(list->sizeHintForRow(0) * (n + 1));
        l->addWidget(list);
        top->addWidget(box);
        return list;
    };
    m_pListColumns = column("Alert list columns", kCtlListColumns, m_V.ListTitles, m_V.ListShown.data(), 5);
    m_pLogColumns = column("Log columns", kCtlLogColumns, m_V.LogTitles, m_V.LogShown.data(), 4);
    layout->addLayout(top);

    auto* colours = new QGroupBox(QString::fromUtf8("Colours"), this);
    auto* grid = new QGridLayout(colours);
    m_pScheme = new QComboBox(colours);
    SetCtrlId(m_pScheme, kCtlScheme);
    // Entries go in the order of AlertSchemes(), so a position in the box is also an index into
    // that table; ApplyScheme and accept rely on it.
    for (const AlertScheme& s : AlertSchemes())
        m_pScheme->addItem(T(s.NameId));
    grid->addWidget(new QLabel(QString::fromUtf8("Scheme"), colours), 0, 0);
    grid->addWidget(m_pScheme, 0, 1, 1, 3);
    auto button = [&](int id, Colour c, const char* label, int row, int col) {
        auto* b = new CColourButton(colours, id);
        b->SetColour(c);
        // The default offered by a button is the colour the dialog opened with, not one from the
        // scheme.
        b->SetDefaultColour(c);
        b->SetDefaultText(T(2600));
        b->setMinimumWidth(60);
        grid->addWidget(new QLabel(QString::fromUtf8(label), colours), row, col);
        grid->addWidget(b, row, col + 1);
        // a colour picked by hand makes the scheme the custom one
        connect(b, &CColourButton::colourChosen, this, [this] {
            // Setting the index from code does not emit activated, so ApplyScheme does not run and
            // the picked colour stays.
            m_pScheme->setCurrentIndex(static_cast<int>(AlertSchemes().size()) - 1);
        });
        return b;
    };
    m_pOdd = button(kCtlOdd, m_V.Odd, "Odd rows", 1, 0);
    m_pEven = button(kCtlEven, m_V.Even, "Even rows", 1, 2);
    m_pText = button(kCtlText, m_V.Text, "Text", 2, 0);
    m_pGrid = button(kCtlGrid, m_V.Grid, "Grid lines", 2, 2);
    m_pLogBack = button(kCtlLogBack, m_V.LogBack, "Log background", 3, 0);
    m_pLogText = button(kCtlLogText, m_V.LogText, "Log text", 3, 2);
    layout->addWidget(colours);

    m_pGridLines = new QCheckBox(QString::fromUtf8("Draw grid lines in the alert list"), this);
    SetCtrlId(m_pGridLines, kCtlGridLines);
    m_pGridLines->setChecked(m_V.GridLines);
    m_pNewAtBottom = new QCheckBox(QString::fromUtf8("New log rows at the bottom"), this);
    SetCtrlId(m_pNewAtBottom, kCtlNewAtBottom);
    m_pNewAtBottom->setChecked(m_V.NewAtBottom);
    layout->addWidget(m_pGridLines);
    layout->addWidget(m_pNewAtBottom);

    m_pFontText = tvl::alerts::AddFontFoot(*this, *layout, m_Font, QFontDialog::FontDialogOptions(),
                                           [this] { ShowFontText(); }, [this] { Reset(); });
    // Theme holds a scheme's own Index, not its position in the box, so it is converted here and
    // back in accept.
    m_pScheme->setCurrentIndex(SchemePosOfIndex(m_V.Theme));
    // activated comes only from a choice by the user, so opening the dialog keeps the colours it
    // was given even if they differ from the scheme's.
    connect(m_pScheme, &QComboBox::activated, this, &CAlertsSettingsDlg::ApplyScheme);
    ShowFontText();
}

void CAlertsSettingsDlg::ShowFontText() { m_pFontText->setText(FontDescription(m_Font)); }

// A position outside the table falls back to the default scheme. The box is set here as well
// because Reset calls this without a user choice. The two log colours are not part of a scheme and
// stay as they are.
void CAlertsSettingsDlg::ApplyScheme(int pos) {
    const auto& schemes = AlertSchemes();
    if (pos < 0 || pos >= static_cast<int>(schemes.size()))
        pos = SchemePosOfIndex(kDefaultScheme);
    m_pScheme->setCurrentIndex(pos);
    const AlertScheme& s = schemes[static_cast<std::size_t>(pos)];
    if (s.Index == kCustomScheme)
        return;
    m_pOdd->SetColour(s.Odd);
    m_pEven->SetColour(s.Even);
    m_pGrid->SetColour(s.Grid);
    m_pText->SetColour(s.Text);
}

void CAlertsSettingsDlg::Reset() {
    m_Font = m_V.DefaultFont;
    ShowFontText();
    m_pGridLines->setChecked(true);
    m_pNewAtBottom->setChecked(false);
    ApplyScheme(SchemePosOfIndex(kDefaultScheme));
    // ApplyScheme leaves the log colours alone, so they are reset separately.
    m_pLogBack->SetColour(Rgb(24, 24, 24));
    m_pLogText->SetColour(Rgb(230, 230, 230));
    m_pListColumns->CheckAll(true);
    m_pLogColumns->CheckAll(true);
}

// The values are gathered before QDialog::accept, which closes the dialog, so Result() is complete
// when the caller gets control back.
void CAlertsSettingsDlg::accept() {
    m_V.Odd = m_pOdd->GetColour();
    m_V.Even = m_pEven->GetColour();
    m_V.Text = m_pText->GetColour();
    m_V.Grid = m_pGrid->GetColour();
    m_V.LogBack = m_pLogBack->GetColour();
    m_V.LogText = m_pLogText->GetColour();
    const int pos = m_pScheme->currentIndex();
    // A box without a current entry gives -1, which is stored as the default scheme.
    m_V.Theme = pos >= 0 && pos < static_cast<int>(AlertSchemes().size())
                    ? AlertSchemes()[static_cast<std::size_t>(pos)].Index
                    : kDefaultScheme;
    m_V.GridLines = m_pGridLines->isChecked();
    m_V.NewAtBottom = m_pNewAtBottom->isChecked();
    // The counts 5 and 4 must match the array sizes in Values and the lists built in the
    // constructor.
    for (int i = 0; i < 5; ++i)
        m_V.ListShown[static_cast<std::size_t>(i)] = m_pListColumns->GetCheck(i);
    for (int i = 0; i < 4; ++i)
        m_V.LogShown[static_cast<std::size_t>(i)] = m_pLogColumns->GetCheck(i);
    m_V.Font = m_Font;
    QDialog::accept();
}
