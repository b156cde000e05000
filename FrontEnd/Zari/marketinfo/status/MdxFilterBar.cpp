// The market status filter bar: controls by their ids, their values read into the window's filter.
#include "FrontEnd/Zari/marketinfo/status/MdxFilterBar.h"
#include "FrontEnd/Zari/marketinfo/common/MarketLook.h"

#include "gui/controls/EditCombos.h"
#include "gui/skin/Skin.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>

namespace tvl::marketinfo {

namespace {

// Ties a bar of check boxes, time fields and a symbol box to m_Filter. ShowValues moves the filter
// into the controls with m_bShowing raised, so that the change signals it causes are not taken for
// user input. A user's change goes the other way: ReadBoxes or ReadTimes copies the controls into
// the filter, then OnFilterChanged is called. The symbol, the Multi switch and the list button do
// not touch the filter here; they are passed on through callbacks, which may be unset.
struct BoxDef {
    int id;
    const char* label;
    bool MdxFilter::*value;
};

// The order carries meaning twice. The first six entries form the upper line and the rest the
// lower one, and m_Boxes is filled in the same order, so an index pairs a box with its filter
// member. A category added among the first six would push "Info" and "Sec" along, the last of them
// to the lower line.
const BoxDef kBoxes[] = {
    {1636, "Halt", &MdxFilter::DelayHalt},       {1639, "Ind", &MdxFilter::Indication},
    {1637, "Reg", &MdxFilter::MarketImbalance},  {1641, "Trd", &MdxFilter::TrdDes},
    {2165, "Info", &MdxFilter::InfoImbalance},   {1752, "Sec", &MdxFilter::SecurityInfo},
    {1961, "NYSE", &MdxFilter::NYSE},            {1739, "AMEX", &MdxFilter::AMEX},
    {1962, "Nasdaq", &MdxFilter::Nasdaq},        {2047, "Arca", &MdxFilter::Arca},
    {2311, "Bovespa", &MdxFilter::Bovespa},      {1837, "TMX", &MdxFilter::TMX},
};

// Reads six digits without separators: "093000" becomes 09:30:00. Text that is no valid time, such
// as "256000", becomes midnight, so the time field is always given a valid value.
QTime TimeOf(const std::string& hhmmss)
{
    const QTime t = QTime::fromString(QString::fromStdString(hhmmss), "HHmmss");
    return t.isValid() ? t : QTime(0, 0);
}

} // namespace

CMdxFilterBar::CMdxFilterBar(MdxFilter& filter, QWidget* parent) : QWidget(parent), m_Filter(filter)
{
    SetCtrlId(this, 501);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    m_pSymbol = new CSymbolCombo(this);
    SetCtrlId(m_pSymbol, kSymbolBox);
    // Enter in an editable combo box would otherwise add the typed text to its list.
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pSymbol->lineEdit()->setMaxLength(30);
    m_pSymbol->setMinimumWidth(90);
    grid->addWidget(m_pSymbol, 0, 0);
    m_pMulti = new QCheckBox(MarketText(64760, "Multi"), this);
    SetCtrlId(m_pMulti, kMultiSym);
    grid->addWidget(m_pMulti, 1, 0);
    m_pList = new QPushButton(MarketText(64761, "List..."), this);
    SetCtrlId(m_pList, kSymbolList);
    grid->addWidget(m_pList, 1, 1);
    int column = 2;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        auto* b = new QCheckBox(tr(kBoxes[i].label), this);
        SetCtrlId(b, kBoxes[i].id);
        // categories on the first line, markets on the second
        grid->addWidget(b, i < 6 ? 0 : 1, column + static_cast<int>(i % 6));
        m_Boxes.emplace_back(kBoxes[i].id, b);
        connect(b, &QCheckBox::toggled, this, [this] {
            if (m_bShowing)
                return;
            ReadBoxes();
            if (OnFilterChanged)
                OnFilterChanged();
        });
    }
    column += 6;
    m_pStartOn = new QCheckBox(this);
    m_pEndOn = new QCheckBox(this);
    m_pStart = new QTimeEdit(this);
    m_pEnd = new QTimeEdit(this);
    SetCtrlId(m_pStart, kStartTime);
    SetCtrlId(m_pEnd, kEndTime);
    for (QTimeEdit* e : {m_pStart, m_pEnd})
        e->setDisplayFormat("HH:mm:ss");
    // The outer lambda borrows grid and column by reference and is called just within the
    // constructor. The handlers it connects live longer and therefore capture nothing but this.
    auto timeRow = [&](int row, QCheckBox* on, QTimeEdit* edit) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(on);
        h->addWidget(edit);
        grid->addLayout(h, row, column);
        connect(on, &QCheckBox::toggled, this, [this] { ReadTimes(); });
        connect(edit, &QTimeEdit::timeChanged, this, [this] { ReadTimes(); });
    };
    timeRow(0, m_pStartOn, m_pStart);
    timeRow(1, m_pEndOn, m_pEnd);
    grid->setColumnStretch(column + 1, 1);

    connect(m_pMulti, &QCheckBox::toggled, this, [this](bool on) {
        m_pList->setEnabled(on);
        // Filling the bar must not report a switch the user did not make. The button state and the
        // symbol colour are updated in either case.
        if (!m_bShowing && OnMultiSym)
            OnMultiSym(on);
        UpdateSymbolColour();
    });
    connect(m_pSymbol->lineEdit(), &QLineEdit::textChanged, this, [this] { UpdateSymbolColour(); });
    // The box forwards the keys of its field: both are watched.
    m_pSymbol->installEventFilter(this);
    m_pSymbol->lineEdit()->installEventFilter(this);
    connect(m_pList, &QPushButton::clicked, this, [this] {
        if (OnSymbolList)
            OnSymbolList();
    });
    // The symbol is trimmed and upper-cased, so " abc " is reported as "ABC". Enter raises both
    // returnPressed and editingFinished, so OnSymbol can be called more than once for a single
    // entry and has to bear repeats.
    auto entered = [this] {
        if (OnSymbol)
            OnSymbol(m_pSymbol->currentText().trimmed().toUpper().toStdString());
    };
    connect(m_pSymbol->lineEdit(), &QLineEdit::returnPressed, this, entered);
    connect(m_pSymbol, &QComboBox::activated, this, entered);
    connect(m_pSymbol->lineEdit(), &QLineEdit::editingFinished, this, entered);
}

