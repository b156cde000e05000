// The window shows the panel model and turns keys, focus changes and drops into calls on it; the
// start-up order is objects, record delivery, database, settings, lists, then the 500 ms timer.
#include "addons/Spandler/ui/frmMain.h"


#include "addons/Spandler/core/OrderLog.h"
#include "addons/Spandler/ui/frmEditSlice.h"
#include "addons/Spandler/ui/frmSettings.h"
#include "addons/Spandler/ui/TimeFieldKeys.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"
#include "addons/shared/ui/QtFormGeometry.h"
#include "addons/shared/ui/OwnedDialogs.h"
#include "addons/shared/ui/frmAbout.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::spandler {

namespace {

// The order of the headings is the order of a row's col values, since ShowRows writes col[c] into
// column c, and a header click hands the same index to SortSlices. A heading moved here must be
// moved in the rows too.
const char* const kPendingHeads[] = {
    "Slice", "Status", "Send Time", "Side", "Total Qty", "Slice Qty", "Symbol", "Ord Price", "Mod", "Acct",
    "Dest.", "Exp. Time", "Exp. Action", "Exec Qty", "Lvs Qty", "RecId", "ClOrdId", "Parent Order Id",
    "Parent Record ID", "Fwd Desk", "Covered", "OpenClose", "Strike", "Maturity", "PutCall"};
const char* const kParentHeads[] = {"Status", "Symbol", "Side", "Total Qty", "Order Price", "Dest.", "Acct",
                                      "Interval", "Order Id", "Exec Qty", "Lvs Qty", "WorkingOrder"};
const char* const kQuoteHeads[] = {"Symbol", "Bid", "Ask", "Last"};

// The list's widths are the window's less 480 window units.
constexpr double kListMarginTwips = 480;
// The smallest place the window takes from its settings.
constexpr double kMinWidthTwips = 4800, kMinHeightTwips = 3600;

// The array's length comes in as N, so the columns follow the heading table without a count to
// keep. The custom context menu policy is what makes the list emit customContextMenuRequested, on
// which BuildMenus hangs the pop-ups.
template <std::size_t N>
QTreeWidget* MakeList(const char* const (&columns)[N], const char* name, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    QStringList heads;
    for (const char* c : columns)
        heads << QLatin1String(c);
    list->setHeaderLabels(heads);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

// Both the combo and its inner edit refuse drops, as the edits of MakeEdit do. Text dropped on the
// field then goes to Frame1, and through it to DropText, instead of being pasted into one field.
QComboBox* MakeCombo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setAcceptDrops(false);
    c->lineEdit()->setAcceptDrops(false);
    return c;
}

QLineEdit* MakeEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAcceptDrops(false);
    return e;
}

// Wall-clock time as seconds counted as if it were UTC. 09:30 at five hours behind UTC is 14:30
// UTC, 52200 seconds into the day; less 18000 that is 34200, nine and a half hours. Adding seconds
// of the day to a midnight in this form gives the same clock time on days when the clocks change.
std::int64_t LocalSeconds(const QDateTime& t) { return t.toSecsSinceEpoch() + t.offsetFromUtc(); }

// The list is refilled only when it differs, since clear() also wipes the edit text. The text
// comes after the items because addItems on an empty box selects the first item and shows it.
void ShowCombo(QComboBox* box, const ComboField& f) {
    QStringList items;
    for (const auto& i : f.items)
        items << QString::fromStdString(i);
    QStringList now;
    for (int i = 0; i < box->count(); ++i)
        now << box->itemText(i);
    if (now != items) {
        box->clear();
        box->addItems(items);
    }
    const QString text = QString::fromStdString(f.text);
    if (box->currentText() != text)
        box->setEditText(text);
    box->setEnabled(f.enabled);
}

// An equal text is left alone: setText would put the caret at the end while the trader is typing
// in the middle.
void ShowEdit(QLineEdit* e, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (e->text() != t)
        e->setText(t);
}

std::optional<StepKey> StepOf(int key) {
    switch (key) {
    case Qt::Key_Up: return StepKey::Up;
    case Qt::Key_Down: return StepKey::Down;
    case Qt::Key_Left: return StepKey::Left;
    case Qt::Key_Right: return StepKey::Right;
    }
    return std::nullopt;
}

} // namespace

