// The trade maintenance window: a new trade from the saved defaults, or a stored trade fetched
// after the station list; the send with its checks, questions and contra lists.
#include "FrontEnd/Zari/maintenance/ui/TradeMaintFrame.h"
#include "gui/format/DateFormat.h"

#include "FrontEnd/Zari/dialogs/KeypadDlgs.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/maintenance/ui/DropDownCombo.h"
#include "FrontEnd/Zari/maintenance/ui/FormWidgets.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/KeyTables.h"
#include "gui/skin/ComboPopups.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>


namespace tvl::maintenance {

namespace {
// One section name serves the saved boxes, the default records and the contra lists, and the frame
// also passes it to its base class. Changing it would cut the window off from values already
// stored under it.
constexpr const char* kSection = "TradeMaint";

using namespace form;
// The list entry the combo's text is, by its id; 0 for a typed text.
int IdOf(const QComboBox* c) {
    // A typed text that exactly equals an entry counts as that entry. An entry added without an id
    // also gives 0, because its item data is empty, so 0 means "no id" rather than "not in the
    // list".
    const int i = c->findText(c->currentText());
    return i >= 0 ? c->itemData(i).toInt() : 0;
}
// An id of 0 or one missing from the list clears the selection. Clearing the index need not empty
// an editable box, so its text is wiped as well; otherwise IdOf would still match the old text.
void SelectId(QComboBox* c, int id) {
    const int i = id != 0 ? c->findData(id) : -1;
    c->setCurrentIndex(i);
    if (i < 0 && c->isEditable())
        c->setEditText({});
}
// Qt selects the first entry added to an empty combo by itself. The final reset undoes that, so
// the list starts with nothing chosen and the caller has to select a default where it wants one.
void AddIds(QComboBox* c, std::initializer_list<std::pair<int, const char*>> entries) {
    for (const auto& [id, english] : entries)
        c->addItem(Res(id, english), id);
    c->setCurrentIndex(-1);
}
std::vector<std::string> Entries(const QComboBox* c) {
    std::vector<std::string> out;
    for (int i = 0; i < c->count(); ++i)
        out.push_back(c->itemText(i).toStdString());
    return out;
}
// Clearing the list also loses the text in the box, which is why the caller hands over the text to
// keep. A text that is not among the entries leaves the index at -1 but still shows, because the
// edit text is set last.
void SetEntries(QComboBox* c, const std::vector<std::string>& entries, const QString& keep) {
    c->clear();
    for (const auto& e : entries)
        c->addItem(QString::fromStdString(e));
    c->setCurrentIndex(c->findText(keep));
    c->setEditText(keep);
}
std::string DateOf(const QDateEdit* d) { return d->date().toString("yyyyMMdd").toStdString(); }
std::string TimeOf(const QTimeEdit* t) { return t->time().toString("HHmmss").toStdString(); }
// A text that does not parse, such as an empty one, leaves the picker as it was. SetTime follows
// the same rule, so a caller that wants a fresh date or time must set it itself, as OnClear does
// through SetPickersNow.
void SetDate(QDateEdit* d, const std::string& s) {
    if (const QDate v = QDate::fromString(QString::fromStdString(s), "yyyyMMdd"); v.isValid())
        d->setDate(v);
}
void SetTime(QTimeEdit* t, const std::string& s) {
    if (const QTime v = QTime::fromString(QString::fromStdString(s), "HHmmss"); v.isValid())
        t->setTime(v);
}
// The eight boxes whose states the defaults keep, with their keys.
struct BoxKey {
    // A pointer to the view's member lets LoadDefaults and SaveDefaults walk the same table, so a
    // box added here is both saved and restored. The last field is the state used when the key is
    // not stored.
    QCheckBox* CTradeMaintView::*box;
    const char* key;
    int def;
};
// Order matters for Prime and CNS, since ticking one unticks the other: if both are stored as 1,
// CNS comes later in the table and stays ticked.
constexpr BoxKey kBoxKeys[] = {
    {&CTradeMaintView::m_pClearable, "Clearable", 1}, {&CTradeMaintView::m_pBillable, "Billable", 0},
    {&CTradeMaintView::m_pPrime, "Prime", 0},         {&CTradeMaintView::m_pCns, "CNS", 0},
    {&CTradeMaintView::m_pAllocation, "Allocation", 0}, {&CTradeMaintView::m_pSolicited, "Solicited", 0},
    {&CTradeMaintView::m_pCarded, "Carded", 0},       {&CTradeMaintView::m_pCurDateTime, "CurDateTime", 0},
};
// The contra, firm, badge and acknowledgement boxes in the order of their parts, as a warning names them.
struct ContraBox {
    const char* name;
    int control;
};
// ContraPartWithComma counts parts from 1, so part 1 is entry 0, "Contra", and part 4 is entry 3,
// "Contra Ack". The numbers are the control ids the view's constructor gives these boxes, and
// OnSend uses them to find the box to focus.
constexpr ContraBox kContraBoxes[] = {{"Contra", 1610}, {"Contra Firm", 1595}, {"Contra Badge", 1608}, {"Contra Ack", 1609}};
} // namespace

// ---------------------------------------------------------------------------------------------

CTradeMaintSettingsDlg::CTradeMaintSettingsDlg(const ContraSettings& s, QWidget* parent) : QDialog(parent), m_Values(s) {
    SetCtrlId(this, 510);
    auto* box = new QVBoxLayout(this);
    m_pLoad = new QCheckBox("Load the contra list from a file");
    m_pOneField = new QCheckBox("One contra per line");
    m_pChoose = new QPushButton("File...");
    m_pName = new QLabel;
    SetCtrlId(m_pLoad, 1840);
    SetCtrlId(m_pOneField, 1752);
    SetCtrlId(m_pChoose, 1645);
    SetCtrlId(m_pName, 2113);
    m_pLoad->setChecked(s.loadContra);
    m_pOneField->setChecked(s.fileOneField);
    for (QWidget* w : {static_cast<QWidget*>(m_pLoad), static_cast<QWidget*>(m_pOneField),
                       static_cast<QWidget*>(m_pChoose), static_cast<QWidget*>(m_pName)})
        box->addWidget(w);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    box->addWidget(buttons);
    // QDialog::accept is virtual, so connecting to it here still runs this class's own accept,
    // with its check for a missing file.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pLoad, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pChoose, &QPushButton::clicked, this, [this] {
        // The filter text pairs names and patterns with '|': Qt takes the names alone, ";;"-joined.
        const QStringList parts = QString::fromStdString(::LoadResString(2754)).split('|', Qt::SkipEmptyParts);
        // Even positions hold the names and odd ones the patterns. With "A|*.a|B|*.b" the loop
        // takes parts 0 and 2, and the dialog receives "A;;B".
        QStringList names;
        for (int i = 0; i < parts.size(); i += 2)
            names << parts[i];
        const QString path = QFileDialog::getOpenFileName(this, {}, QString::fromStdString(::LoadResString(2755)),
                                                          names.join(";;"), nullptr, QFileDialog::DontUseNativeDialog);
        // A cancelled file dialog returns an empty path, and the file chosen before is then kept.
        if (!path.isEmpty())
            SetPath(path.toStdString());
    });
    SetPath(s.contraFile);
    UpdateEnabling();
}

