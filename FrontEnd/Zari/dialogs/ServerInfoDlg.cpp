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

namespace tvl::dialogs {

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
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Order server"), order);
    form->addRow(QStringLiteral("Trader"), who);
    form->addRow(QStringLiteral("Quote servers"), list);
    form->addRow(box);
}

int RunServerInfoDlg(tvl::frames::CFrameList* frames, QWidget* owner, const std::string& orderHost, unsigned orderPort,
                     const std::string& trader, const std::vector<QuoteServerEntry>& quoteServers)
{
    CServerInfoDlg dlg(owner, OrderServerText(orderHost, orderPort), trader, QuoteServerLines(quoteServers));
    return RunModal(frames, &dlg);
}

} // namespace tvl::dialogs