// Takes over the workstation seam, builds the widgets and connects the events, but calls nothing
// on the workstation; that waits for Startup. BuildWindow comes before BuildMenus, which hangs its
// pop-ups on the lists, and both before the connections, whose handlers write to those widgets.
frmMain::frmMain(std::unique_ptr<ZariObjects> zari, QWidget* parent) : QMainWindow(parent), zari_(std::move(zari)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Spandler"));
    setAcceptDrops(true);
    BuildWindow();
    BuildMenus();
    panel_.loadDestinations = [this] { return db_.IsOpen() ? db_.LoadDestinations() : std::vector<std::string>{}; };
    panel_.showMessage = [this](const std::string& text) {
        // The question is known by its exact wording, so the text here must stay equal to the one
        // the panel model sends. Otherwise it gets a plain OK box.
        const bool question = text == "Start time is after end time.";
        XMessageBox(this, text, "", question ? MB_OKCANCEL : MB_OK);
    };
    connect(zari_.get(), &ZariObjects::OnTVLShutdown, this, [this] {
        // The flag is set before the close, so that StartSpandler and main can tell a shutdown
        // during start-up from an ordinary start and neither show the window nor enter the event
        // loop.
        zariGone_ = true;
        close();
    });
    // The engine changes its rows and ShowBook then copies them to the lists, so an event is seen
    // at once and not at the next timer tick. The reject and quote handlers follow the same two
    // steps.
    connect(zari_.get(), &ZariObjects::OnTVLOrderUpdate, this, [this](const automation::structTVLOrderUpdate& r) {
        OrderUpdate u;
        u.clOrdId = r.bstrClOrderId;
        u.orderTime = r.bstrOrderTime;
        u.status = r.nOrderStatus;
        u.recordId = r.nOrderRecordId;
        u.cumExec = r.nCumExecQuantity;
        u.lvs = r.nLvsQuantity;
        u.lmtPrice = r.fLmtPrice;
        u.avgPrice = r.fAvgExecPrice;
        engine_.OnOrderUpdate(u);
        ShowBook();
    });
    connect(zari_.get(), &ZariObjects::OnTVLOrderReject, this, [this](const automation::structTVLOrderReject& r) {
        engine_.OnOrderReject(r.bstrClOrderId);
        ShowBook();
    });
    connect(zari_.get(), &ZariObjects::OnTVLQuoteSnap, this, [this](const automation::structTVLQuoteSnap& q) {
        engine_.OnQuote(q.bstrSymbol, q.fBidPrice, q.fAskPrice, q.fLastPrice, true);
        ShowBook();
    });
    connect(zari_.get(), &ZariObjects::OnTVLQuoteUpdate, this, [this](const automation::structTVLQuoteUpdate& q) {
        engine_.OnQuote(q.bstrSymbol, q.fBidPrice, q.fAskPrice, q.fLastPrice, false);
        ShowBook();
    });
    SetupEngine();
}

// The engine reaches the clock, the workstation, the message boxes, the database, the log and the
// settings through these callbacks. They capture this, which stays valid for them because engine_
// is a member of the window.
void frmMain::SetupEngine() {
    SliceHost& h = engine_.host;
    // The same local-seconds form as the picker times in ClickSend, so the two can be compared
    // directly; plain epoch seconds would be off by the UTC offset.
    h.now = [] { return LocalSeconds(QDateTime::currentDateTime()); };
    h.submit = [this](const OrderTicket& t, std::string* error) {
        QString why;
        const int r = zari_->SubmitOrder(t, &why);
        if (error)
            *error = why.toStdString();
        return r;
    };
    h.cancel = [this](const std::string& acct, std::int32_t rec) { zari_->CancelOrder(QString::fromStdString(acct), rec); };
    h.message = [this](const std::string& text, const std::string& title, Box box) {
        XMessageBox(this, text, title, box == Box::Error ? MB_OK | MB_ICONERROR : MB_OK);
    };
    // A closed database skips the record and a database error ends in a box, so neither one breaks
    // into the engine's work with an exception. A missing limit price is stored as 0.
    h.recordSent = [this](const OrderTicket& t, const SentOrder& o) {
        if (!db_.IsOpen())
            return;
        try {
            db_.InsertOrder(t.clOrdId, t.acct, t.sym, t.side, t.dest, float(t.lmtPrice.value_or(0)), t.qty, o.expTime,
                            o.expAction, o.priceText, o.modifier, o.parentOrderNumber);
        } catch (const addons::AddonError& e) {
            ShowError(e.Text());
        }
    };
    h.recordUpdate = [this](const OrderUpdate& u, const std::string&) {
        if (!db_.IsOpen())
            return;
        try {
            // The table makes the time of day from the order's own date and time text.
            db_.UpdateOrder(u.clOrdId, float(u.avgPrice), u.cumExec, u.lvs, u.recordId, u.status, u.orderTime);
        } catch (const addons::AddonError& e) {
            ShowError(e.Text());
        }
    };
    h.registerQuote = [this](const std::string& sym, const std::string& cls) {
        return zari_->RegisterQuote(QString::fromStdString(sym), QString::fromStdString(cls));
    };
    h.writeLog = [](const std::string& line) { WriteLog(line); };
    h.storeSeq = [this](std::int16_t v) { StoreSequence("SeqNum", v); };
    h.storeParentSeq = [this](std::int16_t v) { StoreSequence("ParentSeqNum", v); };
}

// ini_ keeps its path, section and key between uses, and other methods move them: SaveLayout, for
// one, leaves them at View and Quotes. All three are therefore set before each write.
void frmMain::StoreSequence(const char* key, std::int16_t value) {
    ini_.Path = SettingsPath();
    ini_.Section = "Sequence";
    ini_.Key = key;
    ini_.SetValue(std::to_string(value));
}

frmMain::~frmMain() = default;

