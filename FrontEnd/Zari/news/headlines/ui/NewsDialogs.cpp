// The news dialogs edit copies; the window applies what they hold after OK. The services list
// keeps names as typed and refuses one already listed in any case.
#include "FrontEnd/Zari/news/headlines/ui/NewsDialogs.h"

#include "FrontEnd/Zari/news/common/NameList.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "gui/controls/TextEdits.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tvl::news {

namespace {

// The fallback is used when the resource lookup returns an empty text, so labels are not left
// blank if the caller gives one.
QString Res(unsigned id, const char* fallback = "")
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

QPushButton* DialogButton(QWidget* parent, const QString& text, int id) {
    auto* b = new QPushButton(text, parent);
    // Qt makes push buttons in a dialog auto-default, which lets Enter press them. With that off,
    // Enter does not trigger these buttons by accident.
    b->setAutoDefault(false);
    SetCtrlId(b, id);
    return b;
}

} // namespace

// ---- symbol list ----

CNewsSymbolListDlg::CNewsSymbolListDlg(INameListOwner& owner, QWidget* parent)
    : CNameListDialog(owner, {1308, 1653, 1090, 1651, 1654, 4790, 6198, 4912, 6199, 6200}, parent) {
    setObjectName("newsSymbolListDlg");
    FillList();
}

// ---- services ----

CNewsServicesDlg::CNewsServicesDlg(int hideServices, std::vector<std::string> services, QWidget* parent)
    : QDialog(parent), m_nHide(hideServices), m_Services(std::move(services)) {
    setObjectName("newsServicesDlg");
    setWindowTitle(tr("News Services"));
    auto* layout = new QGridLayout(this);
    auto* group = new QGroupBox(this);
    auto* radios = new QVBoxLayout(group);
    m_pShowOnly = new QRadioButton(tr("Show only the listed services"), group);
    m_pHide = new QRadioButton(tr("Hide the listed services"), group);
    SetCtrlId(m_pShowOnly, kHideFirst);
    SetCtrlId(m_pHide, kHideSecond);
    // Any mode other than 0 selects the hide button below, the same reading
    // NewsServiceFilter::Passes uses. accept() then stores exactly 0 or 1.
    radios->addWidget(m_pShowOnly);
    radios->addWidget(m_pHide);
    (m_nHide == 0 ? m_pShowOnly : m_pHide)->setChecked(true);
    m_pEntry = new CFilterEdit(this);
    SetCtrlId(m_pEntry, kEntry);
    m_pList = new QListWidget(this);
    SetCtrlId(m_pList, kList);
    auto* add = DialogButton(this, tr("Add"), kAdd);
    m_pRemove = DialogButton(this, tr("Remove"), kRemove);
    m_pClear = DialogButton(this, tr("Remove All"), kClear);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(group, 0, 0, 1, 2);
    layout->addWidget(m_pEntry, 1, 0);
    layout->addWidget(add, 1, 1);
    layout->addWidget(m_pList, 2, 0, 3, 1);
    layout->addWidget(m_pRemove, 2, 1);
    layout->addWidget(m_pClear, 3, 1);
    layout->addWidget(box, 5, 0, 1, 2);
    connect(add, &QPushButton::clicked, this, &CNewsServicesDlg::OnAdd);
    connect(m_pRemove, &QPushButton::clicked, this, &CNewsServicesDlg::OnRemove);
    connect(m_pClear, &QPushButton::clicked, this, &CNewsServicesDlg::OnClear);
    // OK goes through the dialog's own accept(), which copies the controls into the members.
    // Cancel goes straight to QDialog::reject, so the members keep the values passed in.
    connect(box, &QDialogButtonBox::accepted, this, &CNewsServicesDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CNewsServicesDlg::UpdateStates);
    for (const std::string& s : m_Services)
        m_pList->addItem(QString::fromStdString(s));
    // Filling the list changes its count, which no connection here reports, so the button states
    // are set once by hand after the items are in.
    UpdateStates();
}

// Remove needs a current row, Remove All needs at least one item. Only a change of the current row
// calls this by signal, so code that changes the number of items must call it itself.
void CNewsServicesDlg::UpdateStates() {
    m_pRemove->setEnabled(m_pList->currentRow() >= 0);
    m_pClear->setEnabled(m_pList->count() > 0);
}

