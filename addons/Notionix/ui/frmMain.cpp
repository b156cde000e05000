// The widgets hold texts, as the traders' fields always have; every rule about money, quantity and
// the order lives in core/ and is fed the texts the window shows at the moment it runs.
#include "addons/Notionix/ui/frmMain.h"

#include "addons/Notionix/core/OrderTicket.h"
#include "addons/Notionix/ui/frmFillDetails.h"
#include "addons/Notionix/ui/frmSettings.h"
#include "addons/shared/VbText.h"
#include "addons/shared/ui/frmAbout.h"
#include "addons/shared/ui/OwnedDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDrag>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::notionix {

namespace {
// Columns of lvQuotes, in the order of the header labels BuildWindow sets; a new column needs both
// changed, and Startup's zero fill runs from qLast to qVol. The cells are more than display: the
// quote handlers write them as text, and Inputs reads qBid, qAsk and qLast back to price the
// calculation and the order.
enum QuoteCol { qSym, qLast, qChg, qBidSz, qBid, qAsk, qAskSz, qHigh, qLow, qVol };
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
const char* kStartError = "Error loading Notionix window.";

// Words for a nonzero result of the two report calls. kNoReply is worded as open, not as a
// refusal, since the report may have been taken. A code without its own text is shown by number,
// so -7 gives "code -7".
std::string MaintRefusal(int code) {
    switch (code) {
    case NtxZari::kNoReply: return "the workstation did not answer in time; it may have taken it";
    case NtxZari::kCallFailed: return "the call could not be made";
    case -1: return "the caller key does not match the workstation's";
    case -15: return "automation order entry is not enabled for the trader";
    case -98: return "the trader has no permission for these requests";
    }
    return "code " + std::to_string(code);
}
} // namespace

// The day in the system's short format, handed to LoadIni and TakeSequence alike, so both see the
// day written the same way.
std::string TodayShort() { return S(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)); }
// The day as eight digits, year first, whatever the system locale; it goes into the client order
// ids.
std::string TodayDigits() { return S(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))); }

// Takes ownership of the seam and connects its signals before Startup creates the events and quote
// objects, so a snapshot that arrives during the registration already finds its handler. The
// widgets must be built before the connections, because the handlers write into them.
frmMain::frmMain(std::unique_ptr<NtxZari> zari, QWidget* parent) : QMainWindow(parent), zari_(std::move(zari)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Notionix"));
    setAttribute(Qt::WA_QuitOnClose);
    BuildWindow();
    BuildMenus();
    connect(zari_.get(), &NtxZari::OnTVLQuoteSnap, this, &frmMain::OnQuoteSnap);
    connect(zari_.get(), &NtxZari::OnTVLQuoteUpdate, this, &frmMain::OnQuoteUpdate);
    connect(zari_.get(), &NtxZari::OnTVLOrderUpdate, this, &frmMain::OnOrderUpdate);
    connect(zari_.get(), &NtxZari::OnTVLTradeUpdate, this, &frmMain::OnTradeUpdate);
    // The confirmation ties the followed client order id to the workstation's record id.
    // OnOrderUpdate can then recognise the order by either one.
    connect(zari_.get(), &NtxZari::OnTVLOrderConfirm, this, [this](const automation::structTVLOrderConfirm& r) {
        if (Q(r.bstrClOrderId) == currentClOrdId_)
            currentRecId_ = r.nOrderRecordId;
    });
    connect(zari_.get(), &NtxZari::OnTVLShutdown, this, &frmMain::CloseAll);
}

frmMain::~frmMain() = default;