void frmMain::BuildWindow() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    Frame1 = new QGroupBox(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAcceptDrops(true);
    Frame1->installEventFilter(this);

    cboSide = MakeCombo("cboSide", Frame1);
    txtQty = MakeEdit("txtQty", Frame1);
    txtSym = MakeEdit("txtSym", Frame1);
    cboPrice = MakeCombo("cboPrice", Frame1);
    txtMod = MakeEdit("txtMod", Frame1);
    cboDest = MakeCombo("cboDest", Frame1);
    cboAcct = MakeCombo("cboAcct", Frame1);
    dtTime = new QDateTimeEdit(Frame1);
    dtTime->setObjectName(QStringLiteral("dtTime"));
    dtEndTime = new QDateTimeEdit(Frame1);
    dtEndTime->setObjectName(QStringLiteral("dtEndTime"));
    for (QDateTimeEdit* t : {dtTime, dtEndTime}) {
        t->setDisplayFormat(QStringLiteral("h:mm:ss AP"));
        TypeTimesWhole(t);
    }
    txtInter = MakeEdit("txtInter", Frame1);
    txtSlices = MakeEdit("txtSlices", Frame1);
    txtTotalQty = MakeEdit("txtTotalQty", Frame1);
    txtTotalQty->setEnabled(false);
    lblTotalQty = new QLabel(Frame1);
    lblTotalQty->setObjectName(QStringLiteral("lblTotalQty"));
    lblTotalQty->hide();
    cboExpAct = MakeCombo("cboExpAct", Frame1);
    cmdSend = new QPushButton(QStringLiteral("Send"), Frame1);
    cmdSend->setObjectName(QStringLiteral("cmdSend"));
    connect(cmdSend, &QPushButton::clicked, this, &frmMain::ClickSend);
    lblTime = new QLabel(Frame1);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    cboStrike = MakeCombo("cboStrike", Frame1);
    cboExp = MakeCombo("cboExp", Frame1);
    cboPC = MakeCombo("cboPC", Frame1);
    cboCovered = MakeCombo("cboCovered", Frame1);
    cboOC = MakeCombo("cboOC", Frame1);

    auto* grid = new QGridLayout(Frame1);
    grid->setColumnMinimumWidth(1, 150);
    auto caption = [&](const char* text, int row, int col) {
        auto* l = new QLabel(QLatin1String(text), Frame1);
        grid->addWidget(l, row, col);
        return l;
    };
    caption("Side:", 0, 0);
    grid->addWidget(cboSide, 0, 1);
    caption("Quantity per slice:", 1, 0);
    grid->addWidget(txtQty, 1, 1);
    caption("Symbol:", 2, 0);
    grid->addWidget(txtSym, 2, 1);
    caption("Price:", 3, 0);
    grid->addWidget(cboPrice, 3, 1);
    caption("Modifier:", 4, 0);
    grid->addWidget(txtMod, 4, 1);
    caption("Destination:", 5, 0);
    grid->addWidget(cboDest, 5, 1);
    caption("Account:", 6, 0);
    grid->addWidget(cboAcct, 6, 1);
    caption("Start Time:", 0, 2);
    grid->addWidget(dtTime, 0, 3);
    caption("End Time:", 1, 2);
    grid->addWidget(dtEndTime, 1, 3);
    caption("Interval (minutes)", 2, 2);
    grid->addWidget(txtInter, 2, 3);
    caption("Number of Slices:", 3, 2);
    grid->addWidget(txtSlices, 3, 3);
    caption("Total Qty:", 4, 2);
    grid->addWidget(txtTotalQty, 4, 3);
    grid->addWidget(lblTotalQty, 5, 3);
    caption("Expiration Action:", 6, 2);
    grid->addWidget(cboExpAct, 6, 3);
    lblStrike = caption("Strike:", 0, 4);
    grid->addWidget(cboStrike, 0, 5);
    lblExp = caption("Expiration", 1, 4);
    grid->addWidget(cboExp, 1, 5);
    lblPC = caption("Put/Call:", 2, 4);
    grid->addWidget(cboPC, 2, 5);
    lblCovered = caption("Covered:", 3, 4);
    grid->addWidget(cboCovered, 3, 5);
    lblOC = caption("Open/Close:", 4, 4);
    grid->addWidget(cboOC, 4, 5);
    grid->addWidget(lblTime, 5, 5);
    grid->addWidget(cmdSend, 6, 5);

    lblPending = new QLabel(QStringLiteral("Slices"), central);
    lblPending->setObjectName(QStringLiteral("lblPending"));
    lvPending = MakeList(kPendingHeads, "lvPending", central);
    lblParentOrders = new QLabel(QStringLiteral("Parent Orders"), central);
    lblParentOrders->setObjectName(QStringLiteral("lblParentOrders"));
    lvParentOrders = MakeList(kParentHeads, "lvParentOrders", central);
    lblQuotes = new QLabel(QStringLiteral("Quotes"), central);
    lblQuotes->setObjectName(QStringLiteral("lblQuotes"));
    lvQuotes = MakeList(kQuoteHeads, "lvQuotes", central);
    // A header emits sectionClicked only with clickable sections. The widget's own sorting stays
    // off, because SortPendingBy sorts the engine's rows and the list must show them in that
    // order.
    lvPending->header()->setSectionsClickable(true);
    connect(lvPending->header(), &QHeaderView::sectionClicked, this, &frmMain::SortPendingBy);
    connect(lvPending, &QTreeWidget::itemDoubleClicked, this, [this] { OpenEditSlice(); });

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(Frame1);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPending, lvPending, lblParentOrders, lvParentOrders})
        layout->addWidget(w, w == lvPending || w == lvParentOrders ? 1 : 0, Qt::AlignLeft);
    layout->addWidget(lblQuotes);
    layout->addWidget(lvQuotes, 1);
    statusBar();

    dtTime->installEventFilter(this);
    // A double-click on the digits goes to the inner edit and not to the field around it, so the
    // filter sits on both.
    if (QLineEdit* inner = dtTime->findChild<QLineEdit*>())
        inner->installEventFilter(this);
    for (QObject* o : std::initializer_list<QObject*>{txtInter, txtQty, txtMod, txtSlices, txtSym,
                                                      cboSide->lineEdit(), cboPrice->lineEdit(), cboExpAct->lineEdit()})
        o->installEventFilter(this);

    // What the trader types reaches the model; the model's answer is shown again.
    auto edited = [this](QLineEdit* e, auto apply) {
        // textEdited comes from typing and not from setText, so the Refresh after apply does not
        // set the slot off again.
        connect(e, &QLineEdit::textEdited, this, [this, apply](const QString& t) {
            if (refreshing_)
                return;
            apply(t.toStdString());
            Refresh();
        });
    };
    edited(txtInter, [this](std::string t) { panel_.SetInterval(std::move(t)); });
    edited(txtQty, [this](std::string t) { panel_.SetQuantity(std::move(t)); });
    edited(txtSlices, [this](std::string t) { panel_.SetSlices(std::move(t), true); });
    edited(txtMod, [this](std::string t) { panel_.mod = std::move(t); });
    edited(txtSym, [this](std::string t) { panel_.sym = std::move(t); });
    const std::pair<QComboBox*, ComboField*> combos[] = {
        {cboSide, &panel_.side},     {cboPrice, &panel_.price}, {cboDest, &panel_.dest},   {cboAcct, &panel_.acct},
        {cboExpAct, &panel_.expAct}, {cboStrike, &panel_.strike}, {cboExp, &panel_.exp}, {cboPC, &panel_.pc},
        {cboCovered, &panel_.covered}, {cboOC, &panel_.oc}};
    // currentTextChanged also fires for changes made in code. Without the refreshing_ test, the
    // clear() in ShowCombo would write an empty text into the very field whose text ShowCombo is
    // about to show.
    for (auto [box, field] : combos)
        connect(box, &QComboBox::currentTextChanged, this, [this, field](const QString& t) {
            if (!refreshing_)
                field->text = t.toStdString();
        });
    for (QDateTimeEdit* t : {dtTime, dtEndTime})
        connect(t, &QDateTimeEdit::dateTimeChanged, this, [this] {
            if (refreshing_)
                return;
            panel_.SetTimes(LocalSeconds(dtTime->dateTime()), LocalSeconds(dtEndTime->dateTime()));
            Refresh();
        });
    resize(addons::PixelsX(*this, 11000), addons::PixelsY(*this, 9600));
}

