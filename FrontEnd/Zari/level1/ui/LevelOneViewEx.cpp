// The extended form's widgets with their control ids, the field mapping and the enabling.
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "FrontEnd/Zari/level1/ui/L1FieldControl.h"
#include "FrontEnd/Zari/level1/ui/L1SideLook.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "gui/format/NumberFormat.h"
#include "gui/controls/ComboFit.h"
#include "gui/controls/TypedSymbolEnter.h"
#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"

namespace {
using l1ui::Id;
using l1ui::Q;
// Builds the form's controls and drives their state from one snapshot of what they show. Recompute
// takes that snapshot from Values, gets the destination's defaults through the DefaultsOf hook and
// writes the resulting enabling back to controls and labels. User actions leave as signals, while
// the owner pushes in lists, defaults, loaded orders and hotkey rows through the setters. The
// hooks may be unset, so each call site tests them first. Entry 0 of the stop type, TIF and
// currency combos stands for nothing chosen, and the setters fall back on that index.
QString R(int id, const char* english) { return l1ui::Res(id, english); }
QComboBox* Editable(QWidget* parent, int id)
{
    auto* c = Id(new QComboBox(parent), id);
    tvlgui::SetComboEditable(c, true);
    // Keeps Qt from adding typed text to the list on Enter, so the list holds just the entries the
    // program put there.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
} // namespace

void CL1StationCombo::showPopup()
{
    // Emitted before the base call so that a directly connected slot can refill the list before it
    // is measured and shown.
    emit aboutToDrop();
    QComboBox::showPopup();
}

// The order matters: controls first, then layout, then connections, then the first state. Filling
// the combos before connecting them keeps Recompute from running while some of the pointers it
// uses are still unset.
CLevelOneViewEx::CLevelOneViewEx(QWidget* parent) : QWidget(parent)
{
    m_pSymbol = Editable(this, 1008);
    KeepTypedSymbolOnEnter(m_pSymbol);
    m_pSide = Id(new QComboBox(this), 1306);
    m_pSide->addItem(QString());
    for (const auto& [id, english] : {std::pair{2709, "BUY"}, {2710, "SELL"}, {2711, "SSHRT"}, {2906, "BUY-"},
                                      {2907, "SELL+"}, {2908, "SSHRT EX"}, {3232, "BUY CVR"}})
        m_pSide->addItem(R(id, english));
    m_pQty = Id(new QLineEdit(this), 1307);
    m_pPrice = Editable(this, 1310);
    m_pStopType = Id(new QComboBox(this), 1139);
    // The empty entry must stay first. Code that clears the stop type selects index 0, and a
    // failed findText (-1) is raised to 0 by std::max.
    m_pStopType->addItem(QString());
    for (const auto& [id, english] : {std::pair{2823, "STP"}, {2712, "STP LMT"}, {2824, "S-STP"},
                                      {2713, "S-STP LMT"}, {2714, "T-STP"}, {3064, "CLO"}, {2681, "NONE"}})
        m_pStopType->addItem(R(id, english));
    // The box and its list show its longest type whole beside the skin's arrow ("STP LMT" had read
    // "ST…MT" in the list).
    tvlgui::KeepLongestItemReadable(m_pStopType);
    tvlgui::WidenListToEntries(m_pStopType);
    m_pStopLimit = Id(new QLineEdit(this), 1134);
    m_pStopLimitLabel = Id(new QLabel(this), 1224);
    m_pTrailLabel = Id(new QLabel(this), 1228);
    m_pTif = Id(new QComboBox(this), 1217);
    m_pTif->addItem(QString());
    for (const char* t : {"DAY", "IOC", "FOK", "GTC", "OPG", "GTX"})
        m_pTif->addItem(t);
    m_pTif->addItem(R(5720, "GTD"));
    m_pDate = Id(new QDateEdit(QDate::currentDate(), this), 2298);
    m_pDate->setDisplayFormat("yyyy-MM-dd");
    m_pDateLabel = Id(new QLabel(R(5720, "GTD"), this), 1003);
    m_pAcct = Editable(this, 1160);
    m_pDest = Editable(this, 1162);
    m_pCurrency = Id(new QComboBox(this), 1161);
    for (const char* c : {"", "USD", "CAD", "EUR", "GBP", "BRL", "JPY"})
        m_pCurrency->addItem(c);
    m_pCommission = Id(new QComboBox(this), 1600);
    // Index 0 has to be the no-commission entry, because ResetFields selects it by position.
    m_pCommission->addItem(R(2861, "<No Commission>"));
    m_pStation = Id(new CL1StationCombo(this), 1567);
    tvlgui::SetComboEditable(m_pStation, true);
    m_pBroker = Id(new QLineEdit(this), 1128);
    m_pBox1140 = Id(new QCheckBox(R(2913, "AON"), this), 1140);
    m_pBox1149 = Id(new QCheckBox(R(2914, "DNI"), this), 1149);
    m_pBox1150 = Id(new QCheckBox(R(2915, "DNR"), this), 1150);
    m_pBox1140->setToolTip(R(2913, "AON"));
    m_pBox1149->setToolTip(R(2914, "DNI"));
    m_pBox1150->setToolTip(R(2915, "DNR"));
    m_pBox1004 = Id(new QCheckBox(R(7384, "Marker"), this), 1004);
    m_pBox1005 = Id(new QCheckBox("T+1", this), 1005);
    m_pSend = Id(new QPushButton(R(4971, "Send"), this), 1002);
    m_pClear = Id(new QPushButton(R(4600, "Clear"), this), 1127);
    m_pStandard = Id(new QPushButton("<<", this), 32785);

    // The quantity and the second price have their up-down arrows beside them (1320, 1151).
    m_pQtySpin = l1ui::MakeSpinArrows(this, 1320, [this](int d) { emit qtySpin(d); });
    m_pStopLimitSpin = l1ui::MakeSpinArrows(this, 1151, [this](int d) { emit stopLimitSpin(d); });
    // Adding the two widgets to the layout makes the box their parent, so the grid has to place
    // the box and not the field. Enabling the field does not reach its arrows, which is why
    // Recompute sets both for the second price.
    const auto withArrows = [this](QWidget* field, QWidget* arrows) {
        auto* box = new QWidget(this);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        h->addWidget(field);
        h->addWidget(arrows);
        return box;
    };
    QWidget* qtyBox = withArrows(m_pQty, m_pQtySpin);
    QWidget* stopLimitBox = withArrows(m_pStopLimit, m_pStopLimitSpin);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(1);
    const std::pair<QString, QWidget*> row1[] = {
        {R(2619, "Symbol"), m_pSymbol}, {R(2620, "Side"), m_pSide}, {R(2724, "Quantity"), qtyBox},
        {R(2624, "Price"), m_pPrice}, {R(2729, "Account"), m_pAcct}, {R(2728, "Destination"), m_pDest}};
    int col = 0;
    for (const auto& [label, w] : row1) {
        auto* l = new QLabel(label, this);
        // The price caption is the one label of this row that is kept, since Recompute changes its
        // text with the kind of order.
        if (w == m_pPrice)
            m_pPriceLabel = l;
        g->addWidget(l, 0, col);
        g->addWidget(w, 1, col++);
    }
    // Six fields leave col at 6, so Send takes column 6 and Clear column 7, level with the
    // controls and not the captions.
    g->addWidget(m_pSend, 1, col);
    g->addWidget(m_pClear, 1, col + 1);
    col = 0;
    const std::pair<QWidget*, QWidget*> row2[] = {
        {new QLabel(R(3589, "Type"), this), m_pStopType}, {m_pStopLimitLabel, stopLimitBox},
        {new QLabel(R(2739, "TIF"), this), m_pTif}, {m_pDateLabel, m_pDate},
        {new QLabel(R(6074, "Currency"), this), m_pCurrency}, {new QLabel(R(3562, "Commission"), this), m_pCommission},
        {new QLabel(R(3729, "Station"), this), m_pStation}, {new QLabel(R(2733, "Exec Broker"), this), m_pBroker}};
    for (const auto& [label, w] : row2) {
        g->addWidget(label, 2, col);
        g->addWidget(w, 3, col++);
    }
    auto* boxes = new QHBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(m_pBox1140), static_cast<QWidget*>(m_pBox1149),
                       static_cast<QWidget*>(m_pBox1150), static_cast<QWidget*>(m_pBox1004),
                       static_cast<QWidget*>(m_pBox1005), static_cast<QWidget*>(m_pTrailLabel)})
        boxes->addWidget(b);
    boxes->addStretch();
    boxes->addWidget(m_pStandard);
    // The second row's eight pairs leave col at 8, so the boxes span columns 0 to 7, the full
    // width including Send and Clear.
    g->addLayout(boxes, 4, 0, 1, col);

    connect(m_pSend, &QPushButton::clicked, this, &CLevelOneViewEx::sendPressed);
    connect(m_pClear, &QPushButton::clicked, this, &CLevelOneViewEx::clearPressed);
    connect(m_pStandard, &QPushButton::clicked, this, [this] {
        // Uses the enabling stored by the last Recompute, so the layout switch is also refused
        // here and not just by the disabled button.
        if (m_Enabling.StandardLayout)
            emit standardLayoutWanted();
    });
    // Enter sends the symbol trimmed and in capitals: " ibm " goes out as "IBM". The text in the
    // box itself is not changed by this handler.
    connect(m_pSymbol->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { emit symbolEntered(m_pSymbol->currentText().trimmed().toUpper()); });
    // activated comes from a user's choice, not from setCurrentIndex. Code that sets the side must
    // therefore call UpdateSideColors itself, and no sideChanged is emitted for it.
    connect(m_pSide, &QComboBox::activated, this, [this] {
        UpdateSideColors();
        emit sideChanged(m_pSide->currentText());
    });
    connect(m_pDest, &QComboBox::activated, this, [this] {
        // SWIPE starts with no stop type and an empty second price, so a price entered for an
        // earlier stop order is not carried over under the new caption.
        if (m_pDest->currentText() == "SWIPE") {
            m_pStopType->setCurrentIndex(0);
            m_pStopLimit->clear();
        }
        // Runs after the SWIPE clearing because both updates ask DefaultsOf with a fresh Values,
        // which should already show the new state.
        UpdateAonCheck();
        UpdateCurrency();
        Recompute();
    });
    connect(m_pStopType, &QComboBox::activated, this, [this] {
        // A second price stays when the new type also takes one, and is dropped when it does not,
        // so no unused price is left behind.
        if (!L1TakesSecondPrice(m_pStopType->currentText().toStdString()))
            m_pStopLimit->clear();
        Recompute();
    });
    connect(m_pPrice, &QComboBox::activated, this, [this] {
        // A keyword price clears the second price; a chosen stop type stays in sight, so the send
        // refuses a stop without a stop price rather than send a plain order in its place.
        if (!L1PriceHasPriceChars(m_pPrice->currentText().toStdString())) {
            if (!L1KeepsStopType(m_pStopType->currentText().toStdString()))
                m_pStopType->setCurrentIndex(0);
            m_pStopLimit->clear();
        }
        Recompute();
    });
    connect(m_pAcct, &QComboBox::activated, this, [this] { emit accountEdited(); });
    // textEdited reports typing but not setText, which keeps accounts filled in by code from
    // counting as the trader's edit.
    if (m_pAcct->lineEdit())
        connect(m_pAcct->lineEdit(), &QLineEdit::textEdited, this, [this] { emit accountEdited(); });
    connect(m_pStation, &CL1StationCombo::aboutToDrop, this,
            [this] { emit stationListWanted(m_pAcct->currentText().trimmed()); });
    // Every change recomputes the enabling.
    for (QComboBox* c : {m_pSide, m_pPrice, m_pStopType, m_pTif, m_pAcct, m_pDest, m_pCurrency})
        connect(c, &QComboBox::currentTextChanged, this, [this] { Recompute(); });
    for (QLineEdit* e : {m_pStopLimit, m_pBroker})
        connect(e, &QLineEdit::textChanged, this, [this] { Recompute(); });
    for (QCheckBox* b : {m_pBox1140, m_pBox1149, m_pBox1150, m_pBox1004, m_pBox1005})
        connect(b, &QCheckBox::toggled, this, [this] { Recompute(); });
    // The symbol field, Send button, drops and tooltips work as in the plain form.
    l1ui::WatchFormControls(this, m_pSend, m_pSymbol);
    l1ui::FollowTextInTip(m_pAcct);
    l1ui::FollowTextInTip(m_pDest);
    setAcceptDrops(true);
    // With no bits set, box 1004 and the currency start disabled until the owner passes the
    // station's real bits.
    ApplyEntitlements(0, 0);
    UpdateSideColors();
    Recompute();
}