// Builds the widgets mostly empty and connects them. LoadIni and Startup fill them later, and the
// change handlers may fire while they do: CalcQty returns at once until started_ is set.
void frmMain::BuildWindow() {
    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    lvQuotes = new QTreeWidget(central);
    lvQuotes->setObjectName(QStringLiteral("lvQuotes"));
    lvQuotes->setHeaderLabels({"Sym", "Last", "Chg", "Bid Sz", "Bid", "Ask", "Ask Sz", "High", "Low", "Vol"});
    lvQuotes->setRootIsDecorated(false);
    lvQuotes->setFixedHeight(52);
    v->addWidget(lvQuotes);

    auto* grid = new QGridLayout;
    // Each field takes two grid columns, label then widget: col 1 gives grid columns 2 and 3. That
    // leaves column 4 for chkQty and cmdSend.
    auto field = [&](int row, int col, const char* label, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(label), central);
        l->setBuddy(w);
        grid->addWidget(l, row, col * 2);
        grid->addWidget(w, row, col * 2 + 1);
    };
    auto combo = [&](const char* name, QStringList items, bool editable) {
        auto* c = new QComboBox(central);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(editable);
        c->addItems(items);
        return c;
    };
    auto edit = [&](const char* name) {
        auto* e = new QLineEdit(central);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    cboSide = combo("cboSide", {}, true);
    txtQty = edit("txtQty");
    chkQty = new QCheckBox(QStringLiteral("Update Qty"), central);
    chkQty->setObjectName(QStringLiteral("chkQty"));
    txtSym = edit("txtSym");
    // eventFilter watches this field's mouse events to start the symbol drag.
    txtSym->installEventFilter(this);
    cboPrice = combo("cboPrice", {}, true);
    cboAcct = combo("cboAcct", {}, true);
    cboDest = combo("cboDest", {}, false);
    cboTif = combo("cboTif", {}, false);
    txtCommName = edit("txtCommName");
    txtComm = edit("txtComm");
    txtMinComm = edit("txtMinComm");
    txtSecFee = edit("txtSecFee");
    txtSecFee->setText(QString::fromLatin1(kDesignSecFee));
    // Without a schedule line or a default the commission is none rather than an empty field,
    // which would stop every calculation without a word.
    txtComm->setText(QStringLiteral("0"));
    txtMinComm->setText(QStringLiteral("0"));
    cmdSend = new QPushButton(QStringLiteral("Send"), central);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    field(0, 0, "Side:", cboSide);
    field(0, 1, "Quantity:", txtQty);
    grid->addWidget(chkQty, 0, 4);
    field(1, 0, "Symbol:", txtSym);
    field(1, 1, "Price:", cboPrice);
    field(2, 0, "Exec Account:", cboAcct);
    field(2, 1, "Destination:", cboDest);
    field(3, 0, "TIF:", cboTif);
    field(3, 1, "Comm Sched:", txtCommName);
    field(4, 0, "Commission:", txtComm);
    field(4, 1, "Min Comm:", txtMinComm);
    field(5, 0, "SEC Fee:", txtSecFee);
    grid->addWidget(cmdSend, 5, 4);
    v->addLayout(grid);

    lvDetails = new QTreeWidget(central);
    lvDetails->setObjectName(QStringLiteral("lvDetails"));
    lvDetails->setHeaderLabels({"", "Account", "Total $ Amt", "Shares", "Avg Prc", "Comm", "SEC Fee"});
    lvDetails->setRootIsDecorated(false);
    // The three rows stay for the life of the window. ShowDetails addresses them by position, so
    // their order must match the Row values and the header's order the Col values.
    for (const char* label : {"Original", "Completed", "Remaining"})
        new QTreeWidgetItem(lvDetails, {QString::fromLatin1(label)});
    lvDetails->setFixedHeight(100);
    v->addWidget(lvDetails);
    for (QTreeWidget* list : {lvQuotes, lvDetails})
        for (int c = 0; c < list->columnCount(); ++c)
            list->setColumnWidth(c, list == lvQuotes ? 62 : 92);
    setCentralWidget(central);
    resize(700, 440);

    // CanSend judges the quantity text first; when it says no, the click does nothing.
    connect(cmdSend, &QPushButton::clicked, this, [this] {
        if (CanSend(S(txtQty->text())))
            SendOrder();
    });
    for (QLineEdit* e : {txtComm, txtMinComm, txtSecFee})
        connect(e, &QLineEdit::textChanged, this, [this] { CalcQty(); });
    connect(cboPrice, &QComboBox::currentTextChanged, this, [this] { CalcQty(); });
    // Keeps the schedule name in capitals. setText fires this handler a second time, but then the
    // text equals its upper case and the recursion ends. The caret is put back because setText
    // moves it to the end, which would disturb typing in the middle.
    connect(txtCommName, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString up = t.toUpper();
        if (up != t) {
            const int caret = txtCommName->cursorPosition();
            txtCommName->setText(up);
            txtCommName->setCursorPosition(caret);
        }
    });
}