void frmMain::BuildMenus() {
    QMenu* actions = menuBar()->addMenu(QStringLiteral("&Actions"));
    actions->setObjectName(QStringLiteral("mnuFile"));
    QMenu* utils = actions->addMenu(QStringLiteral("&Utilities"));
    utils->setObjectName(QStringLiteral("mnuUtils"));
    mnuMarkAllClosed = utils->addAction(QStringLiteral("Mark All Open Orders Closed"));
    mnuMarkAllClosed->setObjectName(QStringLiteral("mnuMarkAllClosed"));
    connect(mnuMarkAllClosed, &QAction::triggered, this, [this] {
        if (XMessageBox(this, "Do you want to mark all orders closed?", "Order Maint.", MB_YESNO) != IDYES)
            return;
        try {
            db_.MarkAllOrdersClosed();
        } catch (const addons::AddonError& e) {
            ShowError(e.Text());
        }
    });
    mnuClearTradeDB = utils->addAction(QStringLiteral("Clear Trade Database"));
    mnuClearTradeDB->setObjectName(QStringLiteral("mnuClearTradeDB"));
    connect(mnuClearTradeDB, &QAction::triggered, this, [this] {
        if (XMessageBox(this, "Do you want to delete trading data from the spandle database?", "Order Maint.",
                        MB_YESNO) != IDYES)
            return;
        try {
            db_.ClearOrders();
            XMessageBox(this, "Trading data cleared.", "", MB_OK);
        } catch (const addons::AddonError& e) {
            ShowError(e.Text());
        }
    });
    mnuExit = actions->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, [this] {
        // The quotes are dropped while the quote object is still there; after ReleaseAll there
        // would be none to call. main triggers this same action on a quit signal, so both ways out
        // take these steps.
        zari_->DeregisterAllQuotes();
        // Between runs the workstation holds none of Spandler's objects.
        zari_->ReleaseAll();
        close();
    });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuSettings"));
    for (const char* name : {"Pending Slices", "Orders"}) {
        QAction* a = view->addAction(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(true);
        a->setEnabled(false);
    }
    mnuViewQuotes = view->addAction(QStringLiteral("Quotes"));
    mnuViewQuotes->setObjectName(QStringLiteral("mnuViewQuotes"));
    mnuViewQuotes->setCheckable(true);
    mnuViewQuotes->setChecked(true);
    connect(mnuViewQuotes, &QAction::triggered, this, [this](bool on) {
        // The height is measured before the view changes, and a hidden widget keeps its last size.
        // With a list of 150 and a caption of 20 pixels, a window 800 high shrinks to 630 when the
        // quotes are hidden and grows back to 800 when they are shown.
        const int by = lvQuotes->height() + lblQuotes->height();
        SetQuotesShown(on);
        resize(width(), height() + (on ? by : -by));
    });
    view->addSeparator();
    QAction* mnuGenSettings = view->addAction(QStringLiteral("&Settings..."));
    mnuGenSettings->setObjectName(QStringLiteral("mnuGenSettings"));
    connect(mnuGenSettings, &QAction::triggered, this, &frmMain::OpenSettings);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpAbout = help->addAction(QStringLiteral("About"));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::ShowAbout);

    // The lists' pop-up menus act on the engine's rows, the selected one found by its key.
    mnuPending = new QMenu(QStringLiteral("Pending"), this);
    mnuPending->setObjectName(QStringLiteral("mnuPending"));
    auto command = [this](QMenu* menu, const char* caption, const char* name, auto run) {
        QAction* a = menu->addAction(QLatin1String(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, run] {
            run();
            ShowBook();
        });
        return a;
    };
    mnuEditSlice = command(mnuPending, "Edit Selected Slice", "mnuEditSlice", [this] { OpenEditSlice(); });
    mnuCancelSlice = command(mnuPending, "Delete Selected Pending Slice", "mnuCancelSlice", [this] {
        const std::string key = SelectedKey(lvPending);
        if (!key.empty())
            engine_.DeleteSlice(key);
    });
    mnuCancelAllSlices = command(mnuPending, "Delete All Pending Slices", "mnuCancelAllSlices",
                                 [this] { engine_.DeleteAllPendingSlices(); });
    mnuPending->addSeparator();
    mnuCxlSelOpenOrder = command(mnuPending, "Cancel Selected Open Order", "mnuCxlSelOpenOrder", [this] {
        const std::string key = SelectedKey(lvPending);
        if (!key.empty())
            engine_.CancelSliceOrder(key);
    });
    mnuCxlAllOpenOrders = command(mnuPending, "Cancel All Open Orders", "mnuCxlAllOpenOrders",
                                  [this] { engine_.CancelAllOpenOrders(); });
    mnuParentOrders = new QMenu(QStringLiteral("ParentOrders"), this);
    mnuParentOrders->setObjectName(QStringLiteral("mnuParentOrders"));
    mnuCxlSelOrd = command(mnuParentOrders, "Cancel Selected Order", "mnuCxlSelOrd", [this] {
        const std::string key = SelectedKey(lvParentOrders);
        if (!key.empty())
            engine_.CancelParentOrder(key);
    });
    mnuCxlAllOrd = command(mnuParentOrders, "Cancel All Orders", "mnuCxlAllOrd", [this] { engine_.CancelAllOrders(); });
    // The position given is in the viewport's coordinates, not the list's, so it is the viewport
    // that maps it; mapping from the list would be off by the header's height.
    connect(lvPending, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuPending->popup(lvPending->viewport()->mapToGlobal(at)); });
    connect(lvParentOrders, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuParentOrders->popup(lvParentOrders->viewport()->mapToGlobal(at)); });
}