void CLevelOneViewEx::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

// Needs no text test: Qt sends move events after the enter was accepted, and dropEvent tests the
// data again.
void CLevelOneViewEx::dragMoveEvent(QDragMoveEvent* e) { e->acceptProposedAction(); }

void CLevelOneViewEx::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    e->acceptProposedAction();
    // The data belongs to the drop operation, so a slot has to read it during the call and must
    // not keep the pointer.
    emit textDropped(e->mimeData());
}

// Returning true ends the event here, so the watched control does not see one that HandleFormEvent
// has used up.
bool CLevelOneViewEx::eventFilter(QObject* watched, QEvent* event)
{
    if (l1ui::HandleFormEvent(watched, event, m_pSend, m_pSymbol, m_Drag, this))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Gives null for the quantity, whose control is a line edit, so a caller has to test the result.
QComboBox* CLevelOneViewEx::Combo(L1Field f) const { return qobject_cast<QComboBox*>(GetControl(f)); }

QWidget* CLevelOneViewEx::GetControl(L1Field f) const
{
    switch (f) {
    case L1Field::Symbol: return m_pSymbol;
    case L1Field::Side: return m_pSide;
    case L1Field::Qty: return m_pQty;
    case L1Field::Price: return m_pPrice;
    case L1Field::Acct: return m_pAcct;
    case L1Field::Dest: return m_pDest;
    }
    return nullptr;
}

// Kinds 13 to 18 and 21 to 23 have no control and give null. The numbers are separate from the
// L1Field values and must not be mixed with them.
QWidget* CLevelOneViewEx::GetFieldControl(int kind) const
{
    switch (kind) {
    case 0: return m_pSide;
    case 1: return m_pQty;
    case 2: return m_pSymbol;
    case 3: return m_pPrice;
    case 4: return m_pAcct;
    case 5: return m_pDest;
    case 6: return m_pBox1140;
    case 7: return m_pStopType;
    case 8: return m_pStopLimit;
    case 9: return m_pTif;
    case 10: return m_pBroker;
    case 11: return m_pSend;
    case 12: return m_pClear;
    case 19: return m_pCommission;
    case 20: return m_pStation;
    case 24: return m_pCurrency;
    default: return nullptr;
    }
}

// The text accessors pass on a plain QWidget, leaving the difference between the quantity's line
// edit and the combos to the helper functions.
std::string CLevelOneViewEx::Text(L1Field f) const { return L1ControlText(GetControl(f)); }

void CLevelOneViewEx::SetText(L1Field f, const std::string& text) { SetL1ControlText(GetControl(f), text); }

void CLevelOneViewEx::Select(L1Field f, const std::string& text) { SelectL1ControlText(GetControl(f), text); }

void CLevelOneViewEx::SelectListed(L1Field f, const std::string& text) { SelectListedL1ControlText(GetControl(f), text); }

// The field must be one that GetControl maps, since the result is used directly.
void CLevelOneViewEx::Focus(L1Field f) { GetControl(f)->setFocus(Qt::OtherFocusReason); }

void CLevelOneViewEx::FocusField(L1ExtField f)
{
    QWidget* w = nullptr;
    switch (f) {
    case L1ExtField::Side: w = m_pSide; break;
    case L1ExtField::Qty: w = m_pQty; break;
    case L1ExtField::Symbol: w = m_pSymbol; break;
    case L1ExtField::Price: w = m_pPrice; break;
    case L1ExtField::Acct: w = m_pAcct; break;
    case L1ExtField::Dest: w = m_pDest; break;
    case L1ExtField::Tif: w = m_pTif; break;
    case L1ExtField::StopType: w = m_pStopType; break;
    case L1ExtField::StopLimit: w = m_pStopLimit; break;
    case L1ExtField::Currency: w = m_pCurrency; break;
    case L1ExtField::Commission: w = m_pCommission; break;
    case L1ExtField::Station: w = m_pStation; break;
    case L1ExtField::ExecBroker: w = m_pBroker; break;
    }
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

// Works from the side text shown now, so it has to run after the side has been set.
void CLevelOneViewEx::UpdateSideColors() { l1ui::ShowSideLook(this, "CLevelOneViewEx", "QLabel, QCheckBox", m_pSide->currentText().toStdString()); }

// Texts are taken as shown, neither trimmed nor changed in case, and disabled controls are read
// too. A control that is switched off must therefore be emptied if its value is not to count.
CL1ExtValues CLevelOneViewEx::Values() const
{
    CL1ExtValues v;
    v.Symbol = m_pSymbol->currentText().toStdString();
    v.Side = m_pSide->currentText().toStdString();
    v.Qty = m_pQty->text().toStdString();
    v.Price = m_pPrice->currentText().toStdString();
    v.Acct = m_pAcct->currentText().toStdString();
    v.Dest = m_pDest->currentText().toStdString();
    v.Tif = m_pTif->currentText().toStdString();
    v.StopType = m_pStopType->currentText().toStdString();
    v.StopLimit = m_pStopLimit->text().toStdString();
    v.Currency = m_pCurrency->currentText().toStdString();
    v.Commission = m_pCommission->currentText().toStdString();
    v.Station = m_pStation->currentText().toStdString();
    v.ExecBroker = m_pBroker->text().toStdString();
    v.Box1140 = m_pBox1140->isChecked();
    v.Box1149 = m_pBox1149->isChecked();
    v.Box1150 = m_pBox1150->isChecked();
    v.Box1004 = m_pBox1004->isChecked();
    v.Box1005 = m_pBox1005->isChecked();
    // This is the state the previous Recompute left. Within Recompute the snapshot thus carries
    // the old setting, and the new one is applied afterwards.
    v.GoodTilEnabled = m_pDate->isEnabled();
    const QDate d = m_pDate->date();
    v.GoodTilYear = d.year();
    v.GoodTilMonth = d.month();
    v.GoodTilDay = d.day();
    return v;
}

void CLevelOneViewEx::ClearExtendedFields()
{
    // With the hook set and no symbol loaded, nothing is changed. An unset hook counts as loaded,
    // and the clearing goes ahead.
    if (SymbolLoaded && !SymbolLoaded())
        return;
    for (QCheckBox* b : {m_pBox1140, m_pBox1149, m_pBox1150, m_pBox1004, m_pBox1005})
        b->setChecked(false);
    // Must come before DefaultsOf is asked, since the defaults are worked out from the values this
    // hook leaves in the form.
    if (ApplySymbolDefaults)
        ApplySymbolDefaults();
    const CL1ExtDefaults d = DefaultsOf ? DefaultsOf(Values()) : CL1ExtDefaults{};
    m_pBox1140->setChecked(d.AonPreset);
    SetTif(d.Tif);
    // An unlisted currency falls back to the empty entry. In the list built at start "CAD" gives
    // index 2, while an unlisted code gives -1, raised to 0. The match is exact, including case.
    m_pCurrency->setCurrentIndex(std::max(0, m_pCurrency->findText(Q(d.Currency))));
    m_pBroker->setText(Q(d.ExecBroker));
    Recompute();
}

// Goes to the empty state without asking DefaultsOf, unlike ClearExtendedFields, which puts the
// destination's defaults back.
void CLevelOneViewEx::ResetFields()
{
    // The second price is left empty rather than "0": a "0" there would hold the window in this
    // form, the plain one having no second price to show it.
    m_pStopType->setCurrentIndex(0);
    m_pStopLimit->clear();
    for (QCheckBox* b : {m_pBox1140, m_pBox1149, m_pBox1150, m_pBox1004, m_pBox1005})
        b->setChecked(false);
    m_pBroker->clear();
    m_pTif->setCurrentIndex(0);
    m_pCurrency->setCurrentIndex(0);
    // Typed text need not belong to a list entry, so both the selection and the edit text are
    // cleared.
    m_pStation->setCurrentIndex(-1);
    m_pStation->setEditText(QString());
    m_pCommission->setCurrentIndex(0);
    Recompute();
}

void CLevelOneViewEx::ClearOrderType()
{
    m_pStopType->setCurrentIndex(0);
    m_pStopLimit->clear();
    Recompute();
}

// Overwrites a tick the user made. Without DefaultsOf the box is unchecked, whereas UpdateCurrency
// then leaves its combo alone.
void CLevelOneViewEx::UpdateAonCheck()
{
    const CL1ExtDefaults d = DefaultsOf ? DefaultsOf(Values()) : CL1ExtDefaults{};
    m_pBox1140->setChecked(d.AonPreset);
}

void CLevelOneViewEx::UpdateCurrency()
{
    if (!DefaultsOf)
        return;
    const CL1ExtDefaults d = DefaultsOf(Values());
    m_pCurrency->setCurrentIndex(std::max(0, m_pCurrency->findText(Q(d.Currency))));
}

void CLevelOneViewEx::ApplySymbolExtras(const std::string& openerTif)
{
    if (!DefaultsOf)
        return;
    const CL1ExtDefaults d = DefaultsOf(Values());
    m_pBroker->setText(Q(d.ExecBroker));
    m_pStation->setCurrentIndex(-1);
    m_pStation->setEditText(QString());
    // An opener's "GTC" wins over a default of "DAY", and an empty opener text gives "DAY". Either
    // one ends on the empty entry if the list lacks it.
    SetTif(openerTif.empty() ? d.Tif : openerTif);
    m_pCurrency->setCurrentIndex(std::max(0, m_pCurrency->findText(Q(d.Currency))));
    Recompute();
}

void CLevelOneViewEx::SetChoices(QComboBox* combo, const std::vector<std::string>& entries)
{
    // Read before clear, which empties the shown text as well.
    const QString keep = combo->currentText();
    combo->clear();
    for (const std::string& e : entries)
        combo->addItem(Q(e));
    // A non-editable combo takes the old text back if the new list has it, otherwise it stays on
    // the first entry, which Qt selected during filling. With "GTC" shown and a new list of "",
    // "DAY" and "IOC" it ends on "". An editable combo shows the old text either way.
    combo->setCurrentText(keep);
}

void CLevelOneViewEx::SetTifChoices(const std::vector<std::string>& entries)
{
    // Callers pass the real entries without the empty one. It is put in front here so that index 0
    // keeps meaning no choice.
    std::vector<std::string> list{""};
    list.insert(list.end(), entries.begin(), entries.end());
    SetChoices(m_pTif, list);
}

void CLevelOneViewEx::SetStopTypeChoices(const std::vector<std::string>& entries)
{
    std::vector<std::string> list{""};
    list.insert(list.end(), entries.begin(), entries.end());
    SetChoices(m_pStopType, list);
    if (m_pStopType->currentIndex() < 0)
        m_pStopType->setCurrentIndex(0);
    Recompute();
}

void CLevelOneViewEx::SetGoodTillDateOffered(bool offered)
{
    // Changes visibility alone. Whether the date is enabled stays with Recompute, and Values
    // reports that state.
    m_pDate->setVisible(offered);
    m_pDateLabel->setVisible(offered);
}

void CLevelOneViewEx::SetStations(const std::vector<std::string>& stations)
{
    const QString typed = m_pStation->currentText();
    m_pStation->clear();
    for (const std::string& s : stations)
        m_pStation->addItem(Q(s));
    // Adding the first station to the cleared combo selects it and writes its name in the box, so
    // the trader's text has to be put back last.
    m_pStation->setEditText(typed);
}

void CLevelOneViewEx::SetStopType(const std::string& text)
{
    m_pStopType->setCurrentIndex(std::max(0, m_pStopType->findText(Q(text))));
    if (!L1TakesSecondPrice(text))
        m_pStopLimit->clear();
    // Called explicitly because Qt sends no change signal when the selection and text stay as they
    // were.
    Recompute();
}

void CLevelOneViewEx::SetTif(const std::string& text)
{
    m_pTif->setCurrentIndex(std::max(0, m_pTif->findText(Q(text))));
    Recompute();
}

void CLevelOneViewEx::LoadOrderExtras(const CL1ExtValues& v)
{
    // Text missing from the list is written into an editable combo, such as the station's. A
    // non-editable one, such as the commission's, keeps its present entry.
    auto pick = [](QComboBox* c, const std::string& text) {
        const int i = c->findText(Q(text));
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setEditText(Q(text));
    };
    if (!v.Commission.empty())
        pick(m_pCommission, v.Commission);
    pick(m_pStation, v.Station);
    // Has to precede the second price, since SetStopType may clear that field.
    SetStopType(v.StopType);
    if (L1TakesSecondPrice(v.StopType))
        m_pStopLimit->setText(Q(v.StopLimit));
    if (!v.Tif.empty())
        SetTif(v.Tif);
    // A currency switched off by ApplyEntitlements keeps its empty entry, whatever the order
    // holds.
    if (!v.Currency.empty() && m_pCurrency->isEnabled())
        pick(m_pCurrency, v.Currency);
    // Set even when empty, so no broker from an earlier order remains. Empty commission, TIF and
    // currency texts, by contrast, leave those fields as they are.
    m_pBroker->setText(Q(v.ExecBroker));
    Recompute();
}

void CLevelOneViewEx::ApplyEntitlements(unsigned features, unsigned features2)
{
    m_bBox1004Allowed = (features & 0x40000000) != 0;
    // Each call removes the tick, even when the bit allows the box, so a new configuration does
    // not keep an earlier choice.
    m_pBox1004->setChecked(false);
    m_pBox1004->setEnabled(m_bBox1004Allowed);
    const bool currency = (features2 & 0x8000) != 0;
    m_pCurrency->setEnabled(currency);
    // Values reads the combo even when it is disabled, so the old choice must be cleared or it
    // would still be reported.
    if (!currency)
        m_pCurrency->setCurrentIndex(0);
}

void CLevelOneViewEx::Recompute()
{
    const CL1ExtValues v = Values();
    // Without the hook the form's own values serve as the defaults, so nothing counts as differing
    // from them.
    const CL1ExtDefaults d = DefaultsOf ? DefaultsOf(v) : CL1ExtDefaults{v.Tif, v.Currency, v.ExecBroker, v.Box1140};
    m_Enabling = L1ExtEnablingFor(v, d);
    m_pStopType->setEnabled(m_Enabling.StopType);
    m_pStopLimit->setEnabled(m_Enabling.StopLimit);
    m_pStopLimitSpin->setEnabled(m_Enabling.StopLimit);
    // The number is both the resource id and the key to the English fallback: 2783 gives "Stop
    // Price", 2909 "Trail Amount", any other "Price". The two labels below work the same way.
    m_pPriceLabel->setText(R(m_Enabling.PriceLabel, m_Enabling.PriceLabel == 2783   ? "Stop Price"
                                                    : m_Enabling.PriceLabel == 2909 ? "Trail Amount"
                                                                                    : "Price"));
    m_pStopLimitLabel->setText(R(m_Enabling.StopLimitLabel, m_Enabling.StopLimitLabel == 2897   ? "Swipe Price"
                                                            : m_Enabling.StopLimitLabel == 2911 ? "Trail Increment"
                                                                                                : "Limit Price"));
    m_pTrailLabel->setText(R(m_Enabling.TrailLabel, m_Enabling.TrailLabel == 2910 ? "Stop Price" : "Trail Increment"));
    // Switching the date off returns it to today, so a day picked earlier does not reappear when
    // it is enabled again.
    if (!m_Enabling.GoodTilDate)
        m_pDate->setDate(QDate::currentDate());
    m_pDate->setEnabled(m_Enabling.GoodTilDate);
    m_pStandard->setEnabled(m_Enabling.StandardLayout);
}

void CLevelOneViewEx::ApplyHotkeyRow(const CHotKeyRow& row, bool currencyAllowed, int stopCode,
                                     const std::function<std::string(const std::string&)>& asShown)
{
    const std::string current = GuiResText(6101, "Current"), deflt = GuiResText(2600, "Default");
    // Taken before this method changes anything, so the shared fields, above all the destination,
    // must already hold the row's values.
    const CL1ExtDefaults d = DefaultsOf ? DefaultsOf(Values()) : CL1ExtDefaults{};
    m_pStopType->setCurrentIndex(0);
    // A limit base containing "(Current)" leaves the stop type on the empty entry, unless the
    // whole text equals the Current resource text. Any other base selects the type for stopCode,
    // or the empty entry if it is not listed.
    if (row.LimitBase.find("(Current)") == std::string::npos || row.LimitBase == current)
        m_pStopType->setCurrentIndex(std::max(0, m_pStopType->findText(Q(L1StopTypeText(stopCode)))));
    // Order types 3, 4 and 5 write the row's stop base and offset as the second price. If the stop
    // base is Current, or the order type is another one, the price on the form stays, provided the
    // selected stop type takes one, and is cleared otherwise.
    if ((row.OrderType >= 3 && row.OrderType <= 5) && row.StopBase != current) {
        const std::string second = PriceAndIncToStr(row.StopBase, row.StopOffset);
        m_pStopLimit->setText(Q(asShown ? asShown(second) : second));
    }
    else if (!L1TakesSecondPrice(m_pStopType->currentText().toStdString()))
        m_pStopLimit->clear();
    // Current keeps the form's TIF, Default or an empty text takes the destination's, and any
    // other text is selected as given.
    if (row.Tif != current)
        SetTif(row.Tif == deflt || row.Tif.empty() ? d.Tif : row.Tif);
    // When currency is not allowed the row is treated as Default: a row with "CAD" and a
    // destination default of "USD" selects "USD".
    const std::string currency = currencyAllowed ? row.Currency : deflt;
    if (currency != current)
        m_pCurrency->setCurrentIndex(
            std::max(0, m_pCurrency->findText(Q(currency == deflt ? d.Currency : currency))));
    if (row.Strategy != current)
        m_pBroker->setText(Q(row.Strategy));
    UpdateAonCheck(); // the row's destination brings its all-or-none preset
    Recompute();
    m_pPrice->setFocus(Qt::OtherFocusReason);
}
