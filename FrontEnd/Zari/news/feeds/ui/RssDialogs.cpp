// The RSS window's dialogs. Adding a feed downloads it in the background: the dialog keeps
// answering, and the feed joins the window's table and the list once its channel has been read.
#include "FrontEnd/Zari/news/feeds/ui/RssDialogs.h"

#include "FrontEnd/Zari/news/feeds/RssFile.h"
#include "FrontEnd/Zari/news/feeds/ui/FontChoice.h"
#include "FrontEnd/Zari/news/feeds/ui/RssFeedFrame.h"
#include "FrontEnd/Zari/news/feeds/ui/RssShell.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include "gui/controls/CheckListBox.h"
#include "gui/controls/ColourButton.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace tvl::feeds {

namespace {
// Builds the RSS window's add, edit, manage and settings dialogs from Qt widgets. The manage
// dialog works straight on the channel table of the frame's shell, so its changes stand even
// without an OK. A download begun by StartAdding is counted in m_nPending and ends in
// OnRequestComplete, which reads the channel and puts it into the table; done() holds the dialog
// open until that count is back at zero. The settings dialog leaves the window alone: it is filled
// from an RssLook, and the caller reads Look() once the dialog was accepted.
QString DlgRes(unsigned id, const char* fallback)
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

QDialogButtonBox* OkCancel(QDialog* dlg)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg);
    // accept is virtual, so a dialog that overrides it runs its own check here and can refuse to
    // close.
    QObject::connect(box, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return box;
}
} // namespace

CRssFeedAddDlg::CRssFeedAddDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("rssFeedAddDlg");
    setWindowTitle(DlgRes(6679, "Add Feed"));
    auto* form = new QFormLayout(this);
    m_pAddress = new QLineEdit(this);
    SetCtrlId(m_pAddress, 1001);
    m_pAddress->setMinimumWidth(320);
    form->addRow(DlgRes(6675, "Address"), m_pAddress);
    form->addRow(OkCancel(this));
    m_pAddress->setFocus();
}

// Trimmed, so an address of blanks alone counts as empty in accept().
std::string CRssFeedAddDlg::Address() const { return m_pAddress->text().trimmed().toStdString(); }

void CRssFeedAddDlg::accept()
{
    if (Address().empty()) {
        XMessageBox(this, LoadResString(6680), LoadResString(6679), MB_OK | MB_ICONWARNING);
        // Leaving without QDialog::accept keeps the dialog open for another try.
        return;
    }
    QDialog::accept();
}

CRssFeedEditDlg::CRssFeedEditDlg(const std::string& title, const std::string& address, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("rssFeedEditDlg");
    auto* form = new QFormLayout(this);
    m_pTitle = new QLineEdit(QString::fromStdString(title), this);
    SetCtrlId(m_pTitle, 1670);
    m_pAddress = new QLineEdit(QString::fromStdString(address), this);
    SetCtrlId(m_pAddress, 1002);
    // The table finds a channel by its address, so the address is shown but cannot be changed
    // here.
    m_pAddress->setReadOnly(true);
    m_pTitle->setMinimumWidth(320);
    form->addRow(DlgRes(6678, "Title"), m_pTitle);
    form->addRow(DlgRes(6675, "Address"), m_pAddress);
    form->addRow(OkCancel(this));
}

std::string CRssFeedEditDlg::Title() const { return m_pTitle->text().toStdString(); }