// The full path is stored and its last part shown, so "/lists/contra.txt" appears as "contra.txt".
// Both kinds of slash are searched for, and a path without one is shown whole. The name label must
// exist before this is called.
void CTradeMaintSettingsDlg::SetPath(const std::string& path) {
    m_Values.contraFile = path;
    const auto slash = path.find_last_of("/\\");
    m_pName->setText(QString::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1)));
}

void CTradeMaintSettingsDlg::UpdateEnabling() {
    m_pChoose->setEnabled(m_pLoad->isChecked());
    m_pOneField->setEnabled(m_pLoad->isChecked());
}

// Loading from a file needs a file name, so OK is refused and the dialog stays open without one.
// The two box states reach m_Values here, while the path is already there from SetPath; callers
// should therefore read Values() only after the dialog was accepted.
void CTradeMaintSettingsDlg::accept() {
    if (m_pLoad->isChecked() && m_Values.contraFile.empty()) {
        XMessageBox(this, ::LoadResString(4410), ::LoadResString(4411), MB_OK | MB_ICONEXCLAMATION);
        m_pChoose->setFocus();
        return;
    }
    m_Values.loadContra = m_pLoad->isChecked();
    m_Values.fileOneField = m_pOneField->isChecked();
    QDialog::accept();
}

// ---------------------------------------------------------------------------------------------

