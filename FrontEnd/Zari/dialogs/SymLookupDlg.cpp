// The symbol lookup's widgets over its model: the wait cursor and disabled buttons while a search
// is pending, the two result columns, and a drag with the whole symbol.
#include "FrontEnd/Zari/dialogs/SymLookupDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "gui/controls/TextEdits.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <utility>

namespace tvl::dialogs {

// Takes the symbol from column 0 of the first selected row. The caller owns the returned object.
QMimeData* CSymResultsList::DragData() const
{
    const QList<QTreeWidgetItem*> sel = selectedItems();
    if (sel.isEmpty())
        return nullptr;
    const std::string text = SymbolDragText(sel.front()->text(0).toStdString());
    if (text.empty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    return data;
}

void CSymResultsList::startDrag(Qt::DropActions)
{
    // Built before the QDrag, so with nothing to carry no drag begins. setMimeData then hands the
    // data to the drag, and Qt disposes of the drag itself.
    QMimeData* data = DragData();
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

CSymLookupDlg::CSymLookupDlg(QWidget* parent, Sender send) : QDialog(parent), m_send(std::move(send))
{
    SetCtrlId(this, 232);
    m_edit = new CSymbolEdit(this);
    SetCtrlId(m_edit, 1132);
    m_kind = new QComboBox(this);
    SetCtrlId(m_kind, 1141);
    // The positions are the model's search kinds, 0 for symbol and 1 for company name, because
    // Pull stores the current index directly.
    m_kind->insertItem(0, ResText(3519));
    m_kind->insertItem(1, ResText(5705));
    m_list = new CSymResultsList(this);
    SetCtrlId(m_list, 1126);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({ResText(3519), ResText(3727)});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    m_search = Button(this, 1133, QStringLiteral("Search"));
    m_clear = Button(this, 1127, QStringLiteral("Clear"));
    auto* stop = Button(this, 1135, QStringLiteral("Stop"));
    m_search->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_edit, 0, 0);
    grid->addWidget(m_kind, 0, 1);
    grid->addWidget(m_search, 0, 2);
    grid->addWidget(m_list, 1, 0, 3, 2);
    grid->addWidget(m_clear, 1, 2);
    grid->addWidget(stop, 2, 2);
    resize(460, 320);

    connect(m_search, &QPushButton::clicked, this, &CSymLookupDlg::OnSearch);
    connect(m_clear, &QPushButton::clicked, this, &CSymLookupDlg::OnClear);
    connect(stop, &QPushButton::clicked, this, &CSymLookupDlg::StopSearch);
}

// Copies the widgets into the model. It has to run before StartSearch, which builds the request
// from the model alone.
void CSymLookupDlg::Pull()
{
    m_model.m_strSearch = m_edit->text().toStdString();
    m_model.m_nSearchBy = m_kind->currentIndex();
}

void CSymLookupDlg::OnSearch()
{
    Pull();
    CSymLookupRqstMsg request;
    m_model.StartSearch(request);
    setCursor(Qt::WaitCursor);
    m_search->setEnabled(false);
    m_clear->setEnabled(false);
    FillRows();
    // Sent last, so a reply arriving from within the call finds the wait already set up and can
    // end it. The request is a local object, valid only until this method returns.
    if (m_send)
        m_send(request);
}

// Undoes what OnSearch disabled and selects the search text, so typing replaces it.
void CSymLookupDlg::EndWait()
{
    unsetCursor();
    m_search->setEnabled(true);
    m_clear->setEnabled(true);
    m_edit->setFocus();
    m_edit->selectAll();
}

// Rebuilds the whole view from the model's rows, which include those of earlier replies. The list
// owns the items created on it.
void CSymLookupDlg::FillRows()
{
    m_list->clear();
    for (const auto& [sym, name] : m_model.Rows())
        new QTreeWidgetItem(m_list, {Q(sym), Q(name)});
}

void CSymLookupDlg::ShowReply(CSymLookupRplyMsg& reply)
{
    // True only for the reply that ends a wait. A further reply adds its rows but leaves the focus
    // and the search text alone, so it does not disturb typing.
    const bool ended = m_model.ApplyReply(reply);
    FillRows();
    if (ended)
        EndWait();
}

void CSymLookupDlg::StopSearch()
{
    // The first press ends a pending wait; with none pending the button closes the dialog.
    if (m_model.Stop())
        EndWait();
    else
        reject();
}

void CSymLookupDlg::OnClear()
{
    // Keeps the chosen kind in the model; the text pulled along with it is cleared by the next
    // call.
    Pull();
    m_model.Clear();
    m_edit->clear();
    FillRows();
    m_edit->setFocus();
}

void CSymLookupDlg::reject()
{
    // With a listener connected, closing is left to the owner, which destroys the dialog. Without
    // one it behaves as an ordinary QDialog.
    if (receivers(SIGNAL(closeRequested(int))) > 0)
        emit closeRequested(IDCANCEL);
    else
        QDialog::reject();
}

void CSymLookupDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show sets the widths, so columns the user has resized survive a later show.
    if (std::exchange(m_bColumnsSet, true))
        return;
    // Room for a vertical scroll bar is kept free, so the columns still fit when many rows make it
    // appear.
    const int bar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const std::array<int, 2> widths = SymLookupColumnWidths(m_list->viewport()->width() - bar);
    // Otherwise the header would stretch the second column over the width set below.
    m_list->header()->setStretchLastSection(false);
    for (int c = 0; c < 2; ++c)
        m_list->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void CSymLookupDlg::closeEvent(QCloseEvent* e)
{
    if (receivers(SIGNAL(closeRequested(int))) > 0) {
        // Ignoring the event keeps Qt from closing the window itself; the listener hides and
        // deletes it.
        e->ignore();
        emit closeRequested(8);
        return;
    }
    QDialog::closeEvent(e);
}

CSymLookupOwner::~CSymLookupOwner()
{
    // The QPointer is null if the parent view has already destroyed the dialog, and deleting null
    // does nothing.
    delete m_dlg.data();
}

CSymLookupDlg* CSymLookupOwner::Open()
{
    if (m_dlg) {
        m_dlg->raise();
        m_dlg->activateWindow();
        m_dlg->setFocus();
        return m_dlg;
    }
    m_dlg = new CSymLookupDlg(m_view, m_send);
    m_dlg->setModal(false);
    QObject::connect(m_dlg, &CSymLookupDlg::closeRequested, m_dlg, [this](int) {
        if (m_dlg) {
            m_dlg->hide();
            // The dialog is still emitting its signal here, so it may be destroyed only after
            // control returns to the event loop. The pointer is reset at once, so Open makes a new
            // dialog and OnReply drops replies in the meantime.
            m_dlg->deleteLater();
            m_dlg = nullptr;
        }
    });
    m_dlg->show();
    return m_dlg;
}

void CSymLookupOwner::OnReply(CSymLookupRplyMsg& reply)
{
    if (m_dlg)
        m_dlg->ShowReply(reply);
}

} // namespace tvl::dialogs