void frmMain::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuExit = file->addAction(QStringLiteral("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &frmMain::CloseAll);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuSettings = view->addAction(QStringLiteral("&Settings"));
    connect(mnuSettings, &QAction::triggered, this, &frmMain::ShowSettings);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuAbout = help->addAction(QStringLiteral("&About"));
    connect(mnuAbout, &QAction::triggered, this, &frmMain::ShowAbout);
}

// Brings the window from empty to working, in an order that matters: settings, accounts,
// workstation objects, arguments, commission, widgets, quote row, registration, progress. A
// failing step shows its box and returns false with started_ still unset, so the window stays open
// but CalcQty does nothing.
bool frmMain::Startup(const std::vector<std::string>& args) {
    auto fail = [this](const std::string& text) {
        XMessageBox(this, text, kStartError, MB_OK | MB_ICONERROR);
        return false;
    };
    LoadIni();
    // Without a sequence number in the settings the start stops here, before any workstation
    // object is made; SendOrder and ReportFill build their client order ids from that sequence.
    if (!ini_.seqNum)
        return fail("13 Type mismatch");
    ReadExecAccts();
    QString why;
    if (!zari_->CreateEvents(&why))
        return fail("429 " + S(why));
    if (!zari_->CreateQuote(&why))
        return fail("429 " + S(why));
    zari_->put_UseStructs(true);
    // Leaves the list empty so that the row added below becomes item 0, the one QuoteCell and
    // SetQuoteCell work on.
    lvQuotes->clear();

    params_ = ParseStartParams(args);
    // Commission comes in layers, the later one winning: LoadIni's defaults, then the schedule's
    // values for the account, then a rate or minimum from the arguments. ReadComm needs
    // params_.account, so the arguments must be parsed before it.
    ReadComm();
    FillCommValues();
    setWindowTitle(Q(WindowCaption(params_)));
    const bool buy = IsBuySide(params_.side);
    cboSide->addItems({"BUY", "SELL", "SSHRT", "SSHRT EX", "BUY CVR"});
    cboSide->setCurrentText(Q(params_.side));
    txtSym->setText(Q(params_.symbol));
    cboAcct->setCurrentText(Q(ini_.defaultExecAcct));
    txtCommName->setText(Q(params_.commName));
    {
        const QSignalBlocker block(cboPrice);
        cboPrice->addItems({"(Bid)", "(Ask)", "(Last)"});
        // A buy starts at the ask and any other side at the bid. The combo keeps the placeholder,
        // and Inputs resolves it against the quote row on every call, so the price follows the
        // market until the trader types one.
        cboPrice->setCurrentText(buy ? QStringLiteral("(Ask)") : QStringLiteral("(Bid)"));
    }
    cboDest->addItems({"AMEX", "ARCA", "CTDL", "NITE", "NSDQ", "NYSE"});
    // This box and cboTif are not editable, so setCurrentText can only pick an existing item; the
    // items have to be added first.
    cboDest->setCurrentText(QStringLiteral("CTDL"));
    cboTif->addItems({"IOC", "DAY"});
    cboTif->setCurrentText(QStringLiteral("DAY"));
    // The row must exist before RegisterQuote: SetQuoteCell drops its text when there is no row,
    // and a snapshot arriving during the call would be lost.
    auto* row = new QTreeWidgetItem(lvQuotes);
    row->setText(qSym, Q(params_.symbol));
    for (int c = qLast; c <= qVol; ++c)
        row->setText(c, QStringLiteral("0"));
    zari_->RegisterQuote(Q(params_.symbol), QStringLiteral("*"));
    if (!progress_.Start(params_.amount, params_.account, params_.side, Inputs(), params_.hasRecordId))
        return fail("13 Type mismatch");
    started_ = true;
    ShowDetails();
    // A symbol the workstation already quotes has its snapshot back while the registration above
    // still waits, before the window counts as started: the quantity is computed from it now.
    CalcQty();
    return true;
}

// Loads the settings and puts them into the fields. The commission defaults are kept twice: as
// numbers in text form for ReadComm to fall back on, and as written in the fields. A missing
// default counts as "0" for ReadComm and leaves its field as it was; one that is not a number also
// counts as 0 there.
void frmMain::LoadIni() {
    ini_ = notionix::LoadIni(TodayShort());
    // The defaults are numbers: a schedule without the account's line shows them as such.
    const auto number = [](const std::optional<std::string>& v) {
        return v ? addons::ShortestDecimal(addons::StrictNumber(*v).value_or(0)) : std::string("0");
    };
    defaultComm_ = number(ini_.defaultComm);
    defaultMin_ = number(ini_.defaultMinComm);
    txtSecFee->setText(Q(ini_.secFee));
    if (ini_.defaultComm)
        txtComm->setText(Q(*ini_.defaultComm));
    if (ini_.defaultMinComm)
        txtMinComm->setText(Q(*ini_.defaultMinComm));
    cboAcct->setCurrentText(Q(ini_.defaultExecAcct));
    // A method or flag that the settings leave out keeps the value the member already has.
    if (ini_.buyMethod)
        methods_.buy = *ini_.buyMethod;
    if (ini_.sellMethod)
        methods_.sell = *ini_.sellMethod;
    if (ini_.arcaNow)
        arcaNow_ = *ini_.arcaNow;
    if (ini_.nyToDay)
        nyToDay_ = *ini_.nyToDay;
    cboSide->setEnabled(ini_.sideEnabled);
}

// Fills the account list without losing the account shown. Clearing an editable combo also clears
// its text, so the text is saved and put back, even when it is not among the accounts read. An
// error is shown only after whatever accounts came back are in the list.
void frmMain::ReadExecAccts() {
    std::string error;
    const auto accounts = notionix::ReadExecAccts(&error);
    const QString text = cboAcct->currentText();
    cboAcct->clear();
    for (const auto& a : accounts)
        cboAcct->addItem(Q(a));
    cboAcct->setCurrentText(text);
    if (!error.empty())
        XMessageBox(this, error, "", MB_OK);
}

// Puts the account's commission and minimum into the fields. When f.set is false the fields keep
// what LoadIni left there; an error is shown in either case.
void frmMain::ReadComm() {
    const CommFields f = notionix::ReadComm(params_.account, defaultComm_, defaultMin_);
    if (f.set) {
        txtComm->setText(Q(f.comm));
        txtMinComm->setText(Q(f.min));
    }
    if (!f.error.empty())
        XMessageBox(this, f.error, "", MB_OK);
}

// Only values above zero count as given. With a rate of 0.02 and a minimum of 0, the commission
// field is replaced and the minimum stays as ReadComm left it.
void frmMain::FillCommValues() {
    if (params_.rate > 0)
        txtComm->setText(Q(ShortestFloat(params_.rate)));
    if (params_.minAmt > 0)
        txtMinComm->setText(Q(ShortestFloat(params_.minAmt)));
}

// Takes the texts as they stand at the moment of the call, with the price placeholder resolved
// from the quote cells. Nothing is cached, so callers that run after a quote or an edit see its
// effect.
CalcInputs frmMain::Inputs() const {
    return CalcInputs{S(txtComm->text()), S(txtMinComm->text()), S(txtSecFee->text()),
                      ResolvePrice(S(cboPrice->currentText()), S(QuoteCell(qBid)), S(QuoteCell(qAsk)),
                                   S(QuoteCell(qLast)))};
}

QString frmMain::QuoteCell(int column) const {
    const QTreeWidgetItem* row = lvQuotes->topLevelItem(0);
    return row ? row->text(column) : QString();
}

void frmMain::SetQuoteCell(int column, const std::string& text) {
    if (QTreeWidgetItem* row = lvQuotes->topLevelItem(0))
        row->setText(column, Q(text));
}

// Recomputes the share quantity from the present texts; reached from edits of price, commission
// and fee, from each quote handled and from each fill of the followed order. Only a Qty result
// touches txtQty, and since txtQty's changes are not connected back here, writing it starts no
// loop. A completed amount then opens the fill report.
void frmMain::CalcQty() {
    if (!started_)
        return;
    const CalcResult r = progress_.CalcQty(chkQty->isChecked(), Inputs(), methods_);
    if (r.kind == CalcResult::Kind::Failed) {
        XMessageBox(this, r.error, "", MB_OK);
        return;
    }
    if (r.kind != CalcResult::Kind::Qty)
        return;
    txtQty->setText(QString::number(r.qty));
    if (r.complete)
        OpenFillDetails();
}

// Copies all 3 by 7 cells from progress_ by position. Column 0 is included, so the row labels also
// come from Cell once this has run.
void frmMain::ShowDetails() {
    for (int r = 0; r < 3; ++r) {
        QTreeWidgetItem* item = lvDetails->topLevelItem(r);
        for (int c = 0; c < 7; ++c)
            item->setText(c, Q(progress_.Cell(Row(r), Col(c))));
    }
}

void frmMain::OnQuoteSnap(const automation::structTVLQuoteSnap& r) {
    SetQuoteCell(qLast, QuotePrice(r.fLastPrice));
    SetQuoteCell(qChg, QuotePrice(r.fLastPrice - r.fClosePrice));
    SetQuoteCell(qBidSz, std::to_string(r.nBidSize));
    SetQuoteCell(qBid, QuotePrice(r.fBidPrice));
    SetQuoteCell(qAsk, QuotePrice(r.fAskPrice));
    SetQuoteCell(qAskSz, std::to_string(r.nAskSize));
    SetQuoteCell(qHigh, QuotePrice(r.fHighPrice));
    SetQuoteCell(qLow, QuotePrice(r.fLowPrice));
    SetQuoteCell(qVol, QuoteVolume(r.nCumVolume));
    lastClose_ = r.fClosePrice;
    // Must come before CalcQty, which reads the box: a snapshot turns quantity updating on again
    // even if the trader had cleared it.
    chkQty->setChecked(true);
    CalcQty();
}

// Merges an update into the row. A price of 0 means its group is left alone, so the earlier cells
// survive: the volume goes with the last price, each size with its own side and the low with the
// high. An update with only a bid therefore changes two cells. The quantity is recomputed in every
// case.
void frmMain::OnQuoteUpdate(const automation::structTVLQuoteUpdate& r) {
    if (r.fLastPrice != 0) {
        SetQuoteCell(qLast, QuotePrice(r.fLastPrice));
        SetQuoteCell(qChg, QuotePrice(r.fLastPrice - lastClose_));
        SetQuoteCell(qVol, QuoteVolume(r.nCumVolume));
    }
    if (r.fBidPrice != 0) {
        SetQuoteCell(qBidSz, std::to_string(r.nBidSize));
        SetQuoteCell(qBid, QuotePrice(r.fBidPrice));
    }
    if (r.fAskPrice != 0) {
        SetQuoteCell(qAsk, QuotePrice(r.fAskPrice));
        SetQuoteCell(qAskSz, std::to_string(r.nAskSize));
    }
    if (r.fHighPrice != 0) {
        SetQuoteCell(qHigh, QuotePrice(r.fHighPrice));
        SetQuoteCell(qLow, QuotePrice(r.fLowPrice));
    }
    CalcQty();
}

// Builds the order from the window's texts, submits it and makes it the order the update handlers
// follow. After a submission that was taken, Send stays disabled until OnOrderUpdate sees one of
// its listed statuses; if that came during the call, Send is already enabled and is not disabled
// again here.
void frmMain::SendOrder() {
    // A typed price that is not a number would go out as a limit of 0: the trader is told instead.
    if (!addons::StrictNumber(Inputs().price)) {
        XMessageBox(this, "The price is not a number.", "", MB_OK);
        return;
    }
    bool toDay = false;
    OrderFields f{S(cboAcct->currentText()), S(txtSym->text()),      S(txtQty->text()),      S(cboSide->currentText()),
                  S(cboDest->currentText()), S(txtCommName->text()), S(cboTif->currentText()), Inputs().price};
    LimitOrder o = BuildOrder(f, arcaNow_, nyToDay_, &toDay);
    // Keeps the TIF box in step with what BuildOrder decided.
    if (toDay)
        cboTif->setCurrentText(QStringLiteral("DAY"));
    // The number is taken before the call and is not given back on a refusal, so another try goes
    // out under a new id.
    o.clOrdId = ClientOrderId(o.acct, TodayDigits(), TakeSequence(TodayShort()));
    // The window follows the order before the call: the call waits with the events running, so
    // the order's fills and final status can arrive before it returns.
    const QString before = currentClOrdId_;
    const int beforeRec = currentRecId_;
    currentClOrdId_ = Q(o.clOrdId);
    // Zero matches no update by record id, so late updates carrying the previous order's record id
    // are no longer taken for the followed order.
    currentRecId_ = 0;
    // Events run during the call, so an enabled button could start a second order inside the
    // first.
    cmdSend->setEnabled(false);
    QString id, why;
    const int result = zari_->SubmitOrder(o, &id, &why);
    // Has to be tested before the general refusal below: kNoReply is negative too (-1000000), and
    // there the window would stop following an order that may be live.
    if (result == NtxZari::kNoReply) {
        // The order may stand: it stays followed, so its updates still reach the window.
        XMessageBox(this, "The workstation did not answer the order " + o.clOrdId +
                              " in time. It may have been sent: its updates will show it.",
                    "", MB_OK);
        return;
    }
    // Covers the workstation's refusals and kCallFailed. No new order stands, so the previous
    // order is followed again, by both of its ids, and Send is released.
    if (result < 0) {
        currentClOrdId_ = before;
        currentRecId_ = beforeRec;
        cmdSend->setEnabled(true);
        XMessageBox(this,
                    result == NtxZari::kCallFailed ? "The order was not sent.\n" + S(why)
                                                   : "SubmitOrder Error: " + std::to_string(result),
                    "", MB_OK);
        return;
    }
    // The order object's own id replaces the one built here, since updates are matched against it;
    // an empty one leaves the built id in place.
    if (!id.isEmpty())
        currentClOrdId_ = id;
}

void frmMain::OnOrderUpdate(const automation::structTVLOrderUpdate& r) {
    // Either id is enough, but an empty client id or a zero record id never matches; otherwise an
    // update without ids would fit a window that follows no order yet.
    const bool mine = (!r.bstrClOrderId.empty() && Q(r.bstrClOrderId) == currentClOrdId_) ||
                      (r.nOrderRecordId != 0 && r.nOrderRecordId == currentRecId_);
    if (!mine)
        return;
    // An update matched by client order id supplies the record id if no confirmation has, so later
    // updates can match without the client id.
    if (currentRecId_ == 0 && r.nOrderRecordId != 0)
        currentRecId_ = r.nOrderRecordId;
    switch (r.nOrderStatus) {
    // These statuses release Send for another order; any other status leaves the button as it is.
    case 5: case 8: case 9: case 12: case 16: cmdSend->setEnabled(true); break;
    default: break;
    }
}

// Books a fill of the followed order, matched by client order id alone. The fill goes into
// progress_ first, so that the table and the quantity computed after it both count it. If that
// completes the amount, CalcQty opens the report dialog.
void frmMain::OnTradeUpdate(const automation::structTVLTradeUpdate& r) {
    if (r.bstrClOrderId.empty() || Q(r.bstrClOrderId) != currentClOrdId_)
        return;
    progress_.Fill(r.nQuantity, r.fExecPrice, S(cboSide->currentText()), Inputs());
    ShowDetails();
    CalcQty();
}

// Offers the completed shares and average price, read back from the table's formatted texts; hence
// the NumberLocale argument, which the parsing of typed fields does without. A text that does not
// parse becomes 0, and the trader can correct it in the dialog.
void frmMain::OpenFillDetails() {
    const int qty = addons::StrictLong(progress_.Cell(Row::Completed, Col::Shares), addons::NumberLocale{}).value_or(0);
    const double price = addons::StrictNumber(progress_.Cell(Row::Completed, Col::AvgPrc), addons::NumberLocale{}).value_or(0);
    fillDetails = new frmFillDetails(qty, price, cboDest->currentText(), this);
    fillDetails->show();
    fillDetails->activateWindow();
    fillDetails->raise();
}

// Sends the fill to the desk order in two calls, one for the order and one for the trade, each
// under a client order id with its own sequence number. The trade call is made whatever the first
// one returned, and the results are then judged together.
void frmMain::ReportFill(int qty, double price, const std::string& dest) {
    const QString key = MaintCallerKey();
    // The report's order objects carry no account of their own: the ids name the desk order's.
    const std::string acct = params_.account;
    const std::string day = TodayDigits();
    QString why;
    const QString first = Q(ClientOrderId(acct, day, TakeSequence(TodayShort())));
    const int order = zari_->SendOrderMaint(key, params_.recordId, first, qty, &why);
    const QString second = Q(ClientOrderId(acct, day, TakeSequence(TodayShort())));
    // Five decimals at most: 25.1234567 is reported, and shown in the status bar, as 25.12346.
    const double lmt = RoundDecimals(price, 5);
    const int trade = zari_->SendTradeMaint(key, params_.recordId, second, qty, lmt, Q(dest), &why);
    std::string refused;
    if (order != 0)
        refused += "Order maintenance: " + MaintRefusal(order) + ".\n";
    if (trade != 0)
        refused += "Trade maintenance: " + MaintRefusal(trade) + ".\n";
    // Unanswered is not refused: the trader is told which it was.
    const auto unanswered = [](int r) { return r == 0 || r == NtxZari::kNoReply; };
    // The heading says "not answered" only if neither call was refused. Results 0 and kNoReply
    // give that heading, while -1 and kNoReply give "not accepted". With two zeros refused stays
    // empty and the heading is not used.
    const char* head = unanswered(order) && unanswered(trade) ? "The fill report was not answered.\n"
                                                              : "The fill report was not accepted.\n";
    if (!refused.empty())
        XMessageBox(this, head + refused + S(why), "", MB_OK | MB_ICONWARNING);
    else
        statusBar()->showMessage(QStringLiteral("Fill reported: %1 @ %2").arg(qty).arg(lmt));
}

// The one way out for the Exit menu, the workstation's shutdown event and the quit signal that
// main turns into Exit. The settings window is closed by its own call, which takes its add dialogs
// along.
void frmMain::CloseAll() {
    close();
    // A message box left waiting for the trader would keep Notionix running.
    addons::CloseOwnedDialogs(*this);
    if (settings)
        settings->CloseWithAddDialogs();
}

// Keeps to one settings window: a second call only brings the open one forward. Since closing
// deletes it, the pointer has to read null afterwards for the next call to build a new one.
void frmMain::ShowSettings() {
    if (!settings) {
        settings = new frmSettings(*this);
        settings->setAttribute(Qt::WA_DeleteOnClose);
    }
    settings->show();
    settings->raise();
    settings->activateWindow();
}

void frmMain::ShowAbout() {
    if (!about) {
        addons::AboutTexts t;
        t.title = "Notionix";
        t.systemInfo = false;
        about = new addons::frmAbout(t, this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->setWindowTitle(QStringLiteral("About Notionix"));
    }
    // Placed again on each call, 40 pixels in from the main window's corner: a window at (100,
    // 200) puts it at (140, 240).
    about->move(geometry().topLeft() + QPoint(40, 40));
    about->show();
    about->raise();
}

// Puts the symbol on the clipboard and, if runDrag is set, also offers it as a text drag. With
// runDrag false only the clipboard part runs and no mouse is needed. The drag takes ownership of
// the mime data, and Qt deletes the drag object after use.
QString frmMain::StartSymbolDrag(bool runDrag) {
    const QString sym = txtSym->text();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(sym);
    if (runDrag) {
        auto* drag = new QDrag(txtSym);
        auto* data = new QMimeData;
        data->setText(sym);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }
    return sym;
}

// Turns a left-button move in the symbol field into a drag. The press is only noted and passed on,
// so clicking still sets the caret. The move counts once its horizontal and vertical distances
// together reach the platform's start distance: with 10, a move of 6 across and 4 down is enough.
// It is then consumed, so the field does not also treat it as text selection.
bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == txtSym) {
        if (e->type() == QEvent::MouseButtonPress) {
            dragFrom_ = static_cast<QMouseEvent*>(e)->position().toPoint();
        } else if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            if ((m->buttons() & Qt::LeftButton) &&
                (m->position().toPoint() - dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
                StartSymbolDrag();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(o, e);
}

} // namespace tvl::notionix