CTradeMaintView::CTradeMaintView(CTradeMaintFrame& frame) : QWidget(&frame), m_Frame(frame) {
    // The constructor builds the controls, the lists with fixed entries and the connections. Lists
    // that come from the shell, such as accounts and destinations, are filled later by Initialise,
    // so the form is not ready for use until that has run.
    auto* grid = new QGridLayout(this);
    int row = 0, col = 0;
    const auto place = [&](const char* label, QWidget* w) {
        grid->addWidget(new QLabel(label), row, col);
        grid->addWidget(w, row, col + 1);
        col += 2;
        // Each control takes two columns, label and field, so three fit in a row. After the third,
        // col goes from 4 to 6, returns to 0 and the next row begins.
        if (col >= 6)
            col = 0, ++row;
    };
    const auto add = [&](const char* label, QWidget* w, int id) {
        SetCtrlId(w, id);
        place(label, w);
    };
    m_pAction = Combo(false), add("Action", m_pAction, 1580);
    m_pAcct = Combo(true), add("Account", m_pAcct, 1587);
    auto* station = new CDropDownCombo;
    tvlgui::SetComboEditable(station, true);
    station->setInsertPolicy(QComboBox::NoInsert);
    // The combo calls this as its list opens, so the stations can be requested for the account in
    // the form at that moment.
    station->OnDropDown = [this] { OnStationDropDown(); };
    m_pStation = station, add("Station", m_pStation, 1567);
    m_pSeqNo = IntEdit(), add("Seq No", m_pSeqNo, 1579);
    m_pSide = Combo(false), add("Side", m_pSide, 1583);
    // A symbol box: typed letters in capitals, completed from its history by the trader's option.
    auto* symbol = new CSymbolCombo;
    symbol->SetAutoComplete(frame.Shell().SymbolAutoComplete());
    m_pSym = symbol, add("Symbol", m_pSym, 1008);
    // The spins move the quantities by 100 and the price by the price increment.
    const auto addSpun = [&](const char* label, QLineEdit* w, int id, int spinId, std::function<void(int)> step) {
        SetCtrlId(w, id);
        place(label, tvl::dialogs::FieldWithSpin(this, w, spinId, std::move(step)));
    };
    m_pQty = IntEdit(), addSpun("Quantity", m_pQty, 1584, 1155, QuantitySpin(m_pQty));
    m_pCoverQty = IntEdit(), addSpun("Cover Qty", m_pCoverQty, 1591, 1601, QuantitySpin(m_pCoverQty));
    m_pPrice = new QLineEdit;
    addSpun("Price", m_pPrice, 1586, 1597, PriceSpin(m_pPrice, frame.Shell().PriceIncrement(), [] { return false; }));
    m_pDest = Combo(true), add("Destination", m_pDest, 1588);
    m_pComm = Combo(true), add("Commission", m_pComm, 1600);
    m_pLiq = Combo(true), add("Liquidity", m_pLiq, 1602);
    m_pAsset = Combo(false), add("Asset Class", m_pAsset, 2072);
    m_pOpenClose = Combo(false), add("Open/Close", m_pOpenClose, 1720);
    m_pCover = Combo(false), add("Cvr/Uncvr", m_pCover, 1263);
    m_pContra = Combo(true), add("Contra", m_pContra, 1610);
    m_pFirm = Combo(true), add("Contra Firm", m_pFirm, 1595);
    m_pBadge = Combo(true), add("Contra Badge", m_pBadge, 1608);
    m_pAck = Combo(true), add("Contra Ack", m_pAck, 1609);
    m_pAcronym = Combo(true), add("Acronym", m_pAcronym, 1009);
    m_pLocate = new QLineEdit, add("Locate Broker", m_pLocate, 1308);
    m_pCurrency = new QLineEdit, add("Currency", m_pCurrency, 1309);
    m_pSettCurrency = new QLineEdit, add("Sett Currency", m_pSettCurrency, 1310);
    m_pSettAmt = new QLineEdit, add("Sett Amount", m_pSettAmt, 1724);
    m_pTradeDate = new QDateEdit, add("Trade Date", m_pTradeDate, 1589);
    m_pTradeTime = new QTimeEdit, add("Trade Time", m_pTradeTime, 1590);
    m_pOrderDate = new QDateEdit, add("Order Date", m_pOrderDate, 1605);
    m_pOrderTime = new QTimeEdit, add("Order Time", m_pOrderTime, 1606);
    m_pThirdDate = new QDateEdit, add("Date", m_pThirdDate, 1707);
    m_pThirdTime = new QTimeEdit, add("Time", m_pThirdTime, 1708);
    // A partly filled row is closed so that the check boxes start on a row of their own. The
    // thirty controls above fill ten rows exactly, so this acts only if their number changes.
    if (col != 0)
        col = 0, ++row;
    // The table holds the addresses of the member pointers, so the loop can create each box and
    // store it in its member in one step.
    const std::pair<QCheckBox**, std::pair<const char*, int>> boxes[] = {
        {&m_pClearable, {"Clearable", 1594}}, {&m_pBillable, {"Billable", 1568}}, {&m_pPrime, {"Prime", 1598}},
        {&m_pCns, {"CNS", 1599}}, {&m_pAllocation, {"Allocation", 1603}}, {&m_pSolicited, {"Solicited", 1004}},
        {&m_pCarded, {"Carded", 1833}}, {&m_pCurDateTime, {"Current Date/Time", 1844}}};
    int n = 0;
    for (const auto& [box, text] : boxes) {
        *box = new QCheckBox(text.first);
        SetCtrlId(*box, text.second);
        // Six boxes fit in a row: boxes 0 to 5 go in the first, and boxes 6 and 7, Carded and
        // Current Date/Time, in columns 0 and 1 of the next. The step of two rows after the loop
        // depends on this.
        grid->addWidget(*box, row + n / 6, n % 6);
        ++n;
    }
    row += 2;
    const std::pair<QPushButton**, std::pair<const char*, int>> buttons[] = {
        {&m_pSend, {"Send", 1593}}, {&m_pClear, {"Clear", 1592}}, {&m_pSaveDefaults, {"Save Defaults", 1596}},
        {&m_pSettings, {"Contra Settings...", 2112}}, {&m_pClose, {"Close", 1003}}};
    n = 0;
    for (const auto& [button, text] : buttons) {
        *button = new QPushButton(text.first);
        (*button)->setAutoDefault(false);
        SetCtrlId(*button, text.second);
        grid->addWidget(*button, row, n++);
    }
    // The keypad buttons of the quantity, price and cover quantity.
    const std::pair<int, std::pair<QLineEdit*, tvl::dialogs::KeypadKind>> pads[] = {
        {2209, {m_pQty, tvl::dialogs::KeypadKind::Quantity}},
        {2210, {m_pPrice, tvl::dialogs::KeypadKind::Price}},
        {1170, {m_pCoverQty, tvl::dialogs::KeypadKind::Quantity}}};
    const char* const padNames[] = {"Quantity Pad...", "Price Pad...", "Cover Pad..."};
    for (const auto& [id, pad] : pads) {
        // The counter still stands at 5 after the five buttons above, so n - 5 runs from 0 to 2
        // and serves as both the name index and the column. Adding a button to the row above means
        // changing this 5 too.
        auto* b = new QPushButton(padNames[n - 5]);
        b->setAutoDefault(false);
        // Without a focus policy the pad button takes no keyboard focus when clicked and is left
        // out of the tab order.
        b->setFocusPolicy(Qt::NoFocus);
        SetCtrlId(b, id);
        grid->addWidget(b, row + 1, n++ - 5);
        connect(b, &QPushButton::clicked, this, [field = pad.first, kind = pad.second] {
            // A keypad that returns no text leaves the field as it was.
            if (const auto text = tvl::dialogs::RunKeypad(field, kind, field->text().toStdString()))
                field->setText(QString::fromStdString(*text));
        });
    }
    m_pSettAmt->setValidator(new QDoubleValidator(m_pSettAmt));
    for (QDateEdit* d : {m_pTradeDate, m_pOrderDate, m_pThirdDate})
        d->setDisplayFormat(QString::fromStdString(DatePickerFormat()));
    const QString timeFormat = Res(4417, "HH:mm:ss");
    // The format is used only if it has a capital H, Qt's 24-hour mark. A text such as "hh:mm" is
    // replaced by "HH:mm:ss".
    for (QTimeEdit* t : {m_pTradeTime, m_pOrderTime, m_pThirdTime})
        t->setDisplayFormat(timeFormat.contains("H") ? timeFormat : QString("HH:mm:ss"));
    // The side is stored and sent on as the row number in this list, not as a text or an id. The
    // order of the key table therefore decides what each side value means, and row -1 stands for
    // no side.
    for (const TvlItemText& t : TvlKeys::BotSold)
        m_pSide->addItem(TvlItemString(t));
    m_pSide->setCurrentIndex(-1);
    AddIds(m_pLiq, {{res::LiqAdded, "Add"}, {res::LiqRemoved, "Remove"}, {res::LiqRouted, "Route"}, {res::LiqOpening, "Opening"}});
    AddIds(m_pAsset, {{res::Equity, "Equity"}, {res::Future, "Future"}, {res::Option, "Option"}, {res::Forex, "Forex"}});
    AddIds(m_pOpenClose, {{res::OpenPos, "Open"}, {res::ClosePos, "Close"}});
    AddIds(m_pCover, {{res::Covered, "Covered"}, {res::Uncovered, "Uncovered"}});

    connect(m_pSend, &QPushButton::clicked, this, &CTradeMaintView::OnSend);
    connect(m_pClear, &QPushButton::clicked, this, &CTradeMaintView::OnClear);
    connect(m_pSaveDefaults, &QPushButton::clicked, this, &CTradeMaintView::SaveDefaults);
    connect(m_pSettings, &QPushButton::clicked, this, &CTradeMaintView::OnContraSettings);
    connect(m_pClose, &QPushButton::clicked, &frame, [&frame] { frame.OnFrameCommand(CBaseFrame::ID_CLOSE_WINDOW); });
    // Prime and CNS exclude each other, yet both may be off. Unticking the other box fires its own
    // handler with false, which does nothing, so the two do not call each other in a loop.
    connect(m_pPrime, &QCheckBox::toggled, this, [this](bool on) { if (on) m_pCns->setChecked(false); });
    connect(m_pCns, &QCheckBox::toggled, this, [this](bool on) { if (on) m_pPrime->setChecked(false); });
    connect(m_pCarded, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            // Ticking Carded selects the destination the shell gives for the current asset class,
            // if there is one. Unticking it does not bring the earlier destination back.
            const std::string dest = m_Frame.Shell().CardedDestination(AssetLetter(IdOf(m_pAsset)));
            if (!dest.empty())
                SelectText(m_pDest, dest);
        }
        UpdateEnabling();
    });
    for (QCheckBox* b : {m_pCurDateTime})
        connect(b, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    // This signal also fires when code changes the index, so the enabling follows a loaded record
    // or default as well as the trader's choice.
    for (QComboBox* c : {m_pAsset, m_pAction})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    // Unlike the index signal, this one fires only on a choice made by the user. Filling the form
    // from a record or from defaults therefore does not move the focus.
    connect(m_pSide, &QComboBox::activated, this, [this] { focusNextChild(); });
    connect(m_pAction, &QComboBox::activated, this, [this] { focusNextChild(); });
    // A new symbol or asset class: its quote, for the caption and the option fields.
    connect(m_pSym, &QComboBox::activated, this, [this] { m_Frame.RequestSymbolQuote(true); });
    connect(m_pSym->lineEdit(), &QLineEdit::editingFinished, this, [this] { m_Frame.RequestSymbolQuote(true); });
    connect(m_pAsset, &QComboBox::activated, this, [this] { m_Frame.RequestSymbolQuote(true); });
}

CTradeMaintView::~CTradeMaintView() = default;

