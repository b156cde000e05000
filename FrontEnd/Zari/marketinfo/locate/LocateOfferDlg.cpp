// The locate offer dialog: filled from its own copy of the notice, answered with an order message
// of reason 40 or 41; the registry of open dialogs by locate.
#include "FrontEnd/Zari/marketinfo/locate/LocateOfferDlg.h"

#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"
#include "FrontEnd/Zari/marketinfo/core/LocateRows.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateShell.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/CtrlId.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <map>

namespace tvl::marketinfo {

namespace {

// Shows a broker's notice about a locate in a modeless dialog and turns the trader's click into an
// order message. Show first looks in a shared map for an open dialog of the same locate and
// refreshes that one, else it creates a new one. Both the constructor and Update end in Fill,
// which rewrites the fields from the kept notice and files the dialog under its current key; the
// destructor takes it out again. Accepting and declining both go through SendReply, which builds
// the reply from the kept notice, so the fields on screen are display only.
std::map<std::string, QPointer<CLocateOfferDlg>>& OpenOffers()
{
    // A QPointer turns null when its dialog is destroyed, so a leftover entry makes Find return
    // null instead of a dangling pointer.
    static std::map<std::string, QPointer<CLocateOfferDlg>> open;
    return open;
}

struct OfferField {
    int id;
    const char* label;
};
// Each id serves twice: as the control id that Edit searches for and as the tail of the label's
// object name, such as "label1010". Fill uses Edit's result for these ids without a null check, so
// a row removed here must go from Fill too.
const OfferField kOfferFields[7] = {{1005, "Symbol"},      {1006, "Account"},     {1154, "Quantity"},
                                    {1007, "Requested"},   {1010, "Offered qty"}, {1011, "Offered price"},
                                    {1012, "Offered at"}};

} // namespace

CLocateOfferDlg* CLocateOfferDlg::Find(const std::string& key)
{
    auto& open = OpenOffers();
    const auto it = open.find(key);
    return it == open.end() ? nullptr : it->second.data();
}

CLocateOfferDlg* CLocateOfferDlg::Show(const COrderUpdateMsg& update, QWidget* centreOn, std::unique_ptr<ILocateShell> shell)
{
    const std::string key = CLocateRows::KeyOf(update.RecordId, update.TempId);
    CLocateOfferDlg* dialog = key.empty() ? nullptr : Find(key);
    // A locate can be filed under its temporary id before it has a record id. When a later notice
    // brings both, the record id finds nothing, this second look under TempId finds the open
    // dialog, and Update files it anew.
    if (dialog == nullptr && update.RecordId > 0 && !update.TempId.empty())
        dialog = Find(update.TempId);
    // An open dialog keeps the shell it was built with; the one passed in is released when Show
    // returns.
    if (dialog != nullptr) {
        dialog->Update(update);
    } else {
        dialog = new CLocateOfferDlg(update, centreOn, std::move(shell));
        dialog->show();
    }
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

CLocateOfferDlg::CLocateOfferDlg(const COrderUpdateMsg& update, QWidget* centreOn, std::unique_ptr<ILocateShell> shell)
    : QDialog(nullptr), m_Update(update), m_pShell(std::move(shell))
{
    // No parent: closing the locate monitor leaves an open offer to be answered.
    setObjectName("locateOfferDlg");
    // The dialog deletes itself on closing, so it must live on the heap and callers must not
    // delete or keep the pointer that Show returns.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* grid = new QGridLayout(this);
    m_pPrompt = new QLabel(this);
    SetCtrlId(m_pPrompt, 1265);
    grid->addWidget(m_pPrompt, 0, 0, 1, 2);
    int row = 1;
    for (const OfferField& f : kOfferFields) {
        auto* label = new QLabel(tr(f.label), this);
        label->setObjectName(QStringLiteral("label%1").arg(f.id));
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        SetCtrlId(edit, f.id);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    m_pOk = new QPushButton(tr("Accept"), this);
    SetCtrlId(m_pOk, 1);
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(tr("Decline"), this);
    SetCtrlId(m_pCancel, 2);
    buttons->addStretch(1);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    grid->addLayout(buttons, row, 0, 1, 2);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
    if (centreOn != nullptr) {
        // The layout has to settle the size first, since rect() is used to find the centre.
        adjustSize();
        move(centreOn->geometry().center() - rect().center());
    }
}

CLocateOfferDlg::~CLocateOfferDlg()
{
    auto& open = OpenOffers();
    // Entries are matched by dialog, not by key, and those whose dialog is already gone are swept
    // out on the way.
    for (auto it = open.begin(); it != open.end();)
        it = it->second.isNull() || it->second == this ? open.erase(it) : std::next(it);
}

QLineEdit* CLocateOfferDlg::Edit(int ctrlId) const
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->property("ctrlId").toInt() == ctrlId)
            return e;
    return nullptr;
}

void CLocateOfferDlg::Update(const COrderUpdateMsg& update)
{
    m_Update = update;
    Fill();
}

void CLocateOfferDlg::Fill()
{
    auto& open = OpenOffers();
    // The old key goes before the new one is worked out, so a dialog that moves from temporary id
    // to record id is not listed twice. With an empty key it stays unlisted and Find cannot reach
    // it.
    if (!m_strKey.empty())
        open.erase(m_strKey);
    m_strKey = CLocateRows::KeyOf(m_Update.RecordId, m_Update.TempId);
    if (!m_strKey.empty())
        open[m_strKey] = this;
    const ILocateShell& s = *m_pShell;
    const auto when = [&](const std::string& t) {
        return QString::fromStdString(s.DateText(t) + " " + s.TimeText(t));
    };
    Edit(1005)->setText(QString::fromStdString(m_Update.Sym));
    Edit(1006)->setText(QString::fromStdString(m_Update.Acct));
    Edit(1154)->setText(QString::fromStdString(s.FormatQty(m_Update.Qty)));
    Edit(1007)->setText(when(m_Update.OrderTime));
    for (int id : {1005, 1006, 1007, 1154})
        Edit(id)->setStyleSheet("color: rgb(128,128,128);");
    const bool offer = m_Update.IsReason(MsgReasons::LocateOffer);
    const bool rejected = m_Update.IsReason(MsgReasons::LocateReject);
    for (int id : {1010, 1011, 1012}) {
        // Clearing on each fill keeps the figures of an earlier offer from staying on screen when
        // a reject or pending notice follows.
        Edit(id)->setEnabled(offer);
        Edit(id)->clear();
    }
    for (int id : {1010, 1011, 1012})
        if (QLabel* l = findChild<QLabel*>(QStringLiteral("label%1").arg(id)))
            l->setEnabled(offer);
    if (offer) {
        setWindowTitle(MarketText(5067, "Locate Offer"));
        m_pPrompt->setText(MarketText(5068, "The broker offers shares for this locate:"));
        Edit(1010)->setText(QString::fromStdString(s.FormatQty(m_Update.OfferQty)));
        Edit(1011)->setText(QString::fromStdString(s.FormatPrice(m_Update.OfferPrice)));
        // The offer time is this machine's clock at the moment of filling, not a field of the
        // notice.
        const std::string now = QDateTime::currentDateTime().toString("yyyyMMddHHmmss").toStdString();
        Edit(1012)->setText(when(now));
        m_pOk->setText(tr("Accept"));
        m_pCancel->show();
    } else {
        setWindowTitle(rejected ? MarketText(5069, "Locate Rejected") : MarketText(5070, "Locate Pending"));
        m_pPrompt->setText(rejected ? MarketText(5071, "The broker rejected this locate.")
                                    : MarketText(5072, "The broker has this locate pending."));
        m_pOk->setText(MarketText(2650, "OK"));
        // One button is left for a notice that only informs. Its click still runs accept, but
        // SendReply sends nothing unless the notice is an offer.
        m_pCancel->hide();
    }
}

bool CLocateOfferDlg::SendReply(int answer)
{
    if (!m_pShell->Connected() || !m_Update.IsReason(MsgReasons::LocateOffer))
        return false;
    COrderMsg m;
    m.Instrument = m_Update.Instrument;
    m.Acct = m_Update.Acct;
    m.Side = m_Update.Side;
    m.Sym = m_Update.Sym;
    m.Qty = m_Update.Qty;
    m.LmtPrice = m_Update.LmtPrice;
    m.StpPrice = m_Update.StpPrice;
    m.PriceType = m_Update.PriceType;
    m.Tif = m_Update.Tif;
    m.Dest = m_Update.Dest;
    m.Status = m_Update.Status;
    m.RecordId = m_Update.RecordId;
    m.TempId = m_Update.TempId;
    m.AddReason(answer == 1 ? MsgReasons::LocateAccept : MsgReasons::LocateDecline);
    // Replaces the requested quantity copied above: with 5000 asked for and 3000 offered, the
    // reply carries 3000, for a decline as well.
    m.Qty = m_Update.OfferQty;
    m_pShell->SendOrder(m);
    return true;
}

void CLocateOfferDlg::accept()
{
    if (!m_bAnswered) {
        m_bAnswered = true;
        SendReply(1);
    }
    QDialog::accept();
}

void CLocateOfferDlg::reject()
{
    // Escape and Cancel decline; the title-bar close leaves the offer unanswered.
    if (!m_bAnswered && !m_bTitleClose) {
        m_bAnswered = true;
        SendReply(2);
    }
    QDialog::reject();
}

void CLocateOfferDlg::closeEvent(QCloseEvent* e)
{
    // QDialog's close handler calls reject(), so the flag must be set before it, or the title-bar
    // close would be sent as a decline.
    m_bTitleClose = true;
    QDialog::closeEvent(e);
}

} // namespace tvl::marketinfo