void CNewsServicesDlg::OnAdd() {
    const std::string text = TrimName(m_pEntry->text().toStdString());
    std::vector<std::string> lines;
    // The comparison uses the names in the list widget, since m_Services is not updated until OK
    // and would miss names added or removed in this session.
    for (int i = 0; i < m_pList->count(); ++i)
        lines.push_back(m_pList->item(i)->text().toStdString());
    // Empty input is ignored silently and a duplicate is reported; any other result lets the name
    // in.
    const NameListAdd check = CheckNameListAdd(lines, text, lines.size() + 1, true);
    if (check == NameListAdd::Empty)
        return;
    if (check == NameListAdd::Duplicate) {
        XMessageBox(this, LoadResString(4914), LoadResString(4915), MB_OK | MB_ICONWARNING);
        return;
    }
    m_pList->addItem(QString::fromStdString(text));
    // The entry keeps its text but selected, so typing the next name replaces it.
    m_pEntry->selectAll();
    UpdateStates();
}

void CNewsServicesDlg::OnRemove() {
    // takeItem hands ownership of the item to the caller, so it must be deleted here. The row test
    // covers an empty selection, where currentRow is -1.
    if (m_pList->currentRow() >= 0)
        delete m_pList->takeItem(m_pList->currentRow());
    UpdateStates();
}