void CTradeMaintView::UpdateEnabling() {
    // The enabled states are worked out afresh from the boxes and combos on each call, so it can
    // be repeated at no cost. Firm, badge and acknowledgement need Carded, and the trade and order
    // pickers are locked while the current date and time are used.
    const bool carded = m_pCarded->isChecked(), now = m_pCurDateTime->isChecked();
    for (QWidget* w : {m_pFirm, m_pBadge, m_pAck})
        w->setEnabled(carded);
    for (QWidget* w : {static_cast<QWidget*>(m_pTradeDate), static_cast<QWidget*>(m_pTradeTime),
                       static_cast<QWidget*>(m_pOrderDate), static_cast<QWidget*>(m_pOrderTime)})
        w->setEnabled(!now);
    // Open/Close and Cvr/Uncvr are open to entry only for a new option trade. Existing() is tested
    // here because Initialise disables these combos for a stored trade, and a later call would
    // otherwise switch them on again.
    const bool option = IdOf(m_pAsset) == res::Option && m_pAsset->isEnabled() && !m_Frame.Existing();
    m_pOpenClose->setEnabled(option);
    m_pCover->setEnabled(option);
    // The third date and time need the Add action and are locked, like the others, while the
    // current date and time are used.
    const bool third = !now && IdOf(m_pAction) == res::Add;
    m_pThirdDate->setEnabled(third);
    m_pThirdTime->setEnabled(third);
}

void CTradeMaintView::SetPickersNow(bool serverTime) {
    IMaintShell& shell = m_Frame.Shell();
    const std::string text = serverTime ? shell.ServerNow() : shell.Now();
    // The shell gives the time as fourteen digits, yyyyMMddHHmmss. If that does not parse, the
    // computer's own clock is used. All pickers are set from the same moment, so they cannot
    // differ by a second or fall on both sides of midnight.
    const QDateTime now = QDateTime::fromString(QString::fromStdString(text), "yyyyMMddHHmmss");
    const QDateTime at = now.isValid() ? now : QDateTime::currentDateTime();
    for (QDateEdit* d : {m_pTradeDate, m_pOrderDate, m_pThirdDate})
        d->setDate(at.date());
    for (QTimeEdit* t : {m_pTradeTime, m_pOrderTime, m_pThirdTime})
        t->setTime(at.time());
}

// StartUp calls this once the controls exist. It fills the lists from the shell, then either locks
// the fields a stored trade may not change or puts a new trade on its starting values and saved
// defaults.
void CTradeMaintView::Initialise(bool existing) {
    IMaintShell& shell = m_Frame.Shell();
    m_pAcct->clear();
    for (const std::string& a : shell.AccountNames())
        if (!a.empty())
            m_pAcct->addItem(QString::fromStdString(a));
    m_pAcct->setCurrentIndex(-1);
    m_pDest->clear();
    // Repeated destinations are added once, at the place where they first occur.
    for (const std::string& d : shell.Destinations())
        if (m_pDest->findText(QString::fromStdString(d)) < 0)
            m_pDest->addItem(QString::fromStdString(d));
    m_pDest->setCurrentIndex(-1);
    m_pComm->clear();
    // This is the one commission entry that carries an id. Values() relies on that to tell "no
    // commission" from a commission with a name.
    m_pComm->addItem(Res(res::NoCommission, "<No Commission>"), res::NoCommission);
    for (const std::string& c : shell.Commissions())
        if (!c.empty())
            m_pComm->addItem(QString::fromStdString(c));
    m_pComm->setCurrentIndex(-1);
    LoadContraLists();
    m_pSolicited->setEnabled(shell.SolicitedAllowed());
    m_pAction->clear();
    if (existing) {
        // Fields disabled here can still be set by code, so Load shows the stored symbol, side and
        // asset class in them although the trader cannot edit them.
        for (QWidget* w : {static_cast<QWidget*>(m_pSym), static_cast<QWidget*>(m_pSaveDefaults),
                           static_cast<QWidget*>(m_pSeqNo), static_cast<QWidget*>(m_pSide),
                           static_cast<QWidget*>(m_pClear), static_cast<QWidget*>(m_pAsset),
                           static_cast<QWidget*>(m_pOpenClose), static_cast<QWidget*>(m_pCover)})
            w->setEnabled(false);
        m_pSaveDefaults->hide();
        AddIds(m_pAction, {{res::Change, "Change"}, {res::Delete, "Delete"}});
        // Change is preselected. Should the trader pick Delete before the record arrives, Load
        // keeps that choice.
        m_pAction->setCurrentIndex(0);
    } else {
        AddIds(m_pAction, {{res::Add, "Add"}});
        m_pAction->setCurrentIndex(0);
        m_pStation->clear();
        m_pStation->addItem(QString::fromStdString(shell.OwnStation()));
        // The trader's own station is the sole entry until FillStations brings the full list.
        m_pStation->setCurrentIndex(0);
        // These are fallback values and must be set before LoadDefaults, which overwrites them
        // when a saved record exists. Without one they are what the trader sees.
        SelectId(m_pComm, res::NoCommission);
        SelectId(m_pAsset, res::Equity);
        SetPickersNow(true);
        LoadDefaults();
    }
    if (m_pPrime->isChecked())
        m_pCns->setChecked(false);
    UpdateEnabling();
}

void CTradeMaintView::LoadContraLists() {
    const std::string settings = m_Frame.Shell().SettingsFile(), global = m_Frame.Shell().GlobalFile();
    // The contra settings come from the trader's settings file, while firm, badge and
    // acknowledgement lists come from the global file. The texts now in the boxes are handed back
    // to SetEntries, so calling this again after a change of settings does not wipe what was
    // entered.
    m_ContraSettings = ReadContraSettings(settings);
    m_Contras = LoadContraList(settings, global);
    SetEntries(m_pContra, m_Contras.names, m_pContra->currentText());
    const std::pair<QComboBox*, const char*> others[] = {{m_pFirm, "ContraFirm"}, {m_pBadge, "ContraBadge"}, {m_pAck, "ContraAck"}};
    for (const auto& [combo, key] : others)
        SetEntries(combo, ParseContraKey(GetPrivateProfileString(kSection, key, "", global.c_str())).names,
                   combo->currentText());
}

void CTradeMaintView::SaveContraLists() {
    const std::string global = m_Frame.Shell().GlobalFile();
    const std::pair<QComboBox*, const char*> lists[] = {
        {m_pContra, "Contra"}, {m_pFirm, "ContraFirm"}, {m_pBadge, "ContraBadge"}, {m_pAck, "ContraAck"}};
    // The lists are written in the order the combos hold them. BuildContraField moves used texts
    // to the top first, which is how the latest ones come first the next time.
    for (const auto& [combo, key] : lists)
        WritePrivateProfileString(kSection, key, JoinContraList(Entries(combo)).c_str(), global.c_str());
}