void frmMain::ShowError(const std::string& text) { XMessageBox(this, text, "", MB_OK | MB_ICONERROR); }

// Brings the window from built to running. A failure to get an object, record delivery or the
// database shows its reason and returns false, and StartSpandler then drops the window. A failure
// while accounts and destinations are read is shown too, but the start goes on, as those fields
// can still be typed in.
bool frmMain::Startup(const std::string& dbPath) {
    // 1. The workstation's objects.
    struct Step {
        const char* name;
        ZariObjects::Made (ZariObjects::*make)(QString*);
    };
    const Step steps[] = {{"order-event", &ZariObjects::CreateEvents},
                          {"order-maintenance", &ZariObjects::CreateOrderMaint},
                          {"quote", &ZariObjects::CreateQuote}};
    for (const Step& s : steps) {
        QString why;
        // Member pointers keep the call virtual, so the seam in use answers. NotOffered and Failed
        // both end the start, and the reason text is added to the name of the step.
        const auto made = (zari_.get()->*s.make)(&why);
        if (made == ZariObjects::Made::Yes)
            continue;
        ShowError("Spandler could not create Zari's " + std::string(s.name) + " object.\n" + why.toStdString());
        return false;
    }
    registeredSymbols_.clear();
    // 2. Records for the order events.
    if (zari_->put_UseStructs(true) < 0) {
        ShowError("Spandler could not choose record events on Zari's order-event object.");
        return false;
    }
    // 3. The database.
    try {
        db_.OpenDatabase(dbPath);
    } catch (const addons::AddonError& e) {
        ShowError("Spandler could not open its database " + dbPath + ".\n" + e.Text());
        return false;
    }
    // 4. The settings.
    const QDate today = QDate::currentDate();
    settings_ = LoadStartSettings(ini_, QLocale::system().toString(today, QLocale::ShortFormat).toStdString());
    panel_.defaults = settings_.Defaults;
    ini_.Section = "Location";
    addons::QtFormGeometry geometry(*this);
    ini_.LoadFormPosition(geometry, kMinWidthTwips, kMinHeightTwips);
    SetQuotesShown(settings_.QuotesShown);
    // 5. The fixed lists; the option fields wait for an option symbol.
    panel_.FillFixedLists();
    try {
        // A new database knows no account and no destination, so nothing could be sent: the
        // first start takes the trader's accounts and the workstation's destinations from Zari,
        // kept in the database as if entered in the settings.
        if (db_.LoadAccounts().empty() && db_.LoadAllDestinations().empty()) {
            std::vector<std::string> accounts, destinations;
            for (const QString& a : zari_->ZariAccounts())
                accounts.push_back(a.toStdString());
            for (const QString& d : zari_->ZariDestinations())
                destinations.push_back(d.toStdString());
            // When both answers are empty nothing is written, and the next start asks again. One
            // answer is enough to write, and with the tables then no longer both empty the
            // question is not repeated.
            if (!accounts.empty() || !destinations.empty())
                db_.RewriteAccountsAndDestinations(accounts, destinations);
        }
        // 6, 7. Accounts and destinations.
        panel_.acct.items = db_.LoadAccounts();
        panel_.acct.text = panel_.defaults.Acct;
        panel_.dest.items = db_.LoadDestinations();
    } catch (const addons::AddonError& e) {
        ShowError(e.Text());
    }
    // 8, 9. Times, interval and the first slice count.
    const QDateTime midnight(today, QTime(0, 0));
    // Midnight in the LocalSeconds form; the start and end defaults are seconds of the day added
    // to it, so a StartTime of 34200 stands for 09:30 today.
    const std::int64_t day = LocalSeconds(midnight);
    panel_.inter = std::to_string(panel_.defaults.Interval);
    panel_.SetTimes(day + panel_.defaults.StartTime, day + panel_.defaults.EndTime);
    Refresh();
    // The stored numbers go in before the timer starts, so the first tick already counts on from
    // them. StoreSequence writes them back as the engine moves on.
    engine_.seqNum = settings_.SeqNum;
    engine_.parentSeqNum = settings_.ParentSeqNum;
    engine_.ignoreTotalQty = panel_.defaults.IgnoreTotalQty;
    // 10. The slice timer.
    timerId_ = startTimer(500);
    // closeEvent saves the layout only when this is set, so a start that failed leaves the stored
    // place as it was.
    started_ = true;
    return true;
}

