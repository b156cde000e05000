// The server information box's widgets: two sunken statics and the list of quote servers.
#include "FrontEnd/Zari/dialogs/ServerInfoDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::dialogs {

// Shows two boxes of fixed text: the server information and a numbered list of connections and
// windows. The Run functions first turn raw hosts, ports and states into finished strings through
// the rules functions, then build the dialog on the stack and hand it to RunModal. The
// constructors copy those strings into widgets, so a box does not follow changes while it is open.
// Column widths wait for showEvent, as the list has no final width in the constructor.
CServerInfoDlg::CServerInfoDlg(QWidget* parent, const std::string& orderServer, const std::string& trader,
                               const std::vector<std::string>& quoteServerLines)
    : QDialog(parent)
{
    SetCtrlId(this, 150);
    auto* order = TextLabel(this, 1028, Q(orderServer));
    auto* who = TextLabel(this, 1026, Q(trader));
    order->setFrameShape(QFrame::Panel);
    order->setFrameShadow(QFrame::Sunken);
    who->setFrameShape(QFrame::Panel);
    who->setFrameShadow(QFrame::Sunken);
    auto* list = new QListWidget(this);
    SetCtrlId(list, 2302);
    for (const std::string& l : quoteServerLines)
        list->addItem(Q(l));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // button() would return null had the box not been created with Ok above.
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Order server"), order);
    form->addRow(QStringLiteral("Trader"), who);
    form->addRow(QStringLiteral("Quote servers"), list);
    form->addRow(box);
}

CClientSocketListDlg::CClientSocketListDlg(QWidget* parent, const std::vector<ClientRow>& rows) : QDialog(parent)
{
    SetCtrlId(this, 157);
    auto* list = new QTreeWidget(this);
    SetCtrlId(list, 1029);
    list->setColumnCount(3);
    list->setHeaderLabels({QStringLiteral("#"), ResText(3589), ResText(3590)});
    list->setRootIsDecorated(false);
    // Giving the list as parent appends the item and passes its ownership, so the rows appear in
    // the order of the vector and no pointer has to be kept.
    for (const ClientRow& r : rows)
        new QTreeWidgetItem(list, {Q(r.number), Q(r.typeName), Q(r.state)});
    m_pList = list;
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* v = new QVBoxLayout(this);
    v->addWidget(list);
    v->addWidget(box);
    resize(380, 260);
}

void CClientSocketListDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The scroll bar's width is set aside even while no bar shows, so the three columns still fit
    // without sideways scrolling once the rows overflow.
    const int scroll = m_pList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pList);
    const ClientColumnWidths w = ClientListColumnWidths(m_pList->viewport()->width() - scroll);
    m_pList->setColumnWidth(0, w.number);
    m_pList->setColumnWidth(1, w.type);
    m_pList->setColumnWidth(2, w.state);
}

int RunClientSocketListDlg(tvl::frames::CFrameList* frames, QWidget* owner,
                           const std::vector<std::pair<std::string, int>>& satellites,
                           const std::vector<std::string>& windowTypeNames)
{
    // Text 3591 fills the state column of every window row, as a window comes with a type name but
    // no process state.
    CClientSocketListDlg dlg(owner, ClientListRows(satellites, windowTypeNames, ResTextStd(3591)));
    return RunModal(frames, &dlg);
}

int RunServerInfoDlg(tvl::frames::CFrameList* frames, QWidget* owner, const std::string& orderHost, unsigned orderPort,
                     const std::string& trader, const std::vector<QuoteServerEntry>& quoteServers)
{
    CServerInfoDlg dlg(owner, OrderServerText(orderHost, orderPort), trader, QuoteServerLines(quoteServers));
    return RunModal(frames, &dlg);
}

} // namespace tvl::dialogs