std::string CTradeMaintView::BuildContraField(const std::string& carried) {
    const ContraParts p = Values().contra;
    // In this mode the box shows names and the request needs the code behind the name. A name
    // without a code gives back the carried value, so a stored trade keeps its own contra. The
    // lists are not reordered on this path.
    if (m_ContraSettings.loadContra && !m_ContraSettings.fileOneField) {
        const auto it = m_Contras.codes.find(p.contra);
        return it != m_Contras.codes.end() ? it->second : carried;
    }
    // Besides building the value, this moves the text of each box to the top of its list. The text
    // is copied before SetEntries clears the combo and is then put back.
    for (QComboBox* c : {m_pContra, m_pFirm, m_pBadge, m_pAck}) {
        const QString text = c->currentText().trimmed();
        std::vector<std::string> list = Entries(c);
        MoveToTop(list, text.toStdString());
        SetEntries(c, list, text);
    }
    // A carded trade sends all four parts as one field, any other trade just the contra. The firm,
    // badge and acknowledgement boxes may still hold text while disabled, and this choice keeps it
    // out of the request.
    return m_pCarded->isChecked() ? WriteContraParts(p) : p.contra;
}

void CTradeMaintView::ApplyOtherDefaults(const OtherDefaults& d) {
    // Starting from the form's present values keeps what the record does not hold, such as the
    // check boxes and the contra texts. LoadDefaults therefore has to set those first.
    TradeMaintValues v = Values();
    v.action = res::Add;
    v.acct = d.acct, v.station = d.station, v.seqNo = d.seqNo, v.side = d.side, v.qty = d.qty, v.sym = d.sym;
    v.price = d.price, v.dest = d.dest, v.coverQty = d.coverQty;
    // The commission is saved as the text on screen, so the "no commission" text has to be turned
    // back into the flag. An empty text counts as no commission too.
    v.noCommission = d.commName.empty() || QString::fromStdString(d.commName) == Res(res::NoCommission, "");
    v.commName = v.noCommission ? std::string() : d.commName;
    v.liquidity = d.liquidity, v.liquidityId = 0;
    // The record holds the liquidity as text. When that text is a list entry its id is looked up,
    // and SetValues then selects by id; otherwise the text itself goes into the box.
    if (const int i = m_pLiq->findText(QString::fromStdString(d.liquidity)); i >= 0)
        v.liquidityId = m_pLiq->itemData(i).toInt();
    v.acronym = d.acronym, v.locateBroker = d.locateBroker, v.currency = d.currency, v.settCurrency = d.settCurrency;
    const auto idOfText = [](QComboBox* c, const std::string& t) {
        const int i = c->findText(QString::fromStdString(t));
        return i >= 0 ? c->itemData(i).toInt() : 0;
    };
    // An empty asset class becomes equity, whereas a text that is not in the list gives 0, which
    // SetValues shows as no selection.
    v.assetClass = d.assetClass.empty() ? res::Equity : idOfText(m_pAsset, d.assetClass);
    v.openClose = idOfText(m_pOpenClose, d.openClose);
    v.coverUncover = idOfText(m_pCover, d.coverUncover);
    SetValues(v);
    // Dates and times in the saved record are not restored. A new trade starts from the present
    // moment.
    SetPickersNow();
    if (!d.acronym.empty()) {
        std::vector<std::string> list = Entries(m_pAcronym);
        MoveToTop(list, d.acronym);
        SetEntries(m_pAcronym, list, QString::fromStdString(d.acronym));
    }
    m_Frame.RequestSymbolQuote(true);
}

void CTradeMaintView::LoadDefaults() {
    const std::string settings = m_Frame.Shell().SettingsFile(), global = m_Frame.Shell().GlobalFile();
    // Box states are read from the trader's settings file, and the contra texts and other fields
    // from the global file. Boxes and contra texts must be in the form before ApplyOtherDefaults
    // runs, because it reads the form back and writes it out again.
    for (const BoxKey& b : kBoxKeys)
        (this->*b.box)->setChecked(GetPrivateProfileInt(kSection, b.key, b.def, settings.c_str()) != 0);
    const ContraParts c = ReadContraParts(GetPrivateProfileString(kSection, "ContraDefauts", "", global.c_str()).substr(0, 1024));
    m_pContra->setEditText(QString::fromStdString(c.contra));
    m_pFirm->setEditText(QString::fromStdString(c.firm));
    m_pBadge->setEditText(QString::fromStdString(c.badge));
    m_pAck->setEditText(QString::fromStdString(c.ack));
    const std::string other = GetPrivateProfileString(kSection, "OtherDefauts", "", global.c_str()).substr(0, 2048);
    // Without a saved record the values already in the form stay as they are.
    if (!other.empty())
        ApplyOtherDefaults(ReadOtherDefaults(other));
}

void CTradeMaintView::SaveDefaults() {
    const TradeMaintValues v = Values();
    OtherDefaults d;
    // The action is saved as a row number, though ApplyOtherDefaults sets Add whatever was stored.
    d.action = m_pAction->currentIndex();
    d.acct = v.acct, d.station = v.station, d.seqNo = v.seqNo, d.side = v.side, d.qty = v.qty, d.sym = v.sym;
    d.price = v.price, d.dest = v.dest, d.coverQty = v.coverQty, d.commName = Text(m_pComm), d.liquidity = Text(m_pLiq);
    d.orderDate = DateOf(m_pOrderDate), d.orderTime = TimeOf(m_pOrderTime);
    d.tradeDate = DateOf(m_pTradeDate), d.tradeTime = TimeOf(m_pTradeTime);
    d.thirdDate = DateOf(m_pThirdDate), d.thirdTime = TimeOf(m_pThirdTime);
    d.acronym = v.acronym, d.locateBroker = v.locateBroker, d.assetClass = Text(m_pAsset);
    d.openClose = Text(m_pOpenClose), d.coverUncover = Text(m_pCover), d.currency = v.currency;
    d.settCurrency = v.settCurrency;
    std::string record;
    int bad = 0;
    // A comma inside a text would shift every later field when the record is read back.
    if (const int part = ContraPartWithComma(v.contra); part > 0 || !WriteOtherDefaults(d, record, bad)) {
        // The field number counts from 1, so a bad of 8 reads entry 7, "Price". The empty names
        // hold the places of fields between the named ones and must stay, or the message would
        // name the wrong box.
        static const char* const kOtherNames[] = {"", "Account", "Station", "", "", "", "Symbol", "Price",
                                                  "Destination", "", "Commission", "Liquidity", "", "", "", "",
                                                  "Acronym", "Locate Broker", "Asset Class", "Open/Close",
                                                  "Cvr/Uncvr", "", "", "Currency", "Sett Currency"};
        const std::string name = part > 0 ? kContraBoxes[part - 1].name : kOtherNames[bad - 1];
        XMessageBox(&m_Frame, FormatResText(::LoadResString(7602), {name}), ::LoadResString(3022), MB_OK | MB_ICONEXCLAMATION);
        // Both checks come before the first write, so a refused save leaves the earlier defaults
        // whole.
        return;
    }
    const std::string settings = m_Frame.Shell().SettingsFile(), global = m_Frame.Shell().GlobalFile();
    for (const BoxKey& b : kBoxKeys)
        WritePrivateProfileString(kSection, b.key, (this->*b.box)->isChecked() ? "1" : "0", settings.c_str());
    // The key names here must match those in LoadDefaults letter for letter, or saved defaults are
    // no longer found.
    WritePrivateProfileString(kSection, "ContraDefauts", WriteContraParts(v.contra).c_str(), global.c_str());
    WritePrivateProfileString(kSection, "OtherDefauts", record.c_str(), global.c_str());
    XMessageBox(&m_Frame, ::LoadResString(2678), ::LoadResString(3022), MB_OK | MB_ICONINFORMATION);
}