// Used after a change in the settings window. The engine holds its own copy of ignoreTotalQty, so
// it has to be set again whenever the defaults are read.
void frmMain::ReadDefaultsFromIni() {
    ini_.Path = SettingsPath();
    std::vector<std::string> unreadable;
    ReadDefaults(ini_, panel_.defaults, unreadable);
    engine_.ignoreTotalQty = panel_.defaults.IgnoreTotalQty;
}

// Copies the panel model into the widgets. While refreshing_ is set the edit, combo and time slots
// ignore the changes made here, which would otherwise come back into the model as if typed. A
// return before the last line would leave the window deaf to the trader.
void frmMain::Refresh() {
    refreshing_ = true;
    ShowCombo(cboSide, panel_.side);
    ShowCombo(cboPrice, panel_.price);
    ShowCombo(cboDest, panel_.dest);
    ShowCombo(cboAcct, panel_.acct);
    ShowCombo(cboExpAct, panel_.expAct);
    // The two arrays run in step: captions[i] is the label of options[i], so a field added to one
    // needs its label at the same place in the other, and the loop's bound of 5 raised.
    const std::pair<QComboBox*, const ComboField*> options[] = {
        {cboStrike, &panel_.strike}, {cboExp, &panel_.exp}, {cboPC, &panel_.pc}, {cboCovered, &panel_.covered},
        {cboOC, &panel_.oc}};
    const QLabel* captions[] = {lblStrike, lblExp, lblPC, lblCovered, lblOC};
    for (std::size_t i = 0; i < 5; ++i) {
        ShowCombo(options[i].first, *options[i].second);
        const_cast<QLabel*>(captions[i])->setEnabled(options[i].second->captionEnabled);
    }
    ShowEdit(txtQty, panel_.qty);
    ShowEdit(txtSym, panel_.sym);
    ShowEdit(txtMod, panel_.mod);
    ShowEdit(txtInter, panel_.inter);
    ShowEdit(txtSlices, panel_.slices);
    ShowEdit(txtTotalQty, panel_.totalQty);
    QPalette pal = txtSlices->palette();
    pal.setColor(QPalette::Text, panel_.slicesComputed ? QColor(Qt::blue) : palette().color(QPalette::Text));
    txtSlices->setPalette(pal);
    lblTotalQty->setText(QString::fromStdString(panel_.deskCaption));
    lblTotalQty->setVisible(panel_.deskCaptionShown);
    auto toDateTime = [](std::int64_t local) {
        // The way back from LocalSeconds: read as UTC, the number gives the clock time unchanged,
        // and the date and time are then put in a local QDateTime. 34200 shows as 09:30 whatever
        // the time zone.
        QDateTime t = QDateTime::fromSecsSinceEpoch(local, Qt::UTC);
        return QDateTime(t.date(), t.time());
    };
    // A field is set only when its time changed: setting it again with the time being typed would
    // put the caret back and make the next keys a time of their own.
    for (auto [field, time] : {std::pair{dtTime, panel_.startTime}, std::pair{dtEndTime, panel_.endTime}})
        if (const QDateTime t = toDateTime(time); field->dateTime() != t)
            field->setDateTime(t);
    refreshing_ = false;
}

bool frmMain::DropText(const QString& text) {
    if (!panel_.Drop(text.toStdString()))
        return false;
    Refresh();
    return true;
}

// setChecked does not emit triggered, so the menu's resize does not run from here and Startup can
// set the view without changing the size just loaded.
void frmMain::SetQuotesShown(bool shown) {
    mnuViewQuotes->setChecked(shown);
    lvQuotes->setVisible(shown);
    lblQuotes->setVisible(shown);
}