void CMdxFilterBar::ShowValues(bool multiSym)
{
    // Must be set before the first box changes. With Halt and NYSE on in the filter and the boxes
    // still clear, ticking Halt would otherwise run ReadBoxes, which would store the unticked NYSE
    // box and lose that setting before its turn came.
    m_bShowing = true;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i)
        m_Boxes[i].second->setChecked(m_Filter.*kBoxes[i].value);
    m_pStartOn->setChecked(m_Filter.StartOn);
    m_pEndOn->setChecked(m_Filter.EndOn);
    m_pStart->setTime(TimeOf(m_Filter.StartTime));
    m_pEnd->setTime(TimeOf(m_Filter.EndTime));
    m_pMulti->setChecked(multiSym);
    // Set directly as well, because toggled is not emitted when the Multi box already has the
    // wanted state.
    m_pList->setEnabled(multiSym);
    m_bShowing = false;
}

bool CMdxFilterBar::MultiSym() const { return m_pMulti->isChecked(); }

void CMdxFilterBar::UpdateSymbolColour()
{
    // Skin colour 5 marks a symbol in force and 13 one that is typed but not yet shown. The
    // comparison takes the text as typed, so "abc" does not match "ABC". With Multi on, the text
    // does not matter.
    const bool shown = m_pMulti->isChecked() ||
                       m_pSymbol->currentText().toStdString() == (ShownSymbol ? ShownSymbol() : std::string());
    const std::uint32_t colour = GetSkinColor(shown ? 5 : 13);
    // This runs at each change of the text; the style sheet is set again just when the colour
    // differs.
    if (colour == m_nSymbolColour)
        return;
    m_nSymbolColour = colour;
    m_pSymbol->lineEdit()->setStyleSheet(QString("QLineEdit { background-color: %1; }").arg(MarketColour(colour).name()));
}

bool CMdxFilterBar::eventFilter(QObject* watched, QEvent* e)
{
    // Backspace empties the whole symbol before the key reaches the field.
    if ((watched == m_pSymbol || watched == m_pSymbol->lineEdit()) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace)
        m_pSymbol->setCurrentText(QString());
    // The key is passed on after the clearing, so it reaches a field that is already empty.
    return QWidget::eventFilter(watched, e);
}

QCheckBox* CMdxFilterBar::Box(int ctrlId) const
{
    for (const auto& [id, b] : m_Boxes)
        if (id == ctrlId)
            return b;
    // The Multi box is not in m_Boxes, as it has no filter member, and is matched separately.
    // Other ids give null.
    return ctrlId == kMultiSym ? m_pMulti : nullptr;
}

void CMdxFilterBar::ReadBoxes()
{
    for (std::size_t i = 0; i < std::size(kBoxes); ++i)
        m_Filter.*kBoxes[i].value = m_Boxes[i].second->isChecked();
}

void CMdxFilterBar::ReadTimes()
{
    if (m_bShowing)
        return;
    // Both times are stored even when their ticks are off, so a time survives being switched off
    // and on. 14:05:09 is written as "140509", the form TimeOf reads.
    m_Filter.StartOn = m_pStartOn->isChecked();
    m_Filter.EndOn = m_pEndOn->isChecked();
    m_Filter.StartTime = m_pStart->time().toString("HHmmss").toStdString();
    m_Filter.EndTime = m_pEnd->time().toString("HHmmss").toStdString();
    if (OnFilterChanged)
        OnFilterChanged();
}

} // namespace tvl::marketinfo