void CTradeMaintView::FillStations(const std::vector<std::string>& stations) {
    // For a stored trade the station of its record is passed on, otherwise the trader's own. The
    // list may arrive before the record does, and then the own station is used as well.
    form::FillStationCombo(m_pStation, stations, m_pLoaded ? m_pLoaded->Station : m_Frame.Shell().OwnStation());
}

void CTradeMaintView::OnStationDropDown() {
    m_Frame.DropDownStations(m_pStation, m_pAcct->currentText().trimmed().toStdString());
}

TradeMaintValues CTradeMaintView::Values() const {
    // The form is read as it stands, with no checks; ValidateTradeMaint does those for a send.
    // Load also uses this to take its snapshot, so a field left out here would go unnoticed when
    // changes are looked for.
    TradeMaintValues v;
    v.action = IdOf(m_pAction);
    v.acct = Text(m_pAcct), v.station = Text(m_pStation);
    v.seqNo = IntOf(m_pSeqNo);
    v.side = m_pSide->currentIndex();
    v.sym = Text(m_pSym);
    v.qty = IntOf(m_pQty), v.coverQty = IntOf(m_pCoverQty);
    v.price = Text(m_pPrice);
    v.dest = Text(m_pDest);
    v.noCommission = IdOf(m_pComm) == res::NoCommission;
    v.commName = v.noCommission ? std::string() : Text(m_pComm);
    // Both text and id are kept, because the box accepts typed text: a typed liquidity has id 0
    // and is known by its text alone.
    v.liquidity = Text(m_pLiq), v.liquidityId = IdOf(m_pLiq);
    v.assetClass = IdOf(m_pAsset), v.openClose = IdOf(m_pOpenClose), v.coverUncover = IdOf(m_pCover);
    // Spaces around a contra text are removed, since they would make the lookup by name in
    // BuildContraField fail.
    const auto trimmed = [](const QComboBox* c) { return c->currentText().trimmed().toStdString(); };
    v.contra = {trimmed(m_pContra), trimmed(m_pFirm), trimmed(m_pBadge), trimmed(m_pAck)};
    v.acronym = Text(m_pAcronym), v.locateBroker = Text(m_pLocate);
    v.currency = Text(m_pCurrency), v.settCurrency = Text(m_pSettCurrency);
    ParseFormPrice(Text(m_pSettAmt), v.settAmt);
    v.tradeDate = DateOf(m_pTradeDate), v.tradeTime = TimeOf(m_pTradeTime);
    v.orderDate = DateOf(m_pOrderDate), v.orderTime = TimeOf(m_pOrderTime);
    v.thirdDate = DateOf(m_pThirdDate), v.thirdTime = TimeOf(m_pThirdTime);
    v.clearable = m_pClearable->isChecked(), v.billable = m_pBillable->isChecked(), v.prime = m_pPrime->isChecked();
    v.cns = m_pCns->isChecked(), v.allocation = m_pAllocation->isChecked(), v.solicited = m_pSolicited->isChecked();
    v.carded = m_pCarded->isChecked(), v.curDateTime = m_pCurDateTime->isChecked();
    return v;
}

void CTradeMaintView::SetValues(const TradeMaintValues& v) {
    SelectId(m_pAction, v.action);
    SelectText(m_pAcct, v.acct);
    SelectText(m_pStation, v.station);
    m_pSeqNo->setText(QString::number(v.seqNo));
    // A side outside the list, such as -1, shows as no selection.
    m_pSide->setCurrentIndex(v.side >= 0 && v.side < m_pSide->count() ? v.side : -1);
    SelectText(m_pSym, v.sym);
    m_pQty->setText(QString::number(v.qty));
    m_pCoverQty->setText(QString::number(v.coverQty));
    m_pPrice->setText(QString::fromStdString(v.price));
    SelectText(m_pDest, v.dest);
    if (v.noCommission)
        SelectId(m_pComm, res::NoCommission);
    else
        SelectText(m_pComm, v.commName);
    // The id wins over the text when both are given.
    if (v.liquidityId != 0)
        SelectId(m_pLiq, v.liquidityId);
    else
        SelectText(m_pLiq, v.liquidity);
    SelectId(m_pAsset, v.assetClass);
    SelectId(m_pOpenClose, v.openClose);
    SelectId(m_pCover, v.coverUncover);
    m_pContra->setEditText(QString::fromStdString(v.contra.contra));
    m_pFirm->setEditText(QString::fromStdString(v.contra.firm));
    m_pBadge->setEditText(QString::fromStdString(v.contra.badge));
    m_pAck->setEditText(QString::fromStdString(v.contra.ack));
    SelectText(m_pAcronym, v.acronym);
    m_pLocate->setText(QString::fromStdString(v.locateBroker));
    m_pCurrency->setText(QString::fromStdString(v.currency));
    m_pSettCurrency->setText(QString::fromStdString(v.settCurrency));
    // The amount is shown with two decimals, so 12.5 reads "12.50" and finer digits do not survive
    // a pass through the form.
    m_pSettAmt->setText(QString::number(v.settAmt, 'f', 2));
    SetDate(m_pTradeDate, v.tradeDate), SetTime(m_pTradeTime, v.tradeTime);
    SetDate(m_pOrderDate, v.orderDate), SetTime(m_pOrderTime, v.orderTime);
    SetDate(m_pThirdDate, v.thirdDate), SetTime(m_pThirdTime, v.thirdTime);
    m_pClearable->setChecked(v.clearable), m_pBillable->setChecked(v.billable), m_pPrime->setChecked(v.prime);
    m_pCns->setChecked(v.cns), m_pAllocation->setChecked(v.allocation), m_pSolicited->setChecked(v.solicited);
    m_pCarded->setChecked(v.carded), m_pCurDateTime->setChecked(v.curDateTime);
    // A box set to the state it already has sends no signal, so the enabled states are brought up
    // to date here in any case.
    UpdateEnabling();
}

