// The settings dialog: the font chooser with its description, three check lists of columns with
// their check-all and uncheck-all buttons, and the start-up list edited in its own dialog.
#include "FrontEnd/Zari/basket/ui/BasketSettingsDlg.h"

#include "FrontEnd/Zari/basket/BasketGridFont.h"
#include "FrontEnd/Zari/basket/ui/BasketListDlg.h"
#include "gui/controls/FontPick.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace tvl::basket {

// Lets the user edit working copies of the basket window's settings and leaves it to the caller to
// take them over. The font functions convert between the stored form and Qt's, and OnFont uses
// them to feed the chooser and to store its answer. The constructor copies the columns, start-up
// list and font; accept then turns the check marks into Result. UseStartup, StartupList and Font
// change while the dialog is open, so the caller should read them only after it was accepted.
QFont GridQFont(const tvl::settings::LogFont& f)
{
    QFont font(QString::fromStdString(f.lfFaceName));
    // A height of 0 keeps Qt's default size. The sign is dropped and the size held to at least 1,
    // because Qt refuses a point size of 0 or less.
    if (f.lfHeight != 0)
        font.setPointSize(std::max(1, std::abs(GridFontPoints(f.lfHeight))));
    font.setBold(f.lfWeight >= 700);
    font.setItalic(f.lfItalic != 0);
    return font;
}

tvl::settings::LogFont GridLogFont(const QFont& font)
{
    tvl::settings::LogFont f;
    f.lfFaceName = font.family().toStdString();
    // A font sized in pixels reports a point size of -1; 8 points are then used.
    f.lfHeight = GridFontHeight(font.pointSize() > 0 ? font.pointSize() : 8);
    // Only two weights survive: a stored 900 is bold in GridQFont and comes back from here as 700.
    f.lfWeight = font.bold() ? 700 : 400;
    f.lfItalic = font.italic() ? 1 : 0;
    return f;
}

std::string GridFontText(const tvl::settings::LogFont& f)
{
    return DescribeGridFont(LoadResString(2603), f.lfFaceName, GridFontPoints(f.lfHeight), f.lfWeight == 700,
                            f.lfItalic != 0, LoadResString(2601), LoadResString(2602));
}

