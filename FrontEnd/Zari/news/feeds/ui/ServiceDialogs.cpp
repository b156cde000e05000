// The news-service dialogs: the settings take effect only after OK (a cache limit outside 0 to 14
// is refused and the dialog stays); the symbol list edits the window's set as it goes.
#include "FrontEnd/Zari/news/feeds/ui/ServiceDialogs.h"

#include "FrontEnd/Zari/news/feeds/ui/FontChoice.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace tvl::feeds {

// Each control starts from the matching field of look, which is only read here. Edits stay in the
// controls until the caller asks Look() for them, so a setting added here also needs a line in
// Look() and in RestoreDefaults().
CSeekingAlphaSettingsDlg::CSeekingAlphaSettingsDlg(const ServiceLook& look, const std::array<QString, 4>& headings,
                                                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName("seekingAlphaSettingsDlg");
    setWindowTitle(tr("Settings"));
    auto* layout = new QHBoxLayout(this);
    m_pColumns = new CCheckListBox(this);
    SetCtrlId(m_pColumns, 1650);
    for (int i = 0; i < 4; ++i) {
        m_pColumns->AddString(headings[i].left(159));
        // The fourth column is ticked whatever look says: {true, false, true, false} shows as on,
        // off, on, on. The entry has to be added first, since the tick is set by its index.
        m_pColumns->SetCheck(i, look.Columns[i] || i == 3);
    }
    // Disabled so that the user can't untick the column forced on above.
    m_pColumns->Enable(3, false);
    layout->addWidget(m_pColumns);
    auto* form = new QFormLayout();
    const QString defaultText = QString::fromStdString(LoadResString(2600));
    m_pBack = new CColourButton(this, 1012);
    m_pBack->SetColour(look.Back);
    // The same two colours stand in ServiceLook's initialisers and in RestoreDefaults(); change
    // them together, or the button's default and the Defaults button will disagree.
    m_pBack->SetDefaultColour(0x181818);
    m_pBack->SetDefaultText(defaultText);
    m_pText = new CColourButton(this, 1013);
    m_pText->SetColour(look.Text);
    m_pText->SetDefaultColour(0xe6e6e6);
    m_pText->SetDefaultText(defaultText);
    form->addRow(tr("Background"), m_pBack);
    form->addRow(tr("Text"), m_pText);
    m_pFont = new CFontChoice(look.ItemFont, 1015, 1006, this);
    form->addRow(tr("Font"), m_pFont);
    m_Options.AddRefreshAndUnread(*this, *form, look.Refresh, look.UnreadStyle);
    m_pMulti = new QCheckBox(tr("Several symbols"), this);
    SetCtrlId(m_pMulti, 1022);
    m_pMulti->setChecked(look.MultiSym);
    form->addRow(m_pMulti);
    m_Options.AddCacheLimit(*this, *form, look.CacheLimit);
    auto* right = new QVBoxLayout();
    right->addLayout(form);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with the reset role triggers neither accepted nor rejected, so the dialog stays
    // open and Cancel can still drop the restored values.
    auto* defaults = box->addButton(tr("Defaults"), QDialogButtonBox::ResetRole);
    SetCtrlId(defaults, 1278);
    connect(defaults, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
    // The call is virtual, so OK runs this class's accept() with its cache limit check.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    right->addWidget(box);
    layout->addLayout(right);
}

// Builds a new ServiceLook and overwrites all its fields from the controls. Refresh is the
// position in the combo box, not a length of time.
ServiceLook CSeekingAlphaSettingsDlg::Look() const
{
    ServiceLook look;
    look.Back = m_pBack->GetColour();
    look.Text = m_pText->GetColour();
    for (int i = 0; i < 4; ++i)
        look.Columns[i] = m_pColumns->GetCheck(i);
    look.Refresh = m_Options.Refresh->currentIndex();
    look.UnreadStyle = m_Options.UnreadStyle();
    look.MultiSym = m_pMulti->isChecked();
    look.CacheLimit = m_Options.CacheLimit->value();
    look.ItemFont = m_pFont->Font();
    return look;
}

// Changes the controls only; the restored values reach the caller through Look(), like edits made
// by hand.
void CSeekingAlphaSettingsDlg::RestoreDefaults()
{
    m_pBack->SetColour(0x181818);
    m_pText->SetColour(0xe6e6e6);
    for (int i = 0; i < 4; ++i)
        m_pColumns->SetCheck(i, true);
    m_Options.Refresh->setCurrentIndex(0);
    m_Options.Bold->setChecked(true);
    m_pMulti->setChecked(false);
    m_pFont->SetFont(QApplication::font());
    m_Options.CacheLimit->setValue(5);
}

void CSeekingAlphaSettingsDlg::accept()
{
    // Only the base accept() closes the dialog with an accepted result, so skipping it keeps the
    // user's entries on screen.
    if (m_Options.CheckCacheLimit(*this, 7458))
        QDialog::accept();
}

// Removes the first match and keeps the order of the rest: taking A from A, B, A leaves B, A.
void CSymbolListNames::RemoveListedName(const std::string& name)
{
    // An unknown name changes nothing; the test is needed because erasing at end() is undefined.
    if (const auto at = std::find(m_Names.begin(), m_Names.end(), name); at != m_Names.end())
        m_Names.erase(at);
}

CSymbolListDlg::CSymbolListDlg(std::vector<std::string> names, QWidget* parent)
    : CNameListDialog(m_List, {1308, 1653, 1090, 1651, 1654, 4790, 6198, 4912, 6199, 6200, 0,
                               std::numeric_limits<std::size_t>::max(), true, true},
                      parent),
      m_List(std::move(names))
{
    setObjectName("symbolListDlg");
    // Filling waits for the body because m_List is constructed after the base class and holds no
    // names before then.
    FillList();
}

} // namespace tvl::feeds