void CTradeMaintView::Load(const CTradeRecordRplyMsg& record) {
    // The view keeps its own copy, since OnSend copies the record into the request long after the
    // reply was handled.
    m_pLoaded = std::make_unique<CTradeRecordRplyMsg>(record);
    TradeMaintValues v = LoadTradeRecord(record);
    v.action = IdOf(m_pAction) != 0 ? IdOf(m_pAction) : res::Change;
    SetValues(v);
    // The snapshot is read back from the controls rather than taken from the record. Rounding and
    // formatting by the form thus appear on both sides when OnSend compares, and an untouched
    // trade counts as unchanged.
    m_Snapshot = Values();
    // The form has no fields for the option's details, so they are held here and passed on when
    // the trade is sent. A later quote for the symbol replaces them through ApplySymbolQuote.
    m_Option = {record.Underlying, record.Maturity, record.PutCall, record.StrikePrice};
    m_Frame.RequestSymbolQuote(true);
}

std::string CTradeMaintView::QuoteSymbol() const { return m_pSym->currentText().trimmed().toStdString(); }

char CTradeMaintView::AssetClassLetter() const { return AssetLetter(IdOf(m_pAsset)); }

void CTradeMaintView::ApplySymbolQuote(const std::string& sym, const std::string& underlying,
                                       const std::string& maturity, double strike) {
    // The description and the put/call mark come from the shell's symbol record, the other option
    // details from the quote. An empty description leaves the caption alone.
    if (const auto record = m_Frame.Shell().FindSymbolRecord(sym, AssetClassLetter())) {
        if (!record->description.empty())
            m_Frame.SetCaption(record->description);
        m_Option.putCall = record->putCall;
    }
    m_Option.underlying = underlying;
    m_Option.maturity = maturity;
    m_Option.strike = strike;
    // If the trader is still in the symbol box, its text is selected so that the next key typed
    // replaces it.
    if (m_pSym->lineEdit()->hasFocus())
        m_pSym->lineEdit()->selectAll();
}

void CTradeMaintView::Fail(const MaintCheck& c) {
    // The check carries a text id and a control id. The control id has to be one that the
    // constructor set with SetCtrlId; if no control has it, the message is shown and the focus
    // stays put.
    XMessageBox(&m_Frame, ::LoadResString(static_cast<unsigned>(c.text)), ::LoadResString(3022), MB_OK | MB_ICONEXCLAMATION);
    if (QWidget* w = FindCtrl(this, c.control))
        w->setFocus();
}