CBasketSettingsDlg::CBasketSettingsDlg(const std::vector<SettingsColumn> panes[3], bool useStartup,
                                       const std::vector<std::string>& startup, const tvl::settings::LogFont* font,
                                       QWidget* parent)
    : QDialog(parent), UseStartup(useStartup), StartupList(startup)
{
    // Font stays empty when the caller passes none, and OnFont later relies on that to leave it
    // empty.
    if (font)
        Font = *font;
    setObjectName("basketSettingsDlg");
    SetCtrlId(this, IDD);
    setWindowTitle(QString::fromStdString(LoadResString(33239)));
    auto* grid = new QGridLayout(this);
    const int listIds[3] = {IDC_TOP, IDC_MID, IDC_BOT};
    const int allIds[3] = {IDC_TOP_ALL, IDC_MID_ALL, IDC_BOT_ALL};
    const int noneIds[3] = {IDC_TOP_NONE, IDC_MID_NONE, IDC_BOT_NONE};
    for (int p = 0; p < 3; ++p) {
        // The list items carry only kind, text and check mark, so the columns are kept here for
        // accept to look up their widths.
        m_Panes[p] = panes[p];
        QListWidget* list = m_pLists[p] = new QListWidget(this);
        list->setObjectName(QStringLiteral("columns%1").arg(p));
        SetCtrlId(list, listIds[p]);
        for (const SettingsColumn& c : panes[p]) {
            // A column without a heading is listed by its kind number, so that it can still be
            // told apart.
            auto* item = new QListWidgetItem(QString::fromStdString(c.header.empty() ? std::to_string(c.kind) : c.header));
            item->setData(Qt::UserRole, c.kind);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(c.width > 0 ? Qt::Checked : Qt::Unchecked);
            list->addItem(item);
        }
        // Each list covers two layout columns with its two buttons beneath: pane 1 takes columns 2
        // and 3, with Check All in 2 and Uncheck All in 3.
        grid->addWidget(list, 0, p * 2, 1, 2);
        for (auto [id, text, state] : {std::tuple{allIds[p], "Check All", Qt::Checked},
                                       std::tuple{noneIds[p], "Uncheck All", Qt::Unchecked}}) {
            auto* b = new QPushButton(tr(text), this);
            SetCtrlId(b, id);
            // The list pointer and state are captured by value, because the loop variables are
            // gone by the time a button is clicked.
            connect(b, &QPushButton::clicked, this, [list, state] {
                for (int i = 0; i < list->count(); ++i)
                    list->item(i)->setCheckState(state);
            });
            grid->addWidget(b, 1, p * 2 + (state == Qt::Checked ? 0 : 1));
        }
    }
    m_pUse = new QCheckBox(tr("Open these baskets at start-up"), this);
    SetCtrlId(m_pUse, IDC_USE_STARTUP);
    m_pUse->setChecked(useStartup);
    m_pEdit = new QPushButton(tr("Start-up Baskets..."), this);
    SetCtrlId(m_pEdit, IDC_EDIT_STARTUP);
    m_pEdit->setEnabled(useStartup);
    connect(m_pUse, &QCheckBox::toggled, this, [this](bool on) {
        UseStartup = on;
        m_pEdit->setEnabled(on);
    });
    connect(m_pEdit, &QPushButton::clicked, this, [this] {
        // The inner dialog works on this dialog's own copy and replaces it only on its OK.
        // Cancelling there keeps the earlier list, and the caller's vector is not touched in
        // either case.
        CBasketListDlg list(StartupList, this);
        list.exec();
    });
    grid->addWidget(m_pUse, 2, 0, 1, 3);
    grid->addWidget(m_pEdit, 2, 3, 1, 1);
    auto* fontButton = new QPushButton(tr("&Font..."), this);
    SetCtrlId(fontButton, IDC_FONT);
    m_pFontText = new QLabel(Font ? QString::fromStdString(GridFontText(*Font)) : QString(), this);
    SetCtrlId(m_pFontText, IDC_FONT_TEXT);
    grid->addWidget(fontButton, 2, 4);
    grid->addWidget(m_pFontText, 2, 5);
    // Called through the member at click time, so a chooser put here after construction takes
    // effect.
    ChooseFont = [this](QFont& f) { return PickFont(this, f, false); };
    connect(fontButton, &QPushButton::clicked, this, &CBasketSettingsDlg::OnFont);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), 2);
    connect(box, &QDialogButtonBox::accepted, this, &CBasketSettingsDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CBasketSettingsDlg::reject);
    grid->addWidget(box, 3, 0, 1, 6);
}

void CBasketSettingsDlg::OnFont()
{
    // Without a grid font the chooser starts from the dialog's own font.
    QFont f = Font ? GridQFont(*Font) : font();
    if (!ChooseFont || !ChooseFont(f))
        return;
    // No effects: colour, underline and strike-out are not the grids'.
    tvl::settings::LogFont chosen = GridLogFont(f);
    m_pFontText->setText(QString::fromStdString(GridFontText(chosen)));
    if (Font)
        Font = chosen;
}

void CBasketSettingsDlg::accept()
{
    for (int p = 0; p < 3; ++p) {
        // Clearing first keeps the columns from being listed twice if accept runs again.
        Result[p].clear();
        for (int i = 0; i < m_pLists[p]->count(); ++i) {
            const QListWidgetItem* item = m_pLists[p]->item(i);
            const int kind = item->data(Qt::UserRole).toInt();
            int width = 0;
            // Finds the width the column had on opening by its kind, since the item does not hold
            // it; a kind that is not found counts as width 0.
            for (const SettingsColumn& c : m_Panes[p])
                if (c.kind == kind)
                    width = c.width;
            // Unchecked columns are passed on too, so Result has one entry for each list item, in
            // the list's order.
            Result[p].push_back({kind, ChosenColumnWidth(item->checkState() == Qt::Checked, width)});
        }
    }
    QDialog::accept();
}

} // namespace tvl::basket