CRssFeedManageDlg::CRssFeedManageDlg(CRssFeedFrame& frame, QWidget* parent) : QDialog(parent), m_Frame(frame)
{
    setObjectName("rssFeedManageDlg");
    setWindowTitle(QStringLiteral("Rss Feeds"));
    auto* layout = new QHBoxLayout(this);
    m_pList = new QTableWidget(0, 2, this);
    SetCtrlId(m_pList, 2309);
    m_pList->setHorizontalHeaderLabels({DlgRes(2792, "Title"), DlgRes(6675, "Address")});
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setStretchLastSection(true);
    m_pList->setColumnWidth(0, 180);
    m_pList->setMinimumWidth(420);
    layout->addWidget(m_pList, 1);
    auto* buttons = new QVBoxLayout();
    m_pAdd = new QPushButton(tr("Add..."), this);
    m_pEdit = new QPushButton(tr("Edit..."), this);
    m_pRemove = new QPushButton(tr("Remove"), this);
    SetCtrlId(m_pAdd, 1090);
    SetCtrlId(m_pEdit, 1091);
    SetCtrlId(m_pRemove, 1092);
    for (QPushButton* b : {m_pAdd, m_pEdit, m_pRemove})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { AddFeed(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { EditFeed(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { RemoveFeed(); });
    connect(m_pList, &QTableWidget::cellDoubleClicked, this, [this] { EditFeed(); });
    connect(m_pList, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // A click on either heading flips the direction and sorts by title. m_bAscending starts false,
    // so the list opens from Z to A and the first click turns it to A to Z.
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) {
        m_bAscending = !m_bAscending;
        m_pList->sortItems(0, m_bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    FillList();
    // Nothing is selected yet, so this starts Edit and Remove disabled.
    UpdateButtons();
}

// Rebuilds the rows from the shell's table, so it has to follow each change made there. The old
// rows go, and the selection with them.
void CRssFeedManageDlg::FillList()
{
    // With sorting on, setting the title could move the row before its address is set, and row
    // would then point at another feed.
    m_pList->setSortingEnabled(false);
    m_pList->setRowCount(0);
    for (const auto& [key, channel] : m_Frame.Shell().Channels().Channels) {
        // Pseudo entries such as the one for all channels are no feeds to edit or remove.
        if (RssChannelTable::IsPseudo(key) || !channel)
            continue;
        const int row = m_pList->rowCount();
        m_pList->insertRow(row);
        auto* title = new QTableWidgetItem(QString::fromStdString(channel->Title));
        // The table's key travels with the title cell, so a row still leads to its channel after a
        // sort.
        title->setData(Qt::UserRole, QString::fromStdString(key));
        m_pList->setItem(row, 0, title);
        m_pList->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(key)));
    }
    m_pList->sortItems(0, m_bAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CRssFeedManageDlg::UpdateButtons()
{
    const bool one = !m_pList->selectedItems().isEmpty();
    m_pEdit->setEnabled(one);
    m_pRemove->setEnabled(one);
}

// Gives the table key of the selected row, or an empty string when no row is selected.
std::string CRssFeedManageDlg::SelectedAddress() const
{
    const QList<QTableWidgetItem*> items = m_pList->selectedItems();
    if (items.isEmpty())
        return {};
    // The first selected cell may be in either column, but the key is kept in column 0, so the way
    // goes through the row.
    const QTableWidgetItem* title = m_pList->item(items.front()->row(), 0);
    return title ? title->data(Qt::UserRole).toString().toStdString() : std::string();
}

// Returns as soon as the download has started; the new row comes later, from OnRequestComplete.
void CRssFeedManageDlg::AddFeed()
{
    CRssFeedAddDlg add(this);
    if (add.exec() == QDialog::Accepted)
        StartAdding(add.Address());
    m_pList->setFocus();
}

bool CRssFeedManageDlg::StartAdding(const std::string& address)
{
    // An address already in the table is refused before anything is fetched. One still downloading
    // is not in the table yet, so OnRequestComplete looks again.
    if (m_Frame.Shell().Channels().Find(address)) {
        XMessageBox(this, LoadResString(6671), LoadResString(2923), MB_OK);
        return false;
    }
    std::string error;
    // The address serves both as the place to fetch and as the key that comes back to
    // OnRequestComplete.
    if (!StartFeedDownload(m_Frame.Shell().Network(), *this, *this, address, address, {}, &error)) {
        char text[2048];
        std::snprintf(text, sizeof text, LoadResString(6672).c_str(), address.c_str());
        XMessageBox(this, text, "Rss Feeds", MB_OK);
        return false;
    }
    // Counted only after a successful start, so a refused address does not leave done() waiting
    // for an answer.
    ++m_nPending;
    return true;
}

void CRssFeedManageDlg::OnRequestComplete(const FeedResult& result, const std::string& key)
{
    // Lowered before any return below, so a failed or duplicate feed also lets done() finish.
    --m_nPending;
    RssChannelTable& table = m_Frame.Shell().Channels();
    // A failed download and a body that cannot be read both end as a null channel and share one
    // message.
    std::unique_ptr<CRssChannel> channel =
        result.Ok ? ChannelFromFeed(result.Body, key, m_Frame.ParseOptions()) : nullptr;
    if (!channel) {
        char text[2048];
        std::snprintf(text, sizeof text, LoadResString(6672).c_str(), key.c_str());
        XMessageBox(this, text, "Rss Feeds", MB_OK);
        return;
    }
    // The same feed added twice while both downloads ran is kept once.
    if (table.Find(key))
        return;
    // The shell's table owns the channel from here on.
    table.Channels[key] = std::move(channel);
    FillList();
}

// Accepting and rejecting both end here in QDialog, so Close and Escape wait alike.
void CRssFeedManageDlg::done(int result)
{
    // The loop below handles events, so a second click on Close can come back in here. It is
    // dropped, and the first call closes the dialog with its own result.
    if (m_bClosing)
        return;
    if (m_nPending > 0) {
        m_bClosing = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Events must keep running, because OnRequestComplete is what lowers the count. With two
        // feeds pending the loop ends after the second has reported.
        while (m_nPending > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QApplication::restoreOverrideCursor();
        m_bClosing = false;
    }
    QDialog::done(result);
}

void CRssFeedManageDlg::EditFeed()
{
    CRssChannel* channel = m_Frame.Shell().Channels().Find(SelectedAddress());
    if (!channel)
        return;
    CRssFeedEditDlg dlg(channel->Title, channel->Address, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The title is changed in the shell's table itself; refilling then sorts the row under its new
    // name.
    channel->Title = dlg.Title();
    FillList();
}

void CRssFeedManageDlg::RemoveFeed()
{
    // Copied first, because the selection it is read from goes with the row.
    const std::string address = SelectedAddress();
    if (address.empty() || m_pList->selectedItems().isEmpty())
        return;
    if (XMessageBox(this, LoadResString(6673), LoadResString(6674), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pList->removeRow(m_pList->selectedItems().front()->row());
    // The frame clears its own list and preview before it erases the channel, since its rows point
    // at the channel's items.
    m_Frame.RemoveChannel(address);
    FillList();
}

namespace {
// Same order as RssLook::Colours. The values match the defaults in CRssFeedFrame::SkinColours,
// where 0x18 is 24, 0x3c is 60 and 0xe6 is 230; change both together.
constexpr std::uint32_t kDefaultColours[6] = {0x181818, 0xe6e6e6, 0x181818, 0xe6e6e6, 0x3c3c3c, 0xe6e6e6};
constexpr int kColourIds[6] = {1004, 1011, 1012, 1013, 1017, 1018};
} // namespace

CRssSettingsDlg::CRssSettingsDlg(const RssLook& look, const std::array<QString, 4>& headings, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("rssSettingsDlg");
    setWindowTitle(DlgRes(6693, "RSS Feed"));
    auto* grid = new QGridLayout(this);
    auto* colours = new QGroupBox(tr("Colours"), this);
    auto* cgrid = new QGridLayout(colours);
    const char* rows[3] = {"Channels", "Items", "Preview"};
    // Even entries are backgrounds and odd ones texts, two to a grid row. Entry 3, the items'
    // text, lands in row 1 + 3 / 2 = 2 and column 1 + 3 % 2 = 2.
    for (int i = 0; i < 6; ++i) {
        auto* b = new CColourButton(colours, kColourIds[i]);
        b->SetColour(look.Colours[i]);
        b->SetDefaultColour(kDefaultColours[i]);
        b->SetDefaultText(DlgRes(2600, "Default"));
        m_Colours[i] = b;
        if (i % 2 == 0)
            cgrid->addWidget(new QLabel(tr(rows[i / 2]), colours), 1 + i / 2, 0);
        cgrid->addWidget(b, 1 + i / 2, 1 + i % 2);
    }
    cgrid->addWidget(new QLabel(tr("Background"), colours), 0, 1);
    cgrid->addWidget(new QLabel(tr("Text"), colours), 0, 2);
    m_pChannelFont = new CFontChoice(look.ChannelFont, 1014, 1008, colours);
    m_pItemFont = new CFontChoice(look.ItemFont, 1015, 1006, colours);
    cgrid->addWidget(new QLabel(tr("Channel font"), colours), 4, 0);
    cgrid->addWidget(m_pChannelFont, 4, 1, 1, 2);
    cgrid->addWidget(new QLabel(tr("Item font"), colours), 5, 0);
    cgrid->addWidget(m_pItemFont, 5, 1, 1, 2);
    cgrid->setRowStretch(6, 1);
    grid->addWidget(colours, 0, 0, 3, 1);
    m_pColumns = new CCheckListBox(this);
    SetCtrlId(m_pColumns, 1650);
    for (int i = 0; i < 4; ++i) {
        m_pColumns->AddString(headings[i]);
        m_pColumns->SetCheck(i, look.Columns[i]);
    }
    // The title column is checked and locked whatever look says; EditSettings shows it regardless
    // too.
    m_pColumns->SetCheck(2, true);
    m_pColumns->Enable(2, false);
    grid->addWidget(m_pColumns, 0, 1);
    auto* form = new QFormLayout();
    // The Add calls make the boxes that Look(), RestoreDefaults() and the accessors use, so they
    // belong in the constructor.
    m_Options.AddRefreshAndUnread(*this, *form, look.Refresh, look.UnreadStyle);
    m_Options.AddCacheLimit(*this, *form, look.CacheLimit);
    grid->addLayout(form, 1, 1);
    auto* defaults = new QPushButton(tr("Defaults"), this);
    SetCtrlId(defaults, 1278);
    connect(defaults, &QPushButton::clicked, this, [this] { RestoreDefaults(); });
    auto* box = OkCancel(this);
    // The reset role closes nothing, so the trader can still change or cancel the restored values.
    box->addButton(defaults, QDialogButtonBox::ResetRole);
    grid->addWidget(box, 3, 0, 1, 2);
}

// Reads the widgets as they stand. The cache limit is known to be in range only after accept() let
// the dialog close.
RssLook CRssSettingsDlg::Look() const
{
    RssLook look;
    for (int i = 0; i < 6; ++i)
        look.Colours[i] = m_Colours[i]->GetColour();
    for (int i = 0; i < 4; ++i)
        look.Columns[i] = m_pColumns->GetCheck(i);
    look.Refresh = m_Options.Refresh->currentIndex();
    look.UnreadStyle = m_Options.UnreadStyle();
    look.CacheLimit = m_Options.CacheLimit->value();
    look.ChannelFont = m_pChannelFont->Font();
    look.ItemFont = m_pItemFont->Font();
    return look;
}

// Changes the widgets alone; the window takes the values after OK. Refresh 2, bold and 5 days are
// also what a fresh RssLook holds.
void CRssSettingsDlg::RestoreDefaults()
{
    for (int i = 0; i < 6; ++i)
        m_Colours[i]->SetColour(kDefaultColours[i]);
    for (int i = 0; i < 4; ++i)
        m_pColumns->SetCheck(i, true);
    m_Options.Refresh->setCurrentIndex(2);
    m_Options.Bold->setChecked(true);
    m_Options.CacheLimit->setValue(5);
    m_pChannelFont->SetFont(QApplication::font());
    m_pItemFont->SetFont(QApplication::font());
}

void CRssSettingsDlg::accept()
{
    // An out-of-range limit leaves the dialog open with its other choices untouched.
    if (m_Options.CheckCacheLimit(*this, 6693))
        QDialog::accept();
}

} // namespace tvl::feeds
