// The order maintenance window: station list, then the order record, then the trader's send.
#include "FrontEnd/Zari/maintenance/ui/OrderMaintFrame.h"
#include "gui/format/DateFormat.h"

#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/maintenance/ui/DropDownCombo.h"
#include "FrontEnd/Zari/maintenance/ui/FormWidgets.h"
#include "gui/skin/ComboPopups.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/station/StationListMsgs.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "utility/convert/OrderCodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>


namespace tvl::maintenance {

namespace {
constexpr const char* kSection = "OrderMaint-0";

using namespace form;
int IdOf(const QComboBox* c) {
    const int i = c->currentIndex();
    return i >= 0 && c->itemText(i) == c->currentText() ? c->itemData(i).toInt() : 0;
}
void SelectId(QComboBox* c, int id) {
    const int i = c->findData(id);
    c->setCurrentIndex(i);
    if (i < 0 && c->isEditable())
        c->setEditText({});
}
template <class W>
W* Add(QGridLayout* grid, int row, int col, const QString& label, W* w, int id) {
    SetCtrlId(w, id);
    grid->addWidget(new QLabel(label), row, col);
    grid->addWidget(w, row, col + 1);
    return w;
}
// A field with its spin arrows (spin id) beside it.
QLineEdit* AddSpun(QGridLayout* grid, int row, int col, const QString& label, QLineEdit* w, int id, int spinId,
                   std::function<void(int)> step) {
    SetCtrlId(w, id);
    grid->addWidget(new QLabel(label), row, col);
    grid->addWidget(tvl::dialogs::FieldWithSpin(grid->parentWidget(), w, spinId, std::move(step)), row, col + 1);
    return w;
}
} // namespace

// ---------------------------------------------------------------------------------------------

COrderMaintView::COrderMaintView(COrderMaintFrame& frame) : QWidget(&frame), m_Frame(frame) {
    auto* grid = new QGridLayout(this);
    int row = 0;
    auto* station = new CDropDownCombo;
    tvlgui::SetComboEditable(station, true);
    station->setInsertPolicy(QComboBox::NoInsert);
    station->OnDropDown = [this] { OnStationDropDown(); };
    m_pStation = Add(grid, row, 0, "Station", static_cast<QComboBox*>(station), 1567);
    m_pAcct = Add(grid, row++, 2, "Account", Combo(true), 1160);
    m_pSym = Add(grid, row, 0, "Symbol", new QLineEdit, 1665);
    m_pSide = Add(grid, row++, 2, "Side", new QLineEdit, 1016);
    m_pSeqNo = Add(grid, row, 0, "Seq No", IntEdit(), 1687);
    // The spins move the quantities by 100 and the second price by the price increment.
    m_pQty = IntEdit(), AddSpun(grid, row++, 2, "Quantity", m_pQty, 1307, 1320, QuantitySpin(m_pQty));
    m_pLvsQty = IntEdit(), AddSpun(grid, row, 0, "Leaves", m_pLvsQty, 1009, 1675, QuantitySpin(m_pLvsQty));
    m_pDisplay = IntEdit(), AddSpun(grid, row++, 2, "Display", m_pDisplay, 1010, 1021, QuantitySpin(m_pDisplay));
    m_pPrice = Add(grid, row, 0, "Price", Combo(true), 501);
    m_pSecond = new QLineEdit;
    AddSpun(grid, row++, 2, "Limit Price", m_pSecond, 1134, 1151,
            PriceSpin(m_pSecond, frame.Shell().PriceIncrement(), [this] { return m_bNegative; }));
    m_pType = Add(grid, row, 0, "Type", Combo(false), 1139);
    m_pTif = Add(grid, row++, 2, "TIF", Combo(false), 1217);
    m_pDest = Add(grid, row, 0, "Destination", new QLineEdit, 1015);
    m_pComm = Add(grid, row++, 2, "Commission", Combo(true), 1693);
    m_pStatus = Add(grid, row, 0, "Status", Combo(false), 1306);
    m_pDate = Add(grid, row++, 2, "Order Date", new QDateEdit, 1063);
    m_pTime = Add(grid, row, 0, "Order Time", new QTimeEdit, 1064);
    m_pRcvd = Add(grid, row++, 2, "Received", new QTimeEdit, 1694);
    m_pExecE = new QCheckBox("DNI"), m_pExecF = new QCheckBox("DNR"), m_pExecG = new QCheckBox("AON");
    m_pFlag4 = new QCheckBox("Flag 0x4"), m_pFlag40 = new QCheckBox("Flag 0x40");
    const std::pair<QCheckBox*, int> boxes[] = {{m_pExecE, 1149}, {m_pExecF, 1150}, {m_pExecG, 1140}, {m_pFlag4, 1004}, {m_pFlag40, 1005}};
    int col = 0;
    for (const auto& [box, id] : boxes) {
        SetCtrlId(box, id);
        grid->addWidget(box, row + col / 4, col % 4);
        ++col;
    }
    row += 2;
    m_pSend = new QPushButton("Send");
    m_pClose = new QPushButton("Close");
    SetCtrlId(m_pSend, 1002);
    SetCtrlId(m_pClose, 1003);
    m_pSend->setAutoDefault(false);
    m_pClose->setAutoDefault(false);
    grid->addWidget(m_pSend, row, 2);
    grid->addWidget(m_pClose, row, 3);

    // The price comes right after the leaves quantity as the trader tabs through the form.
    QWidget::setTabOrder(m_pLvsQty, m_pPrice);
    m_pDate->setDisplayFormat(QString::fromStdString(DatePickerFormat()));
    m_pTime->setDisplayFormat("HH:mm:ss");
    m_pRcvd->setDisplayFormat("HH:mm:ss");
    m_pSide->setReadOnly(true);
    // The price's list holds the market keywords only; nothing is chosen.
    for (const auto& [id, english] : {std::pair{2879, "MKT"}, std::pair{3063, "MKT CLO"}, std::pair{2880, "PEG"}})
        m_pPrice->addItem(Res(id, english), id);
    m_pPrice->setCurrentIndex(-1);
    // The stop types with no option, then the times in force, as every order form lists them;
    // a loaded text the list lacks (a CHXP order) is added when the record loads.
    for (const auto& [id, english] : {std::pair{res::Stop, "STP"}, std::pair{res::StopLimit, "STP LMT"},
                                      std::pair{res::Clo, "CLO"}, std::pair{res::ListNone, "NONE"}})
        m_pType->addItem(Res(id, english), id);
    m_pType->setCurrentIndex(-1);
    for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
        m_pTif->addItem(t);
    m_pTif->setCurrentIndex(-1);
    m_pStatus->addItem(Res(res::Update, "Update"), res::Update);
    m_pStatus->addItem(Res(res::CloseStatus, "Close"), res::CloseStatus);
    m_pStatus->setCurrentIndex(0);
    IMaintShell& shell = frame.Shell();
    for (const std::string& a : shell.AccountNames())
        if (!a.empty())
            m_pAcct->addItem(QString::fromStdString(a));
    m_pAcct->setCurrentIndex(-1);
    m_pComm->addItem(Res(res::NoCommission, "<No Commission>"), res::NoCommission);
    for (const std::string& c : shell.Commissions())
        if (!c.empty())
            m_pComm->addItem(QString::fromStdString(c));
    m_pComm->setCurrentIndex(-1);

    connect(m_pSend, &QPushButton::clicked, this, &COrderMaintView::OnSend);
    connect(m_pClose, &QPushButton::clicked, &frame, [&frame] { frame.OnFrameCommand(CBaseFrame::ID_CLOSE_WINDOW); });
    connect(m_pType, &QComboBox::currentIndexChanged, this, [this] {
        if (IdOf(m_pType) != res::StopLimit)
            m_pSecond->clear();
        UpdateEnabling();
    });
    connect(m_pType, &QComboBox::activated, this, [this] { focusNextChild(); });
    connect(m_pTif, &QComboBox::activated, this, [this] { focusNextChild(); });
    // A keyword chosen from the price's list: no price type, no second price.
    connect(m_pPrice, &QComboBox::activated, this, [this] {
        m_pType->setCurrentIndex(-1);
        m_pSecond->clear();
        UpdateEnabling();
    });
    connect(m_pPrice, &QComboBox::editTextChanged, this, [this] { UpdateEnabling(); });
    UpdateEnabling();
    SetSideColour();
}

COrderMaintView::~COrderMaintView() = default;

void COrderMaintView::UpdateEnabling() {
    m_pSecond->setEnabled(IdOf(m_pType) == res::StopLimit);
    bool letter = false;
    for (QChar c : m_pPrice->currentText())
        letter = letter || (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z') || (c.toLatin1() >= 'a' && c.toLatin1() <= 'z');
    m_pType->setEnabled(!letter);
}

void COrderMaintView::SetSideColour() {
    const QString side = m_pSide->text();
    QString colour = "#c000c0";
    if (side.contains(Res(2709, "BUY")))
        colour = "#0000ff";
    else if (side.contains(Res(2710, "SELL")))
        colour = "#ff0000";
    m_pSide->setStyleSheet(side.isEmpty() ? QString() : "QLineEdit { background: " + colour + "; color: white; }");
}

void COrderMaintView::FillStations(const std::vector<std::string>& stations) {
    form::FillStationCombo(m_pStation, stations, m_pLoaded ? m_pLoaded->Station : std::string());
    m_bStationReply = true;
}

void COrderMaintView::OnStationDropDown() {
    m_bStationReply = false;
    m_Frame.DropDownStations(m_pStation, m_pAcct->currentText().trimmed().toStdString());
}

OrderMaintValues COrderMaintView::Values() const {
    OrderMaintValues v;
    v.station = Text(m_pStation);
    v.acct = Text(m_pAcct);
    v.sym = Text(m_pSym);
    v.side = m_pLoaded ? m_pLoaded->Side : OrderSideStringToCode(Text(m_pSide));
    if (const char typed = OrderSideStringToCode(Text(m_pSide)); typed != '?')
        v.side = typed;
    v.seqNo = IntOf(m_pSeqNo);
    v.qty = IntOf(m_pQty);
    v.lvsQty = IntOf(m_pLvsQty);
    v.display = IntOf(m_pDisplay);
    v.priceText = Text(m_pPrice);
    v.priceKeyword = 0;
    const QString priceText = m_pPrice->currentText().trimmed();
    for (const auto& [id, english] : {std::pair{2879, "MKT"}, std::pair{3063, "MKT CLO"}, std::pair{2880, "PEG"},
                                      std::pair{3064, "CLO"}, std::pair{3065, "OPG"}})
        if (priceText == Res(id, english))
            v.priceKeyword = id;
    v.secondPrice = Text(m_pSecond);
    v.priceType = IdOf(m_pType);
    if (m_pType->currentText() == Res(res::NoType, "NONE"))
        v.priceType = res::NoType;
    v.tifText = Text(m_pTif);
    v.dest = Text(m_pDest);
    v.noCommission = IdOf(m_pComm) == res::NoCommission;
    v.commName = v.noCommission ? std::string() : Text(m_pComm);
    v.status = IdOf(m_pStatus);
    v.orderDate = m_pDate->date().toString("yyyyMMdd").toStdString();
    v.orderTime = m_pTime->time().toString("HHmmss").toStdString();
    v.rcvdTime = m_pRcvd->time().toString("HHmmss").toStdString();
    v.execE = m_pExecE->isChecked(), v.execF = m_pExecF->isChecked(), v.execG = m_pExecG->isChecked();
    v.flag4 = m_pFlag4->isChecked(), v.flag40 = m_pFlag40->isChecked();
    v.negativePrices = m_bNegative;
    return v;
}

void COrderMaintView::SetValues(const OrderMaintValues& v) {
    SelectText(m_pStation, v.station);
    SelectText(m_pAcct, v.acct);
    m_pSym->setText(QString::fromStdString(v.sym));
    m_pSide->setText(QString::fromStdString(v.side ? OrderSideCodeToString(v.side) : ""));
    m_pSeqNo->setText(QString::number(v.seqNo));
    m_pQty->setText(QString::number(v.qty));
    m_pLvsQty->setText(QString::number(v.lvsQty));
    m_pDisplay->setText(QString::number(v.display));
    SelectId(m_pType, v.priceType);
    m_pSecond->setText(QString::fromStdString(v.secondPrice));
    m_pPrice->setCurrentIndex(-1);
    if (v.priceKeyword != 0)
        m_pPrice->setEditText(Res(v.priceKeyword, ""));
    else
        m_pPrice->setEditText(QString::fromStdString(v.priceText));
    SelectText(m_pTif, v.tifText);
    m_pDest->setText(QString::fromStdString(v.dest));
    if (v.noCommission)
        SelectId(m_pComm, res::NoCommission);
    else
        SelectText(m_pComm, v.commName);
    SelectId(m_pStatus, v.status);
    if (const QDate d = QDate::fromString(QString::fromStdString(v.orderDate), "yyyyMMdd"); d.isValid())
        m_pDate->setDate(d);
    if (const QTime t = QTime::fromString(QString::fromStdString(v.orderTime), "HHmmss"); t.isValid())
        m_pTime->setTime(t);
    if (const QTime t = QTime::fromString(QString::fromStdString(v.rcvdTime), "HHmmss"); t.isValid())
        m_pRcvd->setTime(t);
    m_pExecE->setChecked(v.execE), m_pExecF->setChecked(v.execF), m_pExecG->setChecked(v.execG);
    m_pFlag4->setChecked(v.flag4), m_pFlag40->setChecked(v.flag40);
    m_pSecond->setEnabled(v.priceType == res::StopLimit);
    UpdateEnabling();
    SetSideColour();
}

void COrderMaintView::Load(const COrderRecordRplyMsg& record) {
    m_pLoaded = std::make_unique<COrderRecordRplyMsg>(record);
    const OrderMaintValues v = LoadOrderRecord(record);
    m_bNegative = v.negativePrices;
    SetValues(v);
    m_pQty->setFocus();
    m_pQty->selectAll();
}

void COrderMaintView::Fail(const MaintCheck& c) {
    XMessageBox(&m_Frame, ::LoadResString(static_cast<unsigned>(c.text)), ::LoadResString(3023), MB_OK | MB_ICONEXCLAMATION);
    if (QWidget* w = FindCtrl(this, c.control))
        w->setFocus();
}

void COrderMaintView::OnSend() {
    OrderMaintValues v = Values();
    const MaintCheck check = ValidateOrderMaint(v);
    if (!check.ok()) {
        Fail(check);
        return;
    }
    m_pDisplay->setText(QString::number(v.display));
    COrderMaintRqstMsg rq;
    if (m_pLoaded)
        m_Frame.Shell().CopyOrderRecord(rq, *m_pLoaded);
    BuildOrderMaint(rq, v, m_Frame.Shell().OwnStation());
    rq.Instrument = m_Frame.Shell().OrderAssetClass(v.sym, rq.Instrument);
    // Without the order connection the form stays as typed and the status bar says why.
    if (!m_Frame.Shell().Send(m_Frame.GetIdentity(), rq))
        m_Frame.SetStatusText(::LoadResString(7601));
}

// ---------------------------------------------------------------------------------------------

COrderMaintFrame::COrderMaintFrame(IMaintShell& shell, int recordId, std::string acct, char assetClass)
    : CMaintFrameBase(shell, recordId, std::move(acct), assetClass, kSection) {
    SetWindowKind(kWindowKind);
    m_pView = new COrderMaintView(*this);
    setCentralWidget(m_pView);
    FinishFrame();
    resize(sizeHint());
    setFixedSize(size());
}

COrderMaintFrame::~COrderMaintFrame() = default;

void COrderMaintFrame::StartUp() {
    raise();
    activateWindow();
    SetCaption(m_Shell.Title());
    RequestStationList(m_strAcct);
}

void COrderMaintFrame::FillStations(const std::vector<std::string>& stations) { m_pView->FillStations(stations); }

void COrderMaintFrame::RequestRecord() {
    COrderRecordRqstMsg rq;
    rq.Acct = m_strAcct;
    rq.RecordId = m_nRecordId;
    rq.Instrument = m_cAssetClass;
    m_nRecordId = 0;
    m_Shell.Send(GetIdentity(), rq);
}

void COrderMaintFrame::OnReply(CBaseMsg* msg) {
    if (!msg)
        return;
    const auto actionText = [](char a) {
        return a == 'A' ? ::LoadResString(3386) : a == 'C' ? ::LoadResString(6967) : a == 'D' ? ::LoadResString(6968) : std::string();
    };
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::StationListRplyMsg: TakeStationListReply(msg); break;
    case MsgTypes::OrderRecordRplyMsg:
        if (auto* r = dynamic_cast<COrderRecordRplyMsg*>(msg))
            m_pView->Load(*r);
        break;
    case MsgTypes::OrderRecordRqstMsg:
        XMessageBox(this, ::LoadResString(6964), ::LoadResString(136), MB_OK | MB_ICONEXCLAMATION);
        break;
    case MsgTypes::OrderMaintRqstMsg:
        QApplication::beep();
        XMessageBox(this, ::LoadResString(7094), ::LoadResString(136), MB_OK | MB_ICONEXCLAMATION);
        break;
    case MsgTypes::OrderMaintRplyMsg:
        if (auto* r = dynamic_cast<COrderMaintRplyMsg*>(msg)) {
            if (!r->IsReject()) {
                SetStatusText(FormatResText(::LoadResString(6965), {actionText(r->Action)}));
            } else {
                QApplication::beep();
                XMessageBox(this, FormatResText(::LoadResString(6966), {actionText(r->Action)}), ::LoadResString(3023),
                            MB_OK | MB_ICONEXCLAMATION);
            }
        }
        break;
    default: break;
    }
}

MaintKeyWidgets COrderMaintFrame::KeyWidgets() const {
    MaintKeyWidgets w;
    w.quantity = m_pView->m_pQty;
    w.symbol = m_pView->m_pSym;
    w.send = m_pView->m_pSend;
    w.keypadBlocked = {m_pView->m_pDisplay, m_pView->m_pLvsQty};
    w.orderWindow = true;
    return w;
}

void COrderMaintFrame::OnFormKey(MaintKeyAction::Kind what) {
    if (what == MaintKeyAction::Send)
        m_pView->OnSend();
}

} // namespace tvl::maintenance