void frmMain::SortPendingBy(int column) {
    // The engine walks the slices in the order shown, so the sort is the model's.
    sortDescending_ = !sortDescending_;
    engine_.book.SortSlices(column, sortDescending_);
    ShowBook();
}

namespace {
// Rows to items in place: texts rewritten, items added or dropped, the selection kept by key.
template <typename Row>
void ShowRows(QTreeWidget* list, const std::vector<Row>& rows) {
    // The key is read before any item is removed or rewritten, because the items are reused and
    // after the loop the same item may stand for another row.
    const QString selected = list->currentItem() ? list->currentItem()->data(0, Qt::UserRole).toString() : QString();
    while (list->topLevelItemCount() > int(rows.size()))
        delete list->takeTopLevelItem(list->topLevelItemCount() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(int(i));
        if (!item)
            item = new QTreeWidgetItem(list);
        const QString key = QString::fromStdString(rows[i].key);
        item->setData(0, Qt::UserRole, key);
        for (std::size_t c = 0; c < rows[i].col.size(); ++c) {
            const QString t = QString::fromStdString(rows[i].col[c]);
            if (item->text(int(c)) != t)
                item->setText(int(c), t);
        }
        // After a sort the selected row may sit elsewhere: if its key moves from item 1 to item 4,
        // item 1 shows another row's texts and item 4 is made current. Without this a menu command
        // would act on the wrong row.
        if (!selected.isEmpty() && key == selected && list->currentItem() != item)
            list->setCurrentItem(item);
    }
}
} // namespace

// Shows the engine's book as it stands. The items follow the order of the rows, which
// OpenEditSlice depends on when it turns an item's place into a row number.
void frmMain::ShowBook() {
    ShowRows(lvPending, engine_.book.slices);
    ShowRows(lvParentOrders, engine_.book.parents);
    ShowRows(lvQuotes, engine_.book.quotes);
    lblTime->setText(QString::fromStdString(engine_.clock));
}

// Opens the settings window or brings the open one to the front. Its callback reloads both lists,
// takes the account given, rereads the defaults and refreshes the panel; a list that cannot be
// loaded stays as it was and the rest is still done.
void frmMain::OpenSettings() {
    if (!settings) {
        settings = new frmSettings(db_, [this](const std::string& acct) {
            try {
                panel_.acct.items = db_.LoadAccounts();
                panel_.dest.items = db_.LoadDestinations();
            } catch (const addons::AddonError& e) {
                ShowError(e.Text());
            }
            panel_.acct.text = acct;
            ReadDefaultsFromIni();
            Refresh();
        }, this);
        settings->move(x() + addons::PixelsX(*this, 500), y() + addons::PixelsY(*this, 500));
    }
    settings->show();
    settings->raise();
    settings->activateWindow();
}

void frmMain::OpenEditSlice() {
    if (!editSlice) {
        editSlice = new frmEditSlice(engine_.book, db_, [this] { ShowBook(); }, this);
        editSlice->move(x() + addons::PixelsX(*this, 500), y() + addons::PixelsY(*this, 6500));
    }
    editSlice->show();
    editSlice->raise();
    editSlice->activateWindow();
    QTreeWidgetItem* item = lvPending->currentItem();
    // The list counts items from 0 and LoadOrder counts rows from 1, so the first item is row 1.
    // With no row selected, or none loaded, the editor just opened is closed again.
    if (!item || !item->isSelected() || !editSlice->LoadOrder(lvPending->indexOfTopLevelItem(item) + 1))
        editSlice->close();
}