void CTradeMaintView::OnSend() {
    m_Frame.SetStatusText(::LoadResString(4419));
    const TradeMaintValues v = Values();
    if (const MaintCheck check = ValidateTradeMaint(v); !check.ok()) {
        Fail(check);
        return;
    }
    // The four contra texts go out joined by commas and are kept as comma-separated lists, so a
    // comma inside one would split it wherever it is read back; a contra sent as its code is spared.
    if (!(m_ContraSettings.loadContra && !m_ContraSettings.fileOneField)) {
        if (const int part = ContraPartWithComma(v.contra); part > 0) {
            const ContraBox& box = kContraBoxes[part - 1];
            XMessageBox(&m_Frame, FormatResText(::LoadResString(7602), {box.name}), ::LoadResString(3022),
                        MB_OK | MB_ICONEXCLAMATION);
            if (QWidget* w = FindCtrl(this, box.control))
                w->setFocus();
            return;
        }
    }
    IMaintShell& shell = m_Frame.Shell();
    const int action = v.action;
    // Whatever is neither Add nor Delete is handled as a change, an empty action included.
    const char letter = action == res::Add ? 'A' : action == res::Delete ? 'D' : 'C';
    // A delete is confirmed whatever the trader's settings say, while an add or change asks only
    // if the shell wants it. In both questions No is the default button, so pressing Enter in
    // haste sends nothing.
    if (letter == 'D') {
        if (XMessageBox(&m_Frame, ::LoadResString(4435), ::LoadResString(3022), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
    } else {
        if (shell.ConfirmMaintenance() &&
            XMessageBox(&m_Frame, FormatResText(::LoadResString(4436), {::LoadResString(letter == 'C' ? 4438 : 3386)}),
                        ::LoadResString(3022), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return;
        // Only a change is compared with the snapshot. Deleting an untouched trade is normal, and
        // a new one has nothing to be compared with.
        if (letter == 'C' && m_pLoaded && TradeUnchanged(v, m_Snapshot)) {
            XMessageBox(&m_Frame, ::LoadResString(4437), ::LoadResString(3022), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    CTradeMaintRqstMsg rq;
    // The stored record goes into the request first and the form's values are put over it by
    // BuildTradeMaint, so details without a field in the form can be carried along. In the reverse
    // order the old values would overwrite the corrections.
    if (m_pLoaded)
        shell.CopyTradeRecord(rq, *m_pLoaded);
    TradeSendContext c;
    c.loaded = m_pLoaded != nullptr;
    c.ecnFee = m_pLoaded && m_pLoaded->EcnFee;
    c.managerMode = shell.ManagerMode();
    c.ownStation = shell.OwnStation();
    c.traderId = shell.TraderId();
    c.now = shell.Now();
    c.stored = m_Option;
    // This must follow the copy of the record, because the contra carried from it is the fallback
    // for a name without a code. It also reorders the lists that SaveContraLists writes below.
    c.contraValue = BuildContraField(rq.Contra);
    BuildTradeMaint(rq, v, c);
    // A failed send shows in the status text alone. The form keeps its values, so the trader can
    // send again.
    if (!shell.Send(m_Frame.GetIdentity(), rq))
        m_Frame.SetStatusText(::LoadResString(7601));
    // The symbol and acronym are remembered and the contra lists saved, sent or not.
    static_cast<CSymbolCombo*>(m_pSym)->AddStringToHistory();
    std::vector<std::string> acronyms = Entries(m_pAcronym);
    MoveToTop(acronyms, v.acronym);
    SetEntries(m_pAcronym, acronyms, QString::fromStdString(v.acronym));
    SaveContraLists();
}

void CTradeMaintView::OnClear() {
    // A stored trade is not cleared: its form offers just Change and Delete.
    if (IdOf(m_pAction) != res::Add)
        return;
    m_Frame.SetStatusText(::LoadResString(4419));
    TradeMaintValues v;
    v.station = m_Frame.Shell().OwnStation();
    SetValues(v);
    // Option details of the previous symbol are dropped so that they do not go out with the next
    // trade.
    m_Option = {};
    // The pickers are set before the defaults are read, so they show the present moment even when
    // no default record is saved.
    SetPickersNow();
    LoadDefaults();
    m_pAction->setFocus();
}

void CTradeMaintView::OnContraSettings() {
    // The dialog starts from the settings as stored in the file, and cancelling changes nothing.
    // After OK the settings must be written before LoadContraLists runs, as it reads them from the
    // file again.
    CTradeMaintSettingsDlg dlg(ReadContraSettings(m_Frame.Shell().SettingsFile()), &m_Frame);
    if (dlg.exec() != QDialog::Accepted)
        return;
    WriteContraSettings(dlg.Values(), m_Frame.Shell().SettingsFile());
    LoadContraLists();
}

// ---------------------------------------------------------------------------------------------

CTradeMaintFrame::CTradeMaintFrame(IMaintShell& shell, int recordId, std::string acct, char assetClass)
    : CMaintFrameBase(shell, recordId, std::move(acct), assetClass, kSection), m_bExisting(recordId > 0) {
    // An id above 0 means a stored trade. That is kept in a flag of its own because RequestRecord
    // later sets the id to 0. The view is a child of the frame, so Qt deletes it with the window.
    SetWindowKind(kWindowKind);
    m_pView = new CTradeMaintView(*this);
    setCentralWidget(m_pView);
    FinishFrame();
}

CTradeMaintFrame::~CTradeMaintFrame() = default;

void CTradeMaintFrame::StartUp() {
    // The lists are filled and Save Defaults is hidden before the size is taken, so the window is
    // fixed at the size its final contents need.
    m_pView->Initialise(m_bExisting);
    resize(sizeHint());
    setFixedSize(size());
    raise();
    activateWindow();
    SetCaption(m_Shell.Title());
    RequestStationList(m_strAcct);
}

void CTradeMaintFrame::OnSettingsChanged(int, int) {
    // The text is put aside because clearing the combo loses it. It is set again at the end even
    // if it is no longer among the destinations.
    const QString keep = m_pView->m_pDest->currentText();
    m_pView->m_pDest->clear();
    for (const std::string& d : m_Shell.Destinations())
        if (m_pView->m_pDest->findText(QString::fromStdString(d)) < 0)
            m_pView->m_pDest->addItem(QString::fromStdString(d));
    m_pView->m_pDest->setCurrentIndex(m_pView->m_pDest->findText(keep));
    m_pView->m_pDest->setEditText(keep);
}

void CTradeMaintFrame::RequestSymbolQuote(bool on) {
    // One registration at a time: the one asked for before is dropped first.
    if (!m_strQuoted.empty()) {
        // The registration is dropped with the symbol and asset class it was made with, not those
        // in the form, which may have changed since. Calling with on as false stops here and makes
        // no new one.
        m_Shell.RequestQuote(*this, m_strQuoted, m_cQuoted, false);
        m_strQuoted.clear();
    }
    const std::string sym = m_pView->QuoteSymbol();
    if (!on || sym.empty())
        return;
    m_strQuoted = sym;
    m_cQuoted = m_pView->AssetClassLetter();
    m_Shell.RequestQuote(*this, m_strQuoted, m_cQuoted, true);
}

void CTradeMaintFrame::RequestQuotes(int) {
    // OnReply puts the quote aside and this takes it up. A moved-from optional still counts as
    // filled, so it is reset to keep the same quote from being used twice.
    const std::optional<QuoteItem> item = std::move(m_PendingQuote);
    m_PendingQuote.reset();
    // A quote that arrives after the trader moved to another symbol is ignored, and the
    // registration for the new symbol stays. Upper and lower case are treated as equal.
    if (!item || QString::fromStdString(item->sym).compare(QString::fromStdString(m_pView->QuoteSymbol()), Qt::CaseInsensitive) != 0)
        return;
    m_pView->ApplySymbolQuote(item->sym, item->underlying, item->maturity, item->strike);
    // One matching quote is enough, so the registration is given up once it is applied.
    RequestSymbolQuote(false);
}

void CTradeMaintFrame::FillStations(const std::vector<std::string>& stations) { m_pView->FillStations(stations); }

void CTradeMaintFrame::RequestRecord() {
    CTradeRecordRqstMsg rq;
    rq.Acct = m_strAcct;
    // The first eight characters of the shell's time are its date, yyyyMMdd.
    rq.Date = m_Shell.Now().substr(0, 8);
    rq.RecordId = m_nRecordId;
    rq.Instrument = m_cAssetClass;
    // The id is used up once it is in the request. Code that needs to know whether the trade is a
    // stored one must ask m_bExisting instead.
    m_nRecordId = 0;
    m_Shell.Send(GetIdentity(), rq);
}

void CTradeMaintFrame::OnReply(CBaseMsg* msg) {
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::StationListRplyMsg: TakeStationListReply(msg); break;
    case MsgTypes::QuoteRplyMsg:
        // The cast confirms that the message really is of the class its type number claims, and a
        // mismatch is dropped. Only the first item is taken, and it replaces a quote still
        // waiting.
        if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg))
            if (const CQuoteItem* item = r->GetFirstQuoteItem())
                m_PendingQuote = QuoteItem{item->Sym, item->Underlying(), item->Maturity, item->StrikePrice};
        break;
    case MsgTypes::TradeRecordRplyMsg:
        if (auto* r = dynamic_cast<CTradeRecordRplyMsg*>(msg))
            m_pView->Load(*r);
        break;
    case MsgTypes::TradeMaintRqstMsg:
        QApplication::beep();
        SetStatusText(::LoadResString(4409));
        break;
    case MsgTypes::TradeMaintRplyMsg:
        if (auto* r = dynamic_cast<CTradeMaintRplyMsg*>(msg)) {
            // After an accepted add the window stays open for the next trade; after a change or
            // delete it closes. The close goes through a zero timer, so it happens after this
            // handler has returned and not while the window is still working on the message.
            if (!r->IsReject()) {
                if (r->Action == 'A')
                    SetStatusText(::LoadResString(4403));
                else
                    QTimer::singleShot(0, this, [this] { OnFrameCommand(ID_CLOSE_WINDOW); });
            } else {
                QApplication::beep();
                // A rejection names the action that failed, and an unknown action gives an empty
                // status text. The window stays open with the trader's entries in place.
                const int id = r->Action == 'A' ? 4406 : r->Action == 'C' ? 4407 : r->Action == 'D' ? 4408 : 0;
                SetStatusText(id ? ::LoadResString(static_cast<unsigned>(id)) : std::string());
            }
        }
        break;
    default: break;
    }
}

MaintKeyWidgets CTradeMaintFrame::KeyWidgets() const {
    MaintKeyWidgets w;
    w.quantity = m_pView->m_pQty;
    w.symbol = m_pView->m_pSym;
    w.send = m_pView->m_pSend;
    return w;
}

void CTradeMaintFrame::OnFormKey(MaintKeyAction::Kind what) {
    // The send key takes the same path as the Send button, with all its checks and questions.
    // Other kinds of key action are ignored here.
    if (what == MaintKeyAction::Send)
        m_pView->OnSend();
    else if (what == MaintKeyAction::RequestQuote)
        RequestSymbolQuote(true);
}

} // namespace tvl::maintenance