void CNewsServicesDlg::OnClear() {
    // The count is tested first, so the question does not appear for an empty list. Any answer but
    // Yes leaves the list alone.
    if (m_pList->count() == 0 ||
        XMessageBox(this, LoadResString(3508), LoadResString(3509), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pList->clear();
    UpdateStates();
}

// The members are rebuilt from the list in its shown order. QDialog::accept comes last because it
// ends exec(), after which the caller reads HideServices() and Services().
void CNewsServicesDlg::accept() {
    m_Services.clear();
    for (int i = 0; i < m_pList->count(); ++i)
        m_Services.push_back(m_pList->item(i)->text().toStdString());
    m_nHide = m_pHide->isChecked() ? 1 : 0;
    QDialog::accept();
}

// ---- settings ----

QString CNewsSettingsDlg::FontSample(const QFont& font) {
    // The face the font resolves to on this system; none (no font at all) gives no sample.
    const QFontInfo info(font);
    if (info.family().isEmpty())
        return {};
    // Each placeholder is looked up just before its replacement, because inserting the family name
    // moves "%d". A placeholder missing from the resource text is skipped. A bold 9 point font
    // named Sans gives "Sans, 9 pt Bold" with the fallback texts.
    QString text = Res(2603, "%s, %d pt");
    const int s = text.indexOf("%s");
    if (s >= 0)
        text.replace(s, 2, info.family());
    const int d = text.indexOf("%d");
    // QFont::pointSize is -1 for a font set in pixels, so the resolved font then supplies the
    // size.
    if (d >= 0)
        text.replace(d, 2, QString::number(font.pointSize() > 0 ? font.pointSize() : info.pointSize()));
    if (font.bold())
        text += Res(2601, " Bold");
    if (font.italic())
        text += Res(2602, " Italic");
    return text;
}

// m_Values and the two fonts are the dialog's working copies. The controls are filled from the
// arguments here, and accept() reads them back into m_Values.
CNewsSettingsDlg::CNewsSettingsDlg(const NewsSettingsValues& values, const std::array<QString, kNewsColumns>& headings,
                                   const QFont& headlineFont, const QFont& storyFont, QWidget* parent)
    : QDialog(parent), m_Values(values), m_HeadlineFont(headlineFont), m_StoryFont(storyFont) {
    setObjectName("newsSettingsDlg");
    setWindowTitle(tr("News Settings"));
    auto* layout = new QGridLayout(this);

    m_pColumns = new CCheckListBox(this);
    SetCtrlId(m_pColumns, kColumns);
    for (int i = 0; i < kNewsColumns; ++i) {
        m_pColumns->AddString(headings[i]);
        // The headline column is ticked whatever the settings say, and its box is disabled below
        // so the user cannot untick it. This matches ApplyColumnTicks, which never hides that
        // column.
        m_pColumns->SetCheck(i, values.Columns[i] || i == kHeadlineColumn);
    }
    m_pColumns->Enable(kHeadlineColumn, false);
    layout->addWidget(new QLabel(tr("Columns"), this), 0, 0);
    layout->addWidget(m_pColumns, 1, 0, 6, 1);

    // The entries follow the order of NewsColour, because one index picks the button, its label,
    // its value and its default. A new colour needs an entry at the same position.
    static const std::pair<int, const char*> kButtons[kNewsColours] = {
        {1638, "Headline background"}, {1640, "Headline text"}, {1019, "Hot background"},
        {1017, "Story background"},    {1018, "Story text"}};
    for (int i = 0; i < kNewsColours; ++i) {
        m_Colours[i] = new CColourButton(this, kButtons[i].first);
        m_Colours[i]->SetColour(values.Colours[i]);
        m_Colours[i]->SetDefaultColour(NewsDefaultColour(static_cast<NewsColour>(i)));
        m_Colours[i]->SetDefaultText(Res(2600, "Default"));
        // The five colours take grid rows 1 to 5 beside the column list. The font samples start at
        // row 7, so only one more colour fits before they collide.
        layout->addWidget(new QLabel(tr(kButtons[i].second), this), i + 1, 1);
        layout->addWidget(m_Colours[i], i + 1, 2);
    }

    m_pHeadlineSample = new QLabel(FontSample(m_HeadlineFont), this);
    SetCtrlId(m_pHeadlineSample, kHeadlineSample);
    m_pStorySample = new QLabel(FontSample(m_StoryFont), this);
    SetCtrlId(m_pStorySample, kStorySample);
    auto* headlineFontButton = DialogButton(this, tr("Headline Font..."), kHeadlineFont);
    auto* storyFontButton = DialogButton(this, tr("Story Font..."), kStoryFont);
    layout->addWidget(m_pHeadlineSample, 7, 0, 1, 2);
    layout->addWidget(headlineFontButton, 7, 2);
    layout->addWidget(m_pStorySample, 8, 0, 1, 2);
    layout->addWidget(storyFontButton, 8, 2);

    m_pBothPanes = new QCheckBox(tr("Show headlines and story"), this);
    SetCtrlId(m_pBothPanes, kBothPanes);
    m_pBothPanes->setChecked(values.ShowBothPanes);
    m_pMultiSym = new QCheckBox(tr("Several symbols"), this);
    SetCtrlId(m_pMultiSym, kMultiSym);
    m_pMultiSym->setChecked(values.MultiSym);
    m_pServiceFilter = new QCheckBox(tr("Filter news services"), this);
    SetCtrlId(m_pServiceFilter, kServiceFilter);
    m_pServiceFilter->setChecked(values.ServiceFilter);
    m_pServices = DialogButton(this, tr("Services..."), kServices);
    // The toggled signal reports only later changes and is connected further down, so the button's
    // first state is set directly.
    m_pServices->setEnabled(values.ServiceFilter);
    layout->addWidget(m_pBothPanes, 9, 0);
    layout->addWidget(m_pMultiSym, 10, 0);
    layout->addWidget(m_pServiceFilter, 11, 0);
    layout->addWidget(m_pServices, 11, 2);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box, 12, 0, 1, 3);
    connect(box, &QDialogButtonBox::accepted, this, &CNewsSettingsDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pServiceFilter, &QCheckBox::toggled, m_pServices, &QWidget::setEnabled);
    connect(m_pServices, &QPushButton::clicked, this, &CNewsSettingsDlg::OnServices);
    // Both buttons share ChooseFont, which receives the member font by reference and changes it in
    // place, along with the label that shows it.
    connect(headlineFontButton, &QPushButton::clicked, this, [this] { ChooseFont(m_HeadlineFont, m_pHeadlineSample); });
    connect(storyFontButton, &QPushButton::clicked, this, [this] { ChooseFont(m_StoryFont, m_pStorySample); });
}

void CNewsSettingsDlg::ChooseFont(QFont& font, QLabel* sample) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this, QString(), QFontDialog::DontUseNativeDialog);
    // Cancelling the font dialog leaves both the font and its sample as they were.
    if (!ok)
        return;
    font = chosen;
    // Qt's font dialog also offers underline and strikeout; they are cleared before the sample is
    // drawn, so a chosen font never carries them.
    font.setUnderline(false);
    font.setStrikeOut(false);
    sample->setText(FontSample(font));
}

void CNewsSettingsDlg::OnServices() {
    // The nested dialog starts from the working copy, so opening it a second time shows the
    // earlier edits. Its OK changes only m_Values, and the outer dialog still has to be accepted
    // for the caller to see a result of Accepted.
    CNewsServicesDlg dlg(m_Values.HideServices, m_Values.Services, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_Values.HideServices = dlg.HideServices();
    m_Values.Services = dlg.Services();
}

// The service list and its mode are not read here, because OnServices has already stored them in
// m_Values; the fonts are likewise already in their members. The remaining controls must be read
// before QDialog::accept ends the dialog.
void CNewsSettingsDlg::accept() {
    m_Values.ShowBothPanes = m_pBothPanes->isChecked();
    m_Values.MultiSym = m_pMultiSym->isChecked();
    m_Values.ServiceFilter = m_pServiceFilter->isChecked();
    for (int i = 0; i < kNewsColours; ++i)
        m_Values.Colours[i] = m_Colours[i]->GetColour();
    for (int i = 0; i < kNewsColumns; ++i)
        m_Values.Columns[i] = m_pColumns->GetCheck(i);
    QDialog::accept();
}

} // namespace tvl::news