std::string frmMain::SelectedKey(QTreeWidget* list) const {
    // The current item can be one that is no longer selected, so both are tested; an empty string
    // stands for no row.
    const QTreeWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

void frmMain::ClickSend() {
    // The pickers as they stand, without a recount that would undo a typed slice count.
    panel_.startTime = LocalSeconds(dtTime->dateTime());
    panel_.endTime = LocalSeconds(dtEndTime->dateTime());
    const SendResult r = engine_.Send(panel_);
    Refresh();
    ShowBook();
    // Send answers with the name of the field to go to, and this table ties the name to its
    // widget. A name not in it leaves the focus where it is.
    const std::pair<std::string, QWidget*> targets[] = {
        {"txtInter", txtInter}, {"txtQty", txtQty},   {"txtSym", txtSym},       {"cboPrice", cboPrice},
        {"cboDest", cboDest},   {"txtSlices", txtSlices}, {"cboExpAct", cboExpAct}, {"cboAcct", cboAcct}};
    for (const auto& [name, w] : targets)
        if (name == r.focus)
            w->setFocus();
}

void frmMain::ShowAbout() {
    if (!about) {
        addons::AboutTexts t;
        t.title = "Spandler";
        t.major = 1;
        t.minor = 0;
        t.revision = 0;
        t.description = "Sends an order in timed slices through Zari.";
        about = new addons::frmAbout(t, this);
        about->setAttribute(Qt::WA_DeleteOnClose);
    }
    about->show();
    about->raise();
    about->activateWindow();
}

void frmMain::SaveLayout() {
    // A minimised window keeps the place it had; a maximised one its last normal place.
    ini_.Path = SettingsPath();
    ini_.Section = "Location";
    addons::QtFormGeometry geometry(*this);
    ini_.SaveFormPosition(geometry);
    ini_.Section = "View";
    ini_.Key = "Quotes";
    // The menu's check mark is saved and not the list's visibility, because isVisible is also
    // false whenever the window itself is not shown.
    ini_.SetValue(mnuViewQuotes->isChecked() ? "1" : "0");
}

// The place is saved first, while the window still has it. The timer is stopped before the other
// windows close, so the engine gets no further tick, and timerId_ goes to 0 so that a second close
// does not stop it twice.
void frmMain::closeEvent(QCloseEvent* e) {
    if (started_)
        SaveLayout();
    if (timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
    }
    if (about)
        about->close();
    if (editSlice)
        editSlice->close();
    if (settings)
        settings->close();
    // A message box left waiting for the trader would keep Spandler running.
    addons::CloseOwnedDialogs(*this);
    e->accept();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (isMinimized())
        return;
    // At 96 dpi the margin of 480 twips is 32 pixels, so a window 800 wide gives lists of 768. The
    // bound of 0 is for a very narrow window, as a width cannot be negative. The quote list is
    // left to the layout.
    const int w = std::max(0, width() - addons::PixelsX(*this, kListMarginTwips));
    for (QWidget* list : std::initializer_list<QWidget*>{lvPending, lblPending, lvParentOrders, lblParentOrders})
        list->setFixedWidth(w);
}

void frmMain::timerEvent(QTimerEvent* e) {
    // After closeEvent timerId_ is 0, an id no Qt timer has, so a late timer event does not reach
    // the engine.
    if (e->timerId() == timerId_)
        OnTimer1();
    else
        QMainWindow::timerEvent(e);
}

void frmMain::OnTimer1() {
    ++ticks_;
    engine_.Tick();
    ShowBook();
}

void frmMain::dragEnterEvent(QDragEnterEvent* e) {
    // Qt sends a drop only to a widget that accepted the drag before it, so text must be accepted
    // here for dropEvent to run.
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasText())
        return;
    DropText(e->mimeData()->text());
    e->acceptProposedAction();
}

// One filter serves the frame, the start time and the entry fields. True stops an event here;
// false lets the field handle it as well.
bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == Frame1) {
        // The panel passes its drops to the window.
        if (e->type() == QEvent::DragEnter) {
            dragEnterEvent(static_cast<QDragEnterEvent*>(e));
            return true;
        }
        if (e->type() == QEvent::Drop) {
            dropEvent(static_cast<QDropEvent*>(e));
            return true;
        }
        return false;
    }
    if ((o == dtTime || o->parent() == dtTime) && e->type() == QEvent::MouseButtonDblClick) {
        // A double-click on the start time makes it now.
        const QDateTime now = QDateTime::currentDateTime();
        dtTime->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
        return true;
    }
    if (e->type() == QEvent::FocusOut && o == txtSym) {
        // Another program's window or a pop-up taking the focus leaves the field as it is.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
            return false;
        const QDate today = QDate::currentDate();
        panel_.SymbolLeft(today.year(), today.month());
        Refresh();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const auto step = StepOf(k->key());
        if (o == txtSym) {
            const QString t = k->text();
            if (t.size() == 1 && t[0].unicode() < 128 && t[0].isPrint()) {
                const char c = SymbolCase(char(t[0].unicode()));
                if (c != char(t[0].unicode())) {
                    // When the case changes, the new character is inserted in the key's place,
                    // replacing a selection as typing would, and the key is eaten so that the old
                    // one does not land too. A character left as it is reaches the field in the
                    // usual way.
                    txtSym->insert(QString(QChar(c)));
                    panel_.sym = txtSym->text().toStdString();
                    return true;
                }
            }
            return false;
        }
        // The interval and quantity fields pass on arrows alone, the slice count passes each key
        // with an empty step for the rest, and the modifier treats Left and Right as no step.
        if (o == txtInter && step) {
            panel_.IntervalKey(*step);
        } else if (o == txtQty && step) {
            panel_.QuantityKey(*step);
        } else if (o == txtSlices) {
            panel_.SlicesKey(step);
        } else if (o == txtMod) {
            panel_.ModifierKey(step == StepKey::Up || step == StepKey::Down ? step : std::nullopt);
        } else {
            return false;
        }
        // The field gets the key after this refresh, so a digit just typed is not in the text yet;
        // it reaches the model through textEdited.
        Refresh();
        return false;
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // A held key sends repeated releases, which are skipped, so the letter counts once, when
        // the key is let go. Keys without a single character of text, such as the arrows, end here
        // too.
        if (t.size() != 1 || k->isAutoRepeat())
            return false;
        const char c = char(t[0].toLatin1());
        if (o == cboSide->lineEdit()) {
            // The fields are refreshed before the focus moves on, so the side stands complete in
            // its box when the quantity gets the keys. A letter the panel does not take leaves the
            // focus here. Price and modifier work the same way.
            if (panel_.SideLetter(c)) {
                Refresh();
                txtQty->setFocus();
            }
        } else if (o == cboPrice->lineEdit()) {
            if (panel_.PriceLetter(c)) {
                Refresh();
                txtMod->setFocus();
            }
        } else if (o == cboExpAct->lineEdit()) {
            panel_.ExpirationActionLetter(c);
            Refresh();
        }
    }
    return false;
}

} // namespace tvl::spandler
