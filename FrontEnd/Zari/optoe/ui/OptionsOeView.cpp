// The options view: the series dialogue (underlying -> expiries -> strikes -> put or call), the
// quote and book replies, exchange quotes into the book, the panels, greeks and layout.
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"

#include "FrontEnd/Zari/optoe/orders/OoeDragOut.h"
#include "FrontEnd/Zari/optoe/orders/OoeOrderFields.h"
#include "FrontEnd/Zari/optoe/ui/OoeDragSource.h"
#include "gui/controls/ClipBar.h"
#include "gui/controls/ComboFit.h"
#include "gui/controls/StatusBar.h"
#include "gui/controls/TypedSymbolEnter.h"
#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"
#include "FrontEnd/Zari/frames/FrameList.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeButtons.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeLayout.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeHistory.h"
#include "FrontEnd/Zari/optoe/ui/OoeGreekBarDlg.h"
#include "FrontEnd/Zari/optoe/ui/OoeHistoryDlg.h"
#include "FrontEnd/Zari/optoe/ui/OoeSettingsSheet.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeDefaults.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeExchanges.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeScale.h"
#include "gui/format/NumberFormat.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeGreeks.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrders.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeQuotePanel.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeShell.h"
#include "gui/skin/ComboPopups.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QLocale>
#include <algorithm>
#include <QFocusEvent>
#include <QSpinBox>
#include <QTimer>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QResizeEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvl::optoe {

namespace {
QString Res(unsigned id) { return QString::fromStdString(LoadResString(id)); }
std::string ResStd(int id) { return LoadResString(static_cast<unsigned>(id)); }
// Tags a control with its number in the "ctrlId" property and hands it back, so it can wrap a
// constructor call. ApplyToolTips later finds the controls by this property.
template <class W>
W* WithId(W* w, int id)
{
    w->setProperty("ctrlId", id);
    return w;
}
// The index is the greek's code less one, as GreekField reads the labels: code 8, the position
// delta, is entry 7 with control id 1696.
constexpr int kGreekIds[9] = {1699, 1700, 1652, 1703, 1694, 1697, 1651, 1696, 1704};

// Binds one section of one settings file to the key-only interface that the settings loader and
// saver take. It keeps a reference to the shell, so it is made on the stack for a single load or
// save.
class SectionProfile final : public IOptionsOeProfile {
public:
    SectionProfile(IOptionsOeShell& shell, std::string section, std::string file)
        : m_Shell(shell), m_Section(std::move(section)), m_File(std::move(file))
    {
    }
    std::string Read(const char* key, const char* def) const override
    {
        return m_Shell.ReadText(m_Section, key, def, m_File);
    }
    void Write(const char* key, const std::string& value) override { m_Shell.WriteText(m_Section, key, value, m_File); }

private:
    IOptionsOeShell& m_Shell;
    std::string m_Section, m_File;
};

// The "-0" is looked for anywhere in the section name. RestoreSymbols loads no symbol for such a
// section, and Load is told of it as well.
bool IsTemplate(const std::string& section) { return section.find("-0") != std::string::npos; }

// Turns one item of an exchange quote reply into the record the book takes, with the prices
// already scaled. A side that is not present gets the price 0 and no presence flag, so the flag
// and not the price tells a missing side from a real zero.
COptionsOeQuoteMsg RecordOfItem(const CQuoteItem& i, const PriceScale& scale)
{
    COptionsOeQuoteMsg q;
    q.BidSize = i.BidSize;
    q.AskSize = i.AskSize;
    q.Condition = i.QuoteCondition();
    q.Volume = i.CumVolume;
    q.BidTick = i.BidTick;
    q.AskTick = i.AskTick;
    q.BidExch = i.BidExch;
    q.AskExch = i.AskExch;
    q.Time = i.UpdateTime;
    // A price of 0 or more counts as present by itself, while a negative one needs its flag. A bid
    // of -0.05 with price flag 1 is kept and scaled; without the flag the side is absent and its
    // price becomes 0.
    if (i.HasPriceFlag(1) || i.BidPrice >= 0)
        q.Flags |= COptionsOeQuoteMsg::kBidPresent;
    if (i.HasPriceFlag(2) || i.AskPrice >= 0)
        q.Flags |= COptionsOeQuoteMsg::kAskPresent;
    q.BidPrice = q.BidPresent() ? ScaledQuotePrice(i.BidPrice, false, scale) : 0;
    q.AskPrice = q.AskPresent() ? ScaledQuotePrice(i.AskPrice, true, scale) : 0;
    return q;
}
} // namespace

// Builds the controls with no settings behind them yet; InitialUpdate has to follow to load the
// settings, fill the lists and lay the bars out.
COptionsOeView::COptionsOeView(COptionsOeFrame& frame, IOptionsOeShell& shell, QWidget* parent)
    : QWidget(parent), m_Frame(frame), m_Shell(shell)
{
    setProperty("ctrlId", 101);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 24, 24));
    setPalette(pal);
    BuildControls();
}

COptionsOeView::~COptionsOeView() = default;

// Creates every bar once and connects them; RecalcLayout later shows or hides the bars by the
// settings. The order matters: the order object is connected to the order bar made just before it,
// and the validators near the end reach just the entry fields that exist by then.
void COptionsOeView::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    // The series bar keeps its boxes whole in a narrow window, as the order bar does.
    auto* seriesBar = new CClipBar(this);
    m_pSeriesBar = seriesBar;
    auto* bar = new QHBoxLayout(seriesBar->Body());
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(3);
    m_pUnderMode = WithId(new QRadioButton(Res(63019), m_pSeriesBar), 1060);
    m_pUnderMode->setObjectName("underMode");
    m_pOptionMode = WithId(new QRadioButton(Res(63020), m_pSeriesBar), 1059);
    m_pOptionMode->setObjectName("optionMode");
    m_pSymbol = WithId(new QComboBox(m_pSeriesBar), 2099);
    tvlgui::SetComboEditable(m_pSymbol, true);
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pSymbol->setMinimumContentsLength(5);
    // The text is asked for through a callback, so it is put together from the boxes as they stand
    // when it is called, not as they are now.
    new COoeDragSource(m_pSymbol->lineEdit(), [this] { return DragText(); });
    m_pHistory = WithId(new QToolButton(m_pSeriesBar), 1013);
    m_pHistory->setText("...");
    m_pExpiry = WithId(new QComboBox(m_pSeriesBar), 1716);
    m_pExpiry->setMinimumContentsLength(10); // "Jan 15, 27"
    m_pStrike = WithId(new QComboBox(m_pSeriesBar), 1262);
    m_pStrike->setMinimumContentsLength(6);
    m_pPutCall = WithId(new QComboBox(m_pSeriesBar), 1718);
    m_pPutCall->setMinimumContentsLength(4);
    // The order of the two entries is relied on elsewhere: FillSeriesBoxes selects index 0 for a
    // call and 1 for a put, and SelectSeries takes text 2940 as the call. Index -1 means that
    // nothing is chosen yet, which keeps SelectSeries from requesting anything.
    m_pPutCall->addItem(Res(2940));
    m_pPutCall->addItem(Res(2941));
    m_pPutCall->setCurrentIndex(-1);
    for (QComboBox* box : {m_pSymbol, m_pExpiry, m_pStrike, m_pPutCall})
        tvlgui::KeepLongestItemReadable(box);
    m_pOptionSym = WithId(new QLineEdit(m_pSeriesBar), 1308);
    m_pOptionSym->setReadOnly(true);
    m_pOptionSym->hide();  // the series' symbol: the option panel's title shows it
    bar->addWidget(m_pUnderMode);
    bar->addWidget(m_pOptionMode);
    bar->addWidget(m_pSymbol, 1);
    bar->addWidget(m_pHistory);
    bar->addWidget(WithId(new QLabel(Res(63021), m_pSeriesBar), 1731));
    bar->addWidget(m_pExpiry, 1);
    bar->addWidget(WithId(new QLabel(Res(63022), m_pSeriesBar), 1732));
    bar->addWidget(m_pStrike, 1);
    bar->addWidget(WithId(new QLabel(Res(63023), m_pSeriesBar), 1733));
    bar->addWidget(m_pPutCall);
    for (auto* l : m_pSeriesBar->findChildren<QLabel*>())
        l->setStyleSheet("color: #c0c0c0;");
    m_pUnderMode->setStyleSheet("color: #c0c0c0;");
    m_pOptionMode->setStyleSheet("color: #c0c0c0;");
    layout->addWidget(m_pSeriesBar);

    // The panels keep references to m_UnderPanel and m_OptionPanel, members of this view.
    // FillPanel writes into those members, and a following update() is enough to show the new
    // values.
    m_pUnderPanel = new COptionsOeQuotePanel(1052, m_UnderPanel, this);
    m_pOptionPanel = new COptionsOeQuotePanel(1053, m_OptionPanel, this);
    // The option's own quote stands above its underlying's.
    layout->addWidget(m_pOptionPanel);
    layout->addWidget(m_pUnderPanel);

    m_pGreeksBar = new QWidget(this);
    m_pGreeksBar->setProperty("ctrlId", 63041);
    auto* greeks = new QHBoxLayout(m_pGreeksBar);
    greeks->setContentsMargins(0, 0, 0, 0);
    greeks->setSpacing(1);
    for (int i = 0; i < 9; ++i) {
        m_Greeks[static_cast<std::size_t>(i)] = WithId(new QLabel(m_pGreeksBar), kGreekIds[i]);
        m_Greeks[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        m_Greeks[static_cast<std::size_t>(i)]->setStyleSheet("background: #202020; color: #e6e6e6;");
    }
    layout->addWidget(m_pGreeksBar);

    m_pOrderBar = new COptionsOeOrderBar(this);
    layout->addWidget(m_pOrderBar);
    // Made after the order bar, whose desk-order list is connected to it on the next line. Most of
    // the connections further down call into it too.
    m_pOrders = new COptionsOeOrders(m_Frame, *this, m_Shell);
    connect(m_pOrderBar->DeskOrders(), &QComboBox::activated, m_pOrders, &COptionsOeOrders::OnDeskOrderChosen);
    m_pOrderBar->ShowHighlight(false, false);

    m_pHotkeyBar = new QWidget(this);
    m_pHotkeyBar->setProperty("ctrlId", 1019);
    layout->addWidget(m_pHotkeyBar);

    m_pSideGrids = new QWidget(this);
    m_pBidGrid = new COptionsOeBookGrid(GridKind::Bid, m_Book, m_Look, m_pSideGrids);
    m_pAskGrid = new COptionsOeBookGrid(GridKind::Ask, m_Book, m_Look, m_pSideGrids);
    // The two side grids share the width as the layout rule gives it (LayoutGrids).
    m_pSideGrids->installEventFilter(this);
    m_pExchGrid = new COptionsOeBookGrid(GridKind::Exchange, m_Book, m_Look, this);
    layout->addWidget(m_pSideGrids, 1);
    layout->addWidget(m_pExchGrid, 1);

    // A remembered underlying picked from the list (or matched by the text on leaving the box); an
    // option symbol typed in option mode still waits for its Enter.
    connect(m_pSymbol, &QComboBox::activated, this, [this](int index) {
        if (m_pUnderMode->isChecked())
            OnUnderlyingEntered(m_pSymbol->itemText(index).toStdString());
    });
    connect(m_pExpiry, &QComboBox::activated, this, [this](int) { OnExpiryChosen(); });
    connect(m_pStrike, &QComboBox::activated, this, [this](int) { SelectSeries(); });
    // Leaving the underlying box takes what it holds; leaving the expiry box takes its expiry.
    m_pSymbol->installEventFilter(this);
    m_pSymbol->lineEdit()->installEventFilter(this);
    m_pExpiry->installEventFilter(this);
    // The tips of these two boxes repeat the text chosen in them, so they are set again with each
    // change of that text.
    for (QComboBox* box : {m_pOrderBar->Account(), m_pOrderBar->Destination()})
        connect(box, &QComboBox::currentTextChanged, this, [this] { ApplyToolTips(); });
    connect(m_pUnderMode, &QRadioButton::toggled, this, [this] { ApplyToolTips(); });
    // "~" ends a field on the wire: it is never taken into an entry field.
    auto* noTilde = new QRegularExpressionValidator(QRegularExpression("[^~]*"), this);
    for (QComboBox* box : findChildren<QComboBox*>())
        if (box->isEditable())
            box->setValidator(noTilde);
    // The line edit inside an editable combo box is passed over, since the box has just been given
    // the validator itself. An edit that already has a validator keeps it.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr && edit->validator() == nullptr)
            edit->setValidator(noTilde);
    connect(m_pHistory, &QToolButton::clicked, this, [this] {
        if (!m_Settings.Bars[8])  // not while desk orders are entered
            OpenHistory();
    });
    connect(m_pPutCall, &QComboBox::activated, this, [this](int) { SelectSeries(); });
    // The Buy and Sell buttons send on their side; the side box chooses the side to send with.
    connect(m_pOrderBar, &COptionsOeOrderBar::sideChosen, this,
            [this](int sideId) { m_pOrders->SendOrderToDestinations(ResStd(sideId)); });
    connect(m_pOrderBar->Side(), &QComboBox::activated, this,
            [this](int i) { m_pOrders->SetSide(m_pOrderBar->Side()->itemText(i).toStdString()); });
    connect(m_pOrderBar->ClearButton(), &QPushButton::clicked, this, [this] { m_pOrders->Clear(); });
    // An account the trader picks: open or close is chosen only for an account whose trader chooses
    // it (the others take it from the position when the order is built), and its position shows.
    connect(m_pOrderBar->Account(), &QComboBox::activated, this, [this](int i) {
        const std::string acct = m_pOrderBar->Account()->itemText(i).toStdString();
        const std::optional<std::uint32_t> flags = m_Shell.AccountFlags(acct);
        // An account the shell has no flag word for gets the box disabled, the same as an account
        // whose flag is not set.
        m_pOrderBar->OpenClose()->setEnabled(flags && (*flags & kAcctOpenCloseFlag) != 0);
        m_Frame.m_nPosition = m_Shell.PositionQty(m_Frame.m_strCurrentSeries, acct);
        m_Frame.ShowPosition();
        m_pOrders->RefreshOpenClose();
    });
    // What the price type, the route and the price allow follows them at once, not only at the tick.
    connect(m_pOrderBar->PriceType(), &QComboBox::currentIndexChanged, this, [this] { UpdateControlStates(); });
    connect(m_pOrderBar->Destination(), &QComboBox::currentTextChanged, this, [this] { UpdateControlStates(); });
    connect(m_pOrderBar->Price(), &QComboBox::currentTextChanged, this, [this] { UpdateControlStates(); });
    // A destination the trader picks brings its own default currency.
    connect(m_pOrderBar->Destination(), &QComboBox::activated, this, [this](int i) {
        m_pOrders->ApplyDestinationCurrency(m_pOrderBar->Destination()->itemText(i).toStdString());
        m_pOrders->ApplyDestinationDisplay(m_pOrderBar->Destination()->itemText(i).toStdString());
    });
    connect(this, &COptionsOeView::hotkeyButtonPressed, this,
            [this](int cmd) { m_pOrders->Hotkeys().OnHotkeyButton(static_cast<unsigned>(cmd)); });
    connect(m_pAskGrid, &COptionsOeBookGrid::topRowChanged, m_pBidGrid, &COptionsOeBookGrid::SetTopRow);
    for (COptionsOeBookGrid* grid : {m_pBidGrid, m_pAskGrid, m_pExchGrid})
        connect(grid, &COptionsOeBookGrid::rowClicked, this, [this, grid](int row, int columnId) {
            OnGridClick(*grid, row, columnId);
        });
    for (COptionsOeBookGrid* grid : {m_pBidGrid, m_pAskGrid, m_pExchGrid})
        connect(grid, &COptionsOeBookGrid::columnMoved, this,
                [this, grid](int from, int to) { OnColumnMoved(*grid, from, to); });
    // A send hotkey waiting for its series gives up after a while (checked every second).
    auto* second = new QTimer(this);
    connect(second, &QTimer::timeout, this, [this] { m_pOrders->OnSecond(); });
    second->start(1000);
}

// Codes run from 1 to 9 and any other gives null. Callers that take codes from the settings have
// to test for it, as ArrangeGreekFields does.
QLabel* COptionsOeView::GreekField(int code) const
{
    return code >= 1 && code <= 9 ? m_Greeks[static_cast<std::size_t>(code - 1)] : nullptr;
}

// Loads the window's settings and brings the controls in line with them. The settings come first
// because the rest reads them; the destination list is filled before the currency step, which
// starts from the destination then selected; the look and the layout come last, once the columns,
// fonts and bars are known.
void COptionsOeView::InitialUpdate(const std::string& section, const std::string& file)
{
    const OoeGlobals g = m_Shell.Globals();
    SectionProfile profile(m_Shell, section, file);
    m_Settings.LoadColumnSets(profile);
    m_Settings.Load(profile, IsTemplate(section), g.ManagerMode, g.GlobalPrecision);
    // The book works on its own copies of these options and names, so a later change of the
    // settings has to be copied over again, as RunSettingsSheet and SetClickedExchangeSpecial do
    // for the special exchanges.
    m_Book.Options = g.Book;
    m_Book.SpecialExchanges = m_Settings.SpecEcns;
    m_Book.OwnMakerName = ResStd(3536);
    m_pUnderMode->setChecked(m_Settings.Under);
    m_pOptionMode->setChecked(!m_Settings.Under);
    m_pOrderBar->SetSellOnLeft(g.SellOnLeft);
    m_pOrderBar->SetAccounts(m_Shell.Accounts(), m_Settings.DefAcct);
    // "*" names no destination: the window's default then comes from the global one.
    m_pOrderBar->SetDestinations(m_Shell.OptionDestinations(), m_pOrders->DefaultDestination());
    m_pOrderBar->SetRoutingChoices(m_Shell.RoutingChoices());
    m_pOrders->FillChoiceLists();
    m_pOrders->ApplyDestinationCurrency(m_pOrderBar->Destination()->currentText().toStdString());
    m_pOrders->ApplyCurrencyPermission();
    ApplyControlSteps();
    ApplyLook();
    RecalcLayout();
    ApplyToolTips();
}

void COptionsOeView::ApplyControlSteps()
{
    const OoeGlobals g = m_Shell.Globals();
    // A quantity step of 0 or less is passed on as 1: a setting of 0 gives steps of 1, a setting
    // of 10 gives steps of 10.
    m_pOrderBar->SetSteps(g.OptPriceInc, g.OptPriceIncLR, g.OptPriceIncShift, g.OptPriceIncLRShift,
                          g.OptQtyInc > 0 ? g.OptQtyInc : 1, g.QtyInc);
    SetSymbolCompletion(m_pSymbol, g.SymAutoComplete);
}

// Carries the window's settings over to the grids: level colours, formats, font, scroll bars and
// columns. It does not lay out the bars or reload the book; RunSettingsSheet calls RecalcLayout
// and SetOptionSymbol after it for that.
void COptionsOeView::ApplyLook()
{
    m_Settings.LevelColours(m_Book.LevelBack, m_Book.LevelText);
    const OoeGlobals g = m_Shell.Globals();
    const int decimals = m_Settings.Decimals;
    // The decimals are captured by value, so the grids go on formatting with the old number until
    // ApplyLook runs again after a change.
    m_Look.FormatPrice = [this, decimals](double v) { return m_Shell.FormatPrice(v, decimals); };
    m_Look.FormatVolume = [this](double v) { return m_Shell.FormatVolume(v); };
    m_Look.MarketText = ResStd(2879);
    m_Look.ShowSeconds = m_Settings.ShowSeconds;
    m_Look.ShowHeader = m_Settings.ShowHeader;
    m_Look.HiliteSpecEcn = m_Settings.HiliteSpecEcn;
    m_Look.AutosizeCols = m_Settings.AutosizeCols != 0;
    m_Look.SpecBack = m_Settings.SpecEcnBk;
    m_Look.SpecText = m_Settings.SpecEcnText;
    ApplyGlobalLook();
    QFont font(QString::fromStdString(m_Settings.Font.Face));
    font.setPointSize(m_Settings.Font.Points);
    font.setBold(m_Settings.Font.Bold);
    font.setItalic(m_Settings.Font.Italic);
    for (COptionsOeBookGrid* grid : {m_pBidGrid, m_pAskGrid, m_pExchGrid})
        grid->setFont(font);
    // The ask and exchange grids carry the scroll bars; the bid grid follows the ask grid's.
    m_pAskGrid->SetScrollBarShown(m_Settings.ShowScroll);
    m_pExchGrid->SetScrollBarShown(m_Settings.ShowScroll);
    m_pBidGrid->SetColumns(m_Settings.BidCols);
    m_pAskGrid->SetColumns(m_Settings.AskCols);
    m_pExchGrid->SetColumns(m_Settings.ExchCols);
}

// The part of the look that comes from the application's settings rather than the window's. It
// ends in a repaint and leaves fonts, columns and rows alone, so it can run by itself when just
// those settings change.
void COptionsOeView::ApplyGlobalLook()
{
    const OoeGlobals g = m_Shell.Globals();
    m_Look.ExchCode = g.Book.ExchCode;
    m_Look.OwnBack = g.OrderBack;
    m_Look.OwnText = g.OrderText;
    for (COptionsOeBookGrid* grid : {m_pBidGrid, m_pAskGrid, m_pExchGrid})
        grid->update();
}

// The symbols saved are the underlying and the series in use, not what stands in the boxes: a
// symbol typed but not yet taken is not stored. RestoreSymbols reads the two back under "Symbol"
// and "ContractSymbol".
void COptionsOeView::SaveSettings(const std::string& section, const std::string& file, bool templateSection)
{
    m_Settings.Under = m_pUnderMode->isChecked();
    m_Settings.Symbol = m_strUnderlying;
    m_Settings.ContractSymbol = m_Frame.m_strCurrentSeries;
    m_Settings.LinkGroup = m_Frame.GetLinkGroup();
    SectionProfile profile(m_Shell, section, file);
    m_Settings.Save(profile, templateSection);
}

// Sorts a click on any of the three grids: it cancels an own order, or is passed on as a click on
// one side's price or quantity. The grid holds row ids, so the displayed position is first turned
// into an id and then looked up in the book; a position outside the list or an id the book no
// longer has gives no row.
void COptionsOeView::OnGridClick(COptionsOeBookGrid& grid, int row, int columnId)
{
    const auto& ids = grid.DisplayRows();
    const Row* r = row >= 0 && row < static_cast<int>(ids.size()) ? m_Book.Find(ids[static_cast<std::size_t>(row)]) : nullptr;
    if (r == nullptr) {
        // A click on the bid or ask grid leaves the keyboard in the price box, rows or none.
        if (grid.Kind() != GridKind::Exchange)
            m_pOrderBar->Price()->setFocus();
        return;
    }
    // A click in the exchange column of the trader's own order cancels it.
    if (r->Keyed && columnId == 0 && grid.Kind() != GridKind::Exchange) {
        m_Shell.CancelOwnOrder(m_Frame, r->Key, m_Shell.Globals().CxlConfirm);
        return;
    }
    if (grid.Kind() == GridKind::Exchange) {
        // Bid price and quantity columns (1, 3) count as the bid side, the ask ones (2, 4) as the ask.
        const bool bid = columnId == 1 || columnId == 3;
        // Columns 1 and 2 hold prices, 3 and 4 quantities. Column 4, for example, goes on as the
        // ask side with price false and quantity true; a column outside 1 to 4 does nothing.
        if (columnId >= 1 && columnId <= 4)
            m_pOrders->OnBookRowClick(*r, bid, columnId <= 2, columnId >= 3);
        return;
    }
    m_pOrders->OnBookRowClick(*r, grid.Kind() == GridKind::Bid, columnId == 1, columnId == 2);
}

void COptionsOeView::OpenHistory()
{
    const auto now = std::chrono::steady_clock::now();
    // Besides keeping a second list from opening over the first, this ignores a click within 250
    // ms of the last closing. Otherwise the click on the button that closes the list could open it
    // again at once.
    if (m_pHistoryDlg != nullptr || now - m_HistoryClosed < std::chrono::milliseconds(251))
        return;
    m_pHistoryDlg = new COoeHistoryDlg(m_Recent, m_Frame.m_strCurrentSeries, m_pHistory);
    connect(m_pHistoryDlg, &COoeHistoryDlg::chosen, this, [this](const std::string& series) {
        // Picking the series already in use loads nothing, so its book and quotes stay as they
        // are.
        if (!series.empty() && series != m_Frame.m_strCurrentSeries)
            SetOptionSymbol(series);
    });
    connect(m_pHistoryDlg, &COoeHistoryDlg::closed, this, [this](bool byTrader) {
        m_HistoryClosed = std::chrono::steady_clock::now();
        if (byTrader)
            m_Frame.activateWindow();
    });
    m_pHistoryDlg->Open();
}

// The sheet works on page data made from the settings, and these are written to by ApplyPages
// after OK, so Cancel leaves the window unchanged. The special exchanges are copied into the book
// before the look is applied and the series loads again.
void COptionsOeView::RunSettingsSheet()
{
    const std::string defaultText = ResStd(3485);
    COoeSettingsSheet sheet(GeneralFrom(m_Settings, defaultText), BookFrom(m_Settings), m_Shell.Accounts(),
                            m_Shell.OptionDestinations(), GridFont{}, this);
    sheet.SetBookPerExchange(m_Frame.m_bBookPerExchange);
    if (sheet.exec() != QDialog::Accepted)
        return;
    ApplyPages(sheet.General(), sheet.Book(), defaultText, m_Shell.Globals().GlobalPrecision, m_Settings);
    m_Book.SpecialExchanges = m_Settings.SpecEcns;
    ApplyLook();
    RecalcLayout();
    // The series loads again, so its book shows the exchanges and decimals chosen.
    const std::string series = m_Frame.m_strCurrentSeries;
    if (!series.empty())
        SetOptionSymbol(series);
    RedrawGrids();
}

void COptionsOeView::RunGreeksDialog()
{
    COoeGreekBarDlg dlg(m_Settings.Greeks, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    ArrangeGreekFields();
    ShowGreeks(false);
}

// Sets or clears the tips of the controls, by the window's setting. It is run again when the mode,
// the account or the destination changes, because those tips depend on the current choice. With
// tips off, empty texts are set, which removes those set earlier.
void COptionsOeView::ApplyToolTips()
{
    static const std::pair<int, int> kTips[] = {
        {1134, 2783}, {1139, 2782}, {1140, 2913}, {1217, 3554}, {1307, 3557}, {1530, 3561},
        {1718, 3832}, {1720, 3833}, {1837, 4604}, {1699, 2796}, {1700, 6270},
        {1652, 6271}, {1703, 6272}, {1694, 6273}, {1697, 6290}, {1651, 6291}, {1704, 3524},
        {1002, 6307}, {1013, 6308}, {1127, 3553}, {1159, 2781}, {1178, 2781}, {1161, 3563}, {1262, 6303},
        {1716, 6302}, {1719, 6306}, {1723, 6309}, {1696, 6305}, {1015, 4969}, {1163, 64180},
    };
    const bool on = m_Settings.ToolTips;
    for (QWidget* w : findChildren<QWidget*>()) {
        // A widget without the property gives 0, which matches no entry of the table.
        const int id = w->property("ctrlId").toInt();
        for (const auto& [ctrl, text] : kTips)
            if (id == ctrl)
                w->setToolTip(on ? Res(static_cast<unsigned>(text)) : QString());
    }
    auto named = [](QComboBox* box, unsigned empty) {
        return box->currentText().isEmpty() ? Res(empty) : box->currentText();
    };
    // Set after the table has been applied, so that for these boxes the text chosen in them is the
    // tip that stays. An empty box falls back to a fixed text.
    m_pOrderBar->Account()->setToolTip(on ? named(m_pOrderBar->Account(), 3552) : QString());
    m_pOrderBar->Destination()->setToolTip(on ? named(m_pOrderBar->Destination(), 3560) : QString());
    // The symbol box names what it takes: an underlying or an option symbol.
    m_pSymbol->setToolTip(on ? Res(m_pUnderMode->isChecked() ? 3830 : 3519) : QString());
    // The quote panels' fields: the same tip for a field of either panel.
    std::array<QString, kPanelFields> tips{};
    static constexpr int kFieldTips[kPanelFields] = {3482, 3524, 6304, 3526, 3525, 3527, 3481, 3483, 3477, 3484};
    if (on)
        for (int f = 0; f < kPanelFields; ++f)
            tips[static_cast<std::size_t>(f)] = Res(static_cast<unsigned>(kFieldTips[f]));
    m_pUnderPanel->SetFieldTips(tips);
    m_pOptionPanel->SetFieldTips(tips);
}

// The clicked row is remembered by id and looked up when asked for, since the book may have
// changed while the menu was open. A row gone by then, or an id of 0 for no row, gives an empty
// name.
std::string COptionsOeView::ClickedExchange() const
{
    const Row* r = m_nClickedRow != 0 ? m_Book.Find(m_nClickedRow) : nullptr;
    return r != nullptr ? r->Maker : std::string();
}

bool COptionsOeView::IsSpecialEcn(const std::string& name) const
{
    if (name.empty())
        return false;
    const QString n = QString::fromStdString(name);
    for (const std::string& e : m_Settings.SpecEcns)
        if (QString::fromStdString(e).compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Adds the clicked exchange to the special ones or takes it off, then marks its rows and redraws.
// Without a clicked row nothing changes. The names compare without regard to case on removal, and
// one matching entry is erased.
void COptionsOeView::SetClickedExchangeSpecial(bool special)
{
    const std::string name = ClickedExchange();
    if (name.empty())
        return;
    auto& list = m_Settings.SpecEcns;
    if (special) {
        list.push_back(name);
    } else {
        const auto at = std::find_if(list.begin(), list.end(),
                                     [&name](const std::string& e) { return SameExchangeName(e, name); });
        if (at != list.end())
            list.erase(at);
    }
    // The list goes to the book first, because the next step asks the book whether the name is
    // still special.
    m_Book.SpecialExchanges = list;
    // A second entry of the name (in another case) keeps its rows marked.
    m_Book.MarkSpecialExchange(name, m_Book.IsSpecial(name));
    m_pOrderBar->Price()->setFocus();
    RedrawGrids();
}

void COptionsOeView::SizeColumnsNow()
{
    for (COptionsOeBookGrid* grid : {m_pBidGrid, m_pAskGrid, m_pExchGrid})
        grid->SizeColumnsToContents();
}

void COptionsOeView::SetScrollBarsShown(bool shown)
{
    m_Settings.ShowScroll = shown;
    m_pAskGrid->SetScrollBarShown(shown);
    m_pExchGrid->SetScrollBarShown(shown);
    // Half the scroll bar's width enters the split between the two side grids, so they are placed
    // again when the bars come or go.
    LayoutGrids();
}

void COptionsOeView::ApplyHeaders()
{
    m_Look.ShowHeader = m_Settings.ShowHeader;
    RedrawGrids();
}

// The right button both drags the window and opens the menu. The press is recorded here with the
// mouse grabbed, moves shift the window, and the release decides by its distance from the press
// whether it was a click. Other buttons take the normal way.
void COptionsOeView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::RightButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    m_bRightCapture = true;
    m_RightPress = e->globalPosition().toPoint();
    // The book row under the cursor, for the special-exchange commands of the menu.
    m_nClickedRow = 0;
    for (COptionsOeBookGrid* grid : {m_pBidGrid, m_pAskGrid, m_pExchGrid})
        if (grid->isVisible() && m_nClickedRow == 0)
            m_nClickedRow = grid->RowIdAt(grid->mapFromGlobal(m_RightPress));
    // The offset from the window's corner keeps the window in place under the cursor. A press at
    // (500, 300) with the window at (400, 250) gives (100, 50), so moving to (520, 310) puts the
    // window at (420, 260).
    m_RightOffset = m_RightPress - m_Frame.pos();
    grabMouse();
}

void COptionsOeView::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bRightCapture && (e->buttons() & Qt::RightButton) != 0)
        m_Frame.move(e->globalPosition().toPoint() - m_RightOffset);
    QWidget::mouseMoveEvent(e);
}

void COptionsOeView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::RightButton || !m_bRightCapture) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    m_bRightCapture = false;
    // The grab ends before the menu opens; otherwise the mouse events would keep coming to this
    // view instead of the menu.
    releaseMouse();
    const QPoint at = e->globalPosition().toPoint();
    if (IsRightClick(m_RightPress.x(), m_RightPress.y(), at.x(), at.y()))
        m_Frame.OpenContextMenu(at);
}

// Refills the strikes for the new expiry. When the strike shown is listed there too, the series
// with the new expiry is requested at once; when it is not, the book and the symbol are cleared
// while the boxes wait for a strike.
void COptionsOeView::OnExpiryChosen()
{
    if (FillStrikeList()) {
        SelectSeries();
        return;
    }
    // No strike of the new expiry matches the one shown: the series is gone until one is chosen.
    if (m_Frame.m_strCurrentSeries.empty() && m_pOptionSym->text().isEmpty())
        return;
    // Just the exchange quotes stop here. The series' own quote stays requested and the series
    // stays the current one, until SelectSeries finds the next one and ends the request for the
    // previous.
    m_Frame.RequestExchangeQuotes(m_Frame.m_strCurrentSeries, false);
    ClearBookRows();
    m_pOptionSym->clear();
    m_Frame.UpdateCaption("");
    // The symbol field is now empty while the current series still has its name, so the two differ
    // and the selection boxes are highlighted.
    RefreshSelectionColours();
}

void COptionsOeView::ToggleConsolidation()
{
    m_bConsolidate = !m_bConsolidate;
    // The grids are not rebuilt here, the frame is flagged for a refresh instead. RedrawGrids
    // looks at the switch only while the frame's m_bBrazil is set.
    m_Frame.m_bQuoteRefresh = true;
}

// Read anew at each call, so a changed setting counts from the next quote on.
PriceScale COptionsOeView::Scale() const
{
    return PriceScale{m_Shell.Globals().PriceScaling, m_Settings.Decimals};
}

// Watches three things: the size of the side grids' parent, and the focus leaving the symbol box
// or the expiry box. It takes no event for itself; each one goes on to the base class.
bool COptionsOeView::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pSideGrids && e->type() == QEvent::Resize)
        LayoutGrids();
    // A list opening takes the focus for a moment: that is no leaving of the box.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        // Both the box and its line edit are watched, and focus that is still with the box does
        // not count as leaving it.
        if ((watched == m_pSymbol || watched == m_pSymbol->lineEdit()) && !m_pSymbol->hasFocus()) {
            m_Frame.ForgetReturnFocus();
            // An option symbol typed in option mode waits for its Enter: taken as an underlying
            // it would drop the series.
            if (m_pUnderMode->isChecked())
                OnUnderlyingEntered("");
        } else if (watched == m_pExpiry && m_pExpiry->currentIndex() >= 0) {
            // Leaving the box without a new choice refills the strikes; if the strike is still
            // there, SelectSeries then finds the series already in use and requests nothing.
            OnExpiryChosen();
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Shares the width between the bid and ask grids. Of these two just the ask grid has a scroll bar,
// so half its width is handed to the layout rule. A negative width in a very narrow window is cut
// to 0 before it reaches setGeometry.
void COptionsOeView::LayoutGrids()
{
    const int half = m_Settings.ShowScroll ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) / 2 : 0;
    const auto places = SideGrids(m_pSideGrids->width(), half);
    const int h = m_pSideGrids->height();
    m_pBidGrid->setGeometry(places[0].X, 0, std::max(0, places[0].Width), h);
    m_pAskGrid->setGeometry(places[1].X, 0, std::max(0, places[1].Width), h);
}

void COptionsOeView::UpdateControlStates()
{
    auto enable = [](QWidget* w, bool on) {
        // A control is touched just when its state differs, so the frequent calls, one for each
        // change of the price text among them, cause no needless repaints.
        if (w != nullptr && w->isEnabled() != on)
            w->setEnabled(on);
    };
    // Desk-order mode locks the series boxes and the history button. NoChain locks the series
    // boxes too but leaves the history button open.
    const bool desk = m_pOrders->DeskMode();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pUnderMode, m_pOptionMode, m_pStrike, m_pOptionSym, m_pExpiry,
                                                      m_pPutCall, m_pSymbol})
        enable(w, !desk && !m_Settings.NoChain);
    enable(m_pHistory, !desk);
    const bool swipe = m_pOrderBar->Destination()->currentText() == QStringLiteral("SWIPE");
    const QString price = m_pOrderBar->Price()->currentText();
    const QChar point = QLocale().decimalPoint().isEmpty() ? QChar('.') : QLocale().decimalPoint().front();
    bool priced = false;
    // A price counts as entered once the text holds a digit, a parenthesis or the decimal point of
    // the system's language. "1.25" qualifies, a word made of letters alone does not.
    for (QChar c : price)
        priced = priced || c.isDigit() || c == '(' || c == ')' || c == point;
    QComboBox* type = m_pOrderBar->PriceType();
    enable(type, !swipe && priced);
    // Clearing the selection sends the change signal, which is connected to this same function.
    // The test for -1 ends that second pass, where the selection is already empty.
    if ((swipe || !priced) && type->currentIndex() != -1)
        type->setCurrentIndex(-1);
    enable(m_pOrderBar->Stop(), !swipe && type->currentText() == Res(2712));
}

// Shows the bars by the flags in m_Settings.Bars: 0 series, 1 underlying panel, 2 order lines, 3
// extra fields, 4 book, 5 hotkey buttons, 6 greeks, 7 option panel, 8 desk orders. The book
// appears either as two side grids or as one grid by exchange, never both.
void COptionsOeView::RecalcLayout()
{
    const auto& b = m_Settings.Bars;
    m_pOrderBar->ExtraRow()->setVisible(b[3]);
    m_pOrderBar->DeskRow()->setVisible(b[8]);
    m_pSeriesBar->setVisible(b[0]);
    m_pUnderPanel->setVisible(b[1]);
    // The extra fields and the desk-order list stack below the order lines as bars of their own.
    m_pOrderBar->ShowOrderLines(b[2]);
    // The order lines, the extra row and the desk row are parts of the order bar, so the bar has
    // to stay visible while any one of the three is wanted.
    m_pOrderBar->setVisible(b[2] || b[3] || b[8]);
    m_pSideGrids->setVisible(b[4] && !m_Frame.m_bBookPerExchange);
    m_pExchGrid->setVisible(b[4] && m_Frame.m_bBookPerExchange);
    m_pOptionPanel->setVisible(b[7]);
    ArrangeGreekFields();
    ArrangeHotkeyButtons();
}

// Throws the old buttons away and builds them again from the settings and the hotkey table. It
// runs at each layout and each change of width, so a button's state or pointer must not be kept
// across these.
void COptionsOeView::ArrangeHotkeyButtons()
{
    for (QPushButton* old : m_pHotkeyBar->findChildren<QPushButton*>())
        delete old;
    const bool shown = m_Settings.Bars[5] && !m_Shell.Globals().ManagerMode;
    // The optoe:: is needed: inside the class the plain name finds this method and hides the free
    // function of the same name. The 4 pixels taken off are the view's margins of 2 on either
    // side.
    const auto places = optoe::ArrangeHotkeyButtons(m_Settings.HkButtons, m_Settings.HkButtonRows, width() - 4);
    const int h = fontMetrics().height() + 8;
    int rows = 0;
    const CHotKeyTable* table = m_Shell.HotKeys();
    for (const ButtonPlace& p : places) {
        const HkButton& e = m_Settings.HkButtons[static_cast<std::size_t>(p.Slot)];
        // A command that is not in the table, or a missing table, gives a button without a
        // caption.
        const CHotKeyRow* row = table ? table->FindByCommand(static_cast<unsigned>(e.Cmd)) : nullptr;
        auto* b = WithId(new QPushButton(row ? QString::fromStdString(row->Name) : QString(), m_pHotkeyBar),
                         1868 + p.Slot);
        b->setGeometry(2 + p.X, p.Row * h, p.Width - 1, h - 1);
        auto rgb = [](std::uint32_t c) { return QString("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF); };
        b->setStyleSheet(QString("QPushButton { background: %1; color: %2; }").arg(rgb(e.Face), rgb(e.Text)));
        // Copied so that the button keeps the command it was built for, even if the slot's setting
        // changes before the next rebuild.
        const int cmd = e.Cmd;
        connect(b, &QPushButton::clicked, this, [this, cmd] { emit hotkeyButtonPressed(cmd); });
        b->show();
        rows = std::max(rows, p.Row + 1);
    }
    m_pHotkeyBar->setFixedHeight(rows * h);
    m_pHotkeyBar->setVisible(shown && rows > 0);
}

void COptionsOeView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Places depend on the width alone. A change of height, such as the hotkey bar's own rows can
    // cause, needs no rebuild.
    if (e->size().width() != e->oldSize().width())
        ArrangeHotkeyButtons();
}

// Takes all the labels out of the bar and puts back those the settings name, in their order.
void COptionsOeView::ArrangeGreekFields()
{
    auto* layout = static_cast<QHBoxLayout*>(m_pGreeksBar->layout());
    for (QLabel* l : m_Greeks) {
        layout->removeWidget(l);
        l->hide();
    }
    int shown = 0;
    for (int code : m_Settings.Greeks)
        if (QLabel* l = GreekField(code); l != nullptr && layout->indexOf(l) < 0) {
            // The position delta value takes one and a half fields.
            layout->addWidget(l, code == 8 ? 3 : 2);
            l->setVisible(m_Settings.Bars[6]);
            ++shown;
        }
    m_pGreeksBar->setVisible(m_Settings.Bars[6] && shown > 0);
}

std::string COptionsOeView::ExchangeCodeToName(char code) const
{
    return optoe::ExchangeCodeToName(code, m_Settings.Exchanges, m_Frame.m_bBrazil, ResStd);
}

// Moves the window to an underlying: it ends the requests for the old one and its series, forgets
// the series, empties lists, panels and book, and requests the new quote. An empty symbol means
// the text in the box. The same symbol again does nothing unless force is set. The rest follows
// from the replies: OnQuoteReply asks for the series list once the underlying's quote is there.
void COptionsOeView::SetUnderlying(std::string symbol, bool force, bool broadcast, bool requestFlag)
{
    if (symbol.empty())
        symbol = m_pSymbol->currentText().trimmed().toStdString();
    if (!force && symbol == m_strUnderlying)
        return;
    // The requests are ended while the old names are still known; they are cleared and replaced
    // just below.
    if (!m_strUnderlying.empty())
        m_Frame.RequestUnderlyingQuote(m_strUnderlying, false, requestFlag);
    if (!m_Frame.m_strCurrentSeries.empty()) {
        m_Frame.RequestSeriesQuote(m_Frame.m_strCurrentSeries, false);
        m_Frame.RequestExchangeQuotes(m_Frame.m_strCurrentSeries, false);
    }
    m_Frame.m_strCurrentSeries.clear();
    m_Frame.m_CurrentTexts = {};
    m_Frame.m_nCurrentExpiry = 0;
    // Has to compare before m_strUnderlying is overwritten. A forced reload of the same symbol
    // leaves the panes and the hotkeys' state alone.
    if (symbol != m_strUnderlying) {
        m_Frame.ResetPanes();
        m_pOrders->Hotkeys().OnSeriesChanged("");
    }
    // The series is left with its underlying: a quote of it still on the way shows nothing.
    m_Frame.m_strRequestedSeries.clear();
    m_strUnderlying = symbol;
    m_Frame.m_bDefaultsAllowed = true;
    // Drops a series restore still under way, so that a late reply does not put its own underlying
    // in place of this one.
    m_Frame.m_bSeriesRestore = false;
    m_pOptionSym->clear();
    ClearQuotePanels();
    ClearSeriesLists();
    ClearBookRows();
    // The fields start empty for the new underlying; its quote brings the defaults back.
    if (force || !m_Shell.Globals().SymAcctChg)
        m_pOrders->ResetOrderFields(false);
    m_Frame.m_nPosition = 0;
    if (!symbol.empty())
        m_Frame.RequestUnderlyingQuote(symbol, true, requestFlag);
    // Callers switch this off when the change is not the trader's own, as RestoreSymbols does when
    // the window opens.
    if (broadcast && m_Frame.GetLinkGroup() > 0)
        m_Shell.BroadcastLinkedSymbol(m_Frame, symbol, "", m_Frame.GetLinkGroup());
    RefreshSelectionColours();
}

// Takes the underlying from the given text, or from the box when it is empty. With nothing in the
// box either, the panels are cleared but the underlying in use stays as it is. An unchanged symbol
// requests nothing, so leaving the box is free of effects on the quotes.
void COptionsOeView::OnUnderlyingEntered(std::string text)
{
    if (text.empty())
        text = m_pSymbol->currentText().trimmed().toStdString();
    if (text.empty()) {
        ClearQuotePanels();
        return;
    }
    // Symbols are typed as the trader sees them: in capitals.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    m_pSymbol->setEditText(QString::fromStdString(text));
    if (text != m_strUnderlying)
        SetUnderlying(text, false, true, false);
}

// Loads a series by its own symbol, with the underlying not yet known. The exchange quotes or the
// book are asked for first; their reply names the underlying, whose quote is requested; that
// brings the series list, in which the series is found, its boxes filled and ApplySeries run; the
// series' own quote then ends the restore. m_bSeriesRestore marks the whole way.
void COptionsOeView::SetOptionSymbol(std::string symbol)
{
    if (!m_strUnderlying.empty())
        m_Frame.RequestUnderlyingQuote(m_strUnderlying, false, true);
    if (!m_Frame.m_strCurrentSeries.empty()) {
        m_Frame.RequestSeriesQuote(m_Frame.m_strCurrentSeries, false);
        m_Frame.RequestExchangeQuotes(m_Frame.m_strCurrentSeries, false);
    }
    if (symbol.empty())
        symbol = m_pOptionSym->text().toStdString();
    m_Frame.m_strRequestedSeries = symbol;
    m_strUnderlying.clear();
    ClearSeriesLists();
    ClearQuotePanels();
    ClearBookRows();
    if (!symbol.empty()) {
        m_Frame.m_bSeriesRestore = true;
        m_Frame.RequestExchangeQuotes(symbol, true);
    }
}

// Brings back the symbols SaveSettings stored. A series comes first, since its reply names the
// underlying as well; the underlying alone is used when no series was stored. Either text is cut
// to 255 characters, and a template section restores nothing.
void COptionsOeView::RestoreSymbols(const std::string& section, const std::string& file)
{
    if (IsTemplate(section))
        return;
    const std::string contract = m_Shell.ReadText(section, "ContractSymbol", "", file).substr(0, 255);
    if (!contract.empty()) {
        m_Frame.m_bSeriesRestore = true;
        m_Frame.RequestExchangeQuotes(contract, true);
        return;
    }
    const std::string symbol = m_Shell.ReadText(section, "Symbol", "", file).substr(0, 255);
    if (!symbol.empty()) {
        m_pSymbol->setEditText(QString::fromStdString(symbol));
        SetUnderlying(symbol, false, false, false);
    }
}

// The put or call box keeps its two entries and just loses its selection, whereas the entries of
// the other two depend on the underlying.
void COptionsOeView::ClearSeriesLists()
{
    m_pExpiry->clear();
    m_pStrike->clear();
    m_pPutCall->setCurrentIndex(-1);
}

void COptionsOeView::ClearQuotePanels()
{
    m_UnderPanel.Clear();
    m_OptionPanel.Clear();
    m_pUnderPanel->SetTitle("");
    m_pOptionPanel->SetTitle("");
    for (QLabel* l : m_Greeks)
        l->clear();
    update();
}

// Fills price type and price from the default-price settings, the highlighted side and the quote
// of the requested series, unless defaults are not allowed at the moment. Without a quote record
// the last and close prices go in as 0.
void COptionsOeView::ApplyDefaultPrice()
{
    if (!m_Frame.m_bDefaultsAllowed)
        return;
    const OoeGlobals g = m_Shell.Globals();
    const CQuoteInfo* q = m_Shell.FindQuote(m_Shell.JoinSymbol(m_Frame.m_strRequestedSeries, 'O'));
    DefaultPriceInputs in;
    in.PriceDef = g.PriceDef;
    in.BuyExpr = PriceAndIncToStr(g.BuyPrice.empty() ? ResStd(2704) : g.BuyPrice, g.BuyInc);
    in.SellExpr = PriceAndIncToStr(g.SellPrice.empty() ? ResStd(2703) : g.SellPrice, g.SellInc);
    in.BuyStp = g.BuyStp;
    in.SellStp = g.SellStp;
    const std::string side = m_pOrders->HighlightedSide();
    // With no side highlighted both flags stay false; the test for an empty side keeps it from
    // matching by its text.
    in.BuyHilited = !side.empty() && side == ResStd(2709);
    in.SellHilited = !side.empty() && side == ResStd(2710);
    in.Last = q ? q->LastPrice : 0;
    in.LastWord = ResStd(2702);
    in.Close = q ? q->ClosePrice : 0;
    in.CloseWord = ResStd(2705);
    const DefaultPrice d = ChooseDefaultPrice(in);
    m_pOrderBar->SelectDefaultPriceType(d.PriceTypeCode);
    m_pOrderBar->SetPriceText(d.Text);
}

// The names are looked up by underlying and participant and written into the rows in place. No
// repaint is asked for here.
void COptionsOeView::RefreshBrokerNames()
{
    for (const auto* list : {&m_Book.Bids(), &m_Book.Asks()})
        for (Row* r : *list)
            r->BrokerName = m_Shell.BrokerName(m_strUnderlying, r->Maker);
}

// Rebuilds the trader's own rows for the current series, so that series must be set before. The
// old rows go first in any case, which clears them when the setting has been switched off.
void COptionsOeView::LoadOwnOrders()
{
    m_Book.RemoveOwnOrderRows();
    m_OwnShown.clear();
    if (!m_Shell.Globals().IncludeOrders || m_Shell.Globals().ManagerMode)
        return;
    for (const OwnOrder& o : m_Shell.OpenOrdersOf(m_Frame.m_strCurrentSeries))
        OnOwnOrderUpdate(o);
}

// Keeps one row per open order, with m_OwnShown holding the record ids that have one. An order
// first seen with 500 left is added, an update to 200 changes its row, and 0 removes the row and
// the id. An unknown order with nothing left is ignored.
void COptionsOeView::OnOwnOrderUpdate(const OwnOrder& o)
{
    if (!m_Shell.Globals().IncludeOrders || m_Shell.Globals().ManagerMode)
        return;
    if (m_OwnShown.count(o.RecordId) != 0) {
        if (o.Leaves > 0) {
            m_Book.UpdateOwnOrder(o.Buy, o.RecordId, o.Leaves, o.Limit, o.Stop, o.Time);
        } else {
            m_Book.RemoveOwnOrder(o.Buy, o.RecordId);
            m_OwnShown.erase(o.RecordId);
        }
        return;
    }
    if (o.Leaves <= 0)
        return;
    m_OwnShown.insert(o.RecordId);
    const char exch = ExchangeNameToCode(o.Dest, ResStd);
    m_Book.AddOwnOrder(o.Buy, o.RecordId, o.Leaves, o.Limit, o.Stop, o.Dest, exch, o.Time);
}

void COptionsOeView::ClearBookRows()
{
    // Must be emptied together with the book: an id left here would send the order's next update
    // to a row that no longer exists, instead of adding it.
    m_OwnShown.clear();
    m_Book.ClearBook();
    for (COptionsOeBookGrid* g : {m_pBidGrid, m_pAskGrid, m_pExchGrid})
        g->DetachDisplayRows();
}

// Hands the grids the rows to show, as ids in the book's order, after the rows have been coloured.
// It has to run after the book has changed, since the grids do not pick up new rows from the book
// by themselves.
void COptionsOeView::RedrawGrids()
{
    if (m_Frame.m_bBookPerExchange) {
        m_Book.ColourExchanges();
        std::vector<std::uint32_t> ids;
        for (const Row* r : m_Book.Exchanges())
            ids.push_back(r->Id);
        m_pExchGrid->SetDisplayRows(std::move(ids));
        return;
    }
    // Rows are merged just when both flags are set, and are built anew at each redraw, so they
    // follow the latest book.
    const bool consolidate = m_Frame.m_bBrazil && m_bConsolidate;
    if (consolidate) {
        m_Book.ConsolidateBids();
        m_Book.ConsolidateAsks();
    }
    const auto& bids = consolidate ? m_Book.ConsolidatedBids() : m_Book.Bids();
    const auto& asks = consolidate ? m_Book.ConsolidatedAsks() : m_Book.Asks();
    m_Book.ColourSide(false, bids);
    m_Book.ColourSide(true, asks);
    std::vector<std::uint32_t> bidIds, askIds;
    for (const Row* r : bids)
        bidIds.push_back(r->Id);
    for (const Row* r : asks)
        askIds.push_back(r->Id);
    // With the scroll bars both sides get as many rows, so that they scroll alike.
    if (m_Settings.ShowScroll)
        BalanceDisplayRows(bidIds, askIds);
    m_pBidGrid->SetDisplayRows(std::move(bidIds));
    m_pAskGrid->SetDisplayRows(std::move(askIds));
}

// Gives 0 when no expiry is chosen, which the callers treat as nothing to do. Otherwise it is the
// date kept as the entry's data, not its text.
int COptionsOeView::SelectedExpiry() const { return m_pExpiry->currentIndex() < 0 ? 0 : m_pExpiry->currentData().toInt(); }

// Puts a single known series into the boxes before, or without, the full lists. The entry added to
// an emptied box becomes its selection, so SelectedExpiry and FillStrikeList can later find the
// same expiry and strike in the full lists.
void COptionsOeView::FillSeriesBoxes(const SeriesEntry& e)
{
    m_pExpiry->clear();
    m_pExpiry->addItem(QString::fromStdString(FormatExpiry(e.Expiry)), e.Expiry);
    m_pStrike->clear();
    std::string strike = FormatStrike(e.Strike);
    // An option root that differs from the underlying is shown after the strike, so that equal
    // strikes of two roots can be told apart: root XYZ1 on underlying XYZ adds " (XYZ1)".
    if (!e.OptionRoot.empty() && e.OptionRoot != e.Underlying)
        strike += " (" + e.OptionRoot + ")";
    m_pStrike->addItem(QString::fromStdString(strike));
    m_pPutCall->setCurrentIndex(e.Call ? 0 : 1);
    tvlgui::KeepLongestItemReadable(m_pExpiry);
    tvlgui::KeepLongestItemReadable(m_pStrike);
}

// Takes three kinds of reply. Level 1 with an underlying is the list of its series; level 2
// carries the requested series' quotes by exchange; any other is a quote of the underlying or of
// the requested series. A reply for a symbol the window has left meanwhile matches none of the
// names in use and is dropped.
void COptionsOeView::OnQuoteReply(CQuoteRplyMsg& reply)
{
    if (reply.Level == 1 && !reply.Underlying.empty()) {
        std::string root, cls;
        m_Shell.SplitSymbol(m_strUnderlying, root, cls);
        if (m_strUnderlying.empty() || reply.Underlying != root)
            return;
        m_Series.Clear();
        for (CQuoteItem* i = reply.GetFirstQuoteItem(); i != nullptr; i = reply.GetNextQuoteItem()) {
            SeriesEntry e;
            e.Sym = i->Sym;
            e.Underlying = i->Underlying().empty() ? reply.Underlying : i->Underlying();
            e.Expiry = ParseExpiryDate(i->Maturity);
            e.Strike = i->StrikePrice;
            e.Call = i->PutCall == 'C';
            e.OptionRoot = OptionRootOf(i->Sym);
            e.Permission = i->QuoteEntitlement0;
            // During a restore this is the entry the window waits for: its quote is requested, the
            // boxes are filled from it and its expiry kept. It is compared before the entry is
            // moved into the list below.
            if (m_Frame.m_bSeriesRestore && e.Sym == m_Frame.m_strRequestedSeries) {
                if (e.Sym != m_Frame.m_strCurrentSeries && !m_Frame.m_strCurrentSeries.empty())
                    m_Frame.RequestSeriesQuote(m_Frame.m_strCurrentSeries, false);
                m_Frame.RequestSeriesQuote(e.Sym, true);
                FillSeriesBoxes(e);
                m_Frame.m_nRequestedExpiry = e.Expiry;
            }
            m_Series.Add(std::move(e));
        }
        // Read before the box is cleared. In a restore it is the expiry FillSeriesBoxes has just
        // put there.
        const int remembered = SelectedExpiry();
        m_pExpiry->clear();
        for (const ExpiryChoice& c : m_Series.Expiries())
            m_pExpiry->addItem(QString::fromStdString(c.Text), c.Date);
        tvlgui::KeepLongestItemReadable(m_pExpiry);
        // Set explicitly, because filling an empty box selects its first entry. An expiry that is
        // no longer listed gives -1, no selection.
        m_pExpiry->setCurrentIndex(remembered ? m_pExpiry->findData(remembered) : -1);
        // The strikes are refilled before ApplySeries, which reads the texts of the boxes during a
        // restore. The flag stays set until the series' own quote arrives.
        if (m_Frame.m_bSeriesRestore) {
            FillStrikeList();
            ApplySeries();
            if (m_Frame.m_bPrefilled)
                m_pOrderBar->Price()->setFocus();
            else
                m_pOrderBar->BuyButton()->setFocus();
        }
        RefreshSelectionColours();
        return;
    }
    CQuoteItem* first = reply.GetFirstQuoteItem();
    if (reply.Level != 2) {
        if (first == nullptr || m_strUnderlying.empty())
            return;
        std::string root, cls;
        m_Shell.SplitSymbol(m_strUnderlying, root, cls);
        // The underlying's quote has arrived. It starts the next step, the request for the series
        // list, and lets the order fields take their defaults.
        if (root == first->Sym && (cls.size() <= 1)) {
            m_Frame.m_bUnderlyingQuote = true;
            m_Frame.RequestSeriesList(first->Sym, true);
            RememberUnderlying();
            m_pOrders->OnUnderlyingQuote();
            ShowUnderlyingQuote();
            ShowGreeks(false);
            // The status bar names the market the underlying is listed on.
            if (CTvlStatusBar* bar = m_Frame.GetStatusBar()) {
                const CQuoteInfo* q = m_Shell.FindQuote(m_strUnderlying);
                bar->SetPaneText(COptionsOeFrame::kFourthPane,
                                 q != nullptr ? QString::fromStdString(m_Shell.ListingExchange(*q)) : QString());
            }
            m_Frame.UpdateCaption("");
            return;
        }
        if (first->Sym == m_Frame.m_strRequestedSeries) {
            m_Frame.m_bSeriesQuote = true;
            // Without the series list the series' own quote names its expiry, strike and put or
            // call, and makes it the series in use.
            if (m_Settings.NoChain) {
                SeriesEntry e;
                e.Sym = first->Sym;
                e.Underlying = first->Underlying().empty() ? m_strUnderlying : first->Underlying();
                e.Expiry = ParseExpiryDate(first->Maturity);
                e.Strike = first->StrikePrice;
                e.Call = first->PutCall == 'C';
                e.OptionRoot = OptionRootOf(first->Sym);
                FillSeriesBoxes(e);
                ApplySeries();
            }
            // The series' own quote is the last reply a restore waits for, so the flag ends here.
            if (m_Frame.m_bSeriesRestore) {
                m_Frame.m_bSeriesRestore = false;
                m_Frame.m_bPrefilled = false;
            }
            // The fields of a desk order already loaded on this series stay over the defaults, and so
            // do those a hotkey waiting for this quote keeps.
            const bool hotkeyWaits = m_pOrders->Hotkeys().FillPending() || m_pOrders->Hotkeys().SendPending();
            if (!m_Shell.Globals().SymAcctChg && !m_pOrders->HoldsDeskFieldsFor(first->Sym) && !hotkeyWaits)
                ApplyDefaultPrice();
            ShowOptionQuote();
            ShowGreeks(false);
            // A desk order that asked for this series fills the fields; a hotkey that named it runs now.
            m_pOrders->OnSeriesFirstQuote();
            m_pOrders->Hotkeys().OnSeriesQuote(first->Sym);
        }
        return;
    }
    if (first == nullptr || first->Sym != m_Frame.m_strRequestedSeries)
        return;
    // In a restore the reply tells which underlying the series belongs to. That one replaces the
    // old, and its quote is requested to bring the series list.
    if (m_Frame.m_bSeriesRestore && !reply.Underlying.empty()) {
        if (!m_strUnderlying.empty())
            m_Frame.RequestUnderlyingQuote(m_strUnderlying, false, true);
        ClearSeriesLists();
        ClearQuotePanels();
        m_Frame.ResetPanes();
        m_strUnderlying = reply.Underlying;
        m_pSymbol->setEditText(QString::fromStdString(m_strUnderlying));
        m_Frame.RequestUnderlyingQuote(m_strUnderlying, true, true);
    }
    // The loop goes on from the item fetched above. Items whose entitlement the trader does not
    // have are left out of the book.
    for (CQuoteItem* i = first; i != nullptr; i = reply.GetNextQuoteItem()) {
        if (!m_Shell.IsPermitted(i->QuoteEntitlement0))
            continue;
        const COptionsOeQuoteMsg q = RecordOfItem(*i, Scale());
        const std::string bidName = ExchangeCodeToName(q.BidExch), askName = ExchangeCodeToName(q.AskExch);
        if (m_Frame.m_bBookPerExchange) {
            // One item can touch two rows, as the best bid and ask may come from different
            // exchanges. A side without a name gives no row, and both are then checked for having
            // become empty.
            Row* b = bidName.empty() ? nullptr : m_Book.UpdateExchangeFromQuote(q, bidName, true);
            Row* a = askName.empty() ? nullptr : m_Book.UpdateExchangeFromQuote(q, askName, false);
            m_Book.DropEmptyExchangeRows(b, a);
        } else {
            m_Book.AddQuoteItem(false, q, bidName);
            m_Book.AddQuoteItem(true, q, askName);
        }
    }
    RedrawGrids();
    // In a restore the boxes are still empty at this point, so ApplySeries is left to the series
    // list reply.
    if (!m_Frame.m_bSeriesRestore)
        ApplySeries();
    if (m_Frame.GetLinkGroup() > 0)
        m_Shell.BroadcastLinkedSymbol(m_Frame, m_strUnderlying, m_Shell.JoinSymbol(m_Frame.m_strRequestedSeries, 'O'),
                                      m_Frame.GetLinkGroup());
}

// The book counterpart of the level 2 quote reply, with the same restore steps. An entry without a
// market maker takes the reply's origin as its participant.
void COptionsOeView::OnBookReply(CBookRplyMsg& reply)
{
    if (m_Frame.m_bSeriesRestore && !reply.Underlying.empty()) {
        if (!m_strUnderlying.empty())
            m_Frame.RequestUnderlyingQuote(m_strUnderlying, false, true);
        ClearSeriesLists();
        ClearQuotePanels();
        m_Frame.ResetPanes();
        m_strUnderlying = reply.Underlying;
        m_pSymbol->setEditText(QString::fromStdString(m_strUnderlying));
        m_Frame.RequestUnderlyingQuote(m_strUnderlying, true, true);
    }
    for (CBookItem* i = reply.GetFirstBookItem(); i != nullptr; i = reply.GetNextBookItem()) {
        BookEntry e;
        e.Participant = i->MarketMakerId.empty() ? reply.Origin : i->MarketMakerId;
        e.Time = i->Time;
        e.Slot = i->SlotNo();
        e.Price = i->Price;
        e.Size = i->Size;
        e.Side = i->Side;
        m_Book.AddBookEntry(e, m_Shell.BrokerName(m_strUnderlying, e.Participant));
    }
    RedrawGrids();
    if (!m_Frame.m_bSeriesRestore)
        ApplySeries();
    // The group follows a series loaded by its book as one loaded by its quotes by exchange.
    if (m_Frame.GetLinkGroup() > 0)
        m_Shell.BroadcastLinkedSymbol(m_Frame, m_strUnderlying, m_Shell.JoinSymbol(m_Frame.m_strRequestedSeries, 'O'),
                                      m_Frame.GetLinkGroup());
    RecalcLayout();
}

// Applies a single change to the book; updates of another display type are passed over. When the
// book answers true, all rows are dropped. The grids are not redrawn here.
void COptionsOeView::OnBookUpdate(const CBookUpdateMsg& u)
{
    if (u.DisplayType() != 4)
        return;
    BookEntry e;
    e.Participant = u.MarketMakerId;
    e.Time = u.Time;
    e.Slot = u.SlotNo();
    e.Price = u.Price;
    e.Size = u.Size;
    e.Side = u.Side;
    e.Action = u.Action;
    if (m_Book.ApplyBookUpdate(u.Side == 'S', e, m_Shell.BrokerName(m_strUnderlying, e.Participant)))
        ClearBookRows();
}

// Applies a streaming quote by exchange. A quote with neither exchange known is dropped, and one
// with a single known exchange changes that side alone.
void COptionsOeView::OnExchangeQuote(const CQuoteMsg& quote)
{
    const std::string bidName = ExchangeCodeToName(quote.BidExch), askName = ExchangeCodeToName(quote.AskExch);
    if (bidName.empty() && askName.empty())
        return;
    m_Quote.SetFromQuote(quote);
    Row* bidRow = nullptr;
    Row* askRow = nullptr;
    if (!bidName.empty()) {
        // Put in after SetFromQuote, so the scaled price is the one the book gets.
        m_Quote.BidPrice = ScaledQuotePrice(quote.BidPrice, false, Scale());
        if (m_Frame.m_bBookPerExchange)
            bidRow = m_Book.UpdateExchangeFromQuote(m_Quote, bidName, true);
        else
            m_Book.UpdateBidFromQuote(m_Quote, bidName);
    }
    if (!askName.empty()) {
        m_Quote.AskPrice = ScaledQuotePrice(quote.AskPrice, true, Scale());
        if (m_Frame.m_bBookPerExchange)
            askRow = m_Book.UpdateExchangeFromQuote(m_Quote, askName, false);
        else
            m_Book.UpdateAskFromQuote(m_Quote, askName);
    }
    if (m_Frame.m_bBookPerExchange)
        m_Book.DropEmptyExchangeRows(bidRow, askRow);
}

// Lists the strikes of the chosen expiry and tells whether the strike shown before is among them;
// the callers go on to the series only then. Without an expiry the list stays as it is.
bool COptionsOeView::FillStrikeList()
{
    const int expiry = SelectedExpiry();
    if (expiry == 0)
        return false;
    const std::string remembered = StrikeTextForUnderlying(m_pStrike->currentText().toStdString(), m_strUnderlying);
    m_pStrike->clear();
    for (const std::string& s : m_Series.Strikes(expiry))
        m_pStrike->addItem(QString::fromStdString(s));
    tvlgui::KeepLongestItemReadable(m_pStrike);
    // An earlier strike that is missing gives -1, which clears the selection and makes the result
    // false.
    const int at = m_pStrike->findText(QString::fromStdString(remembered));
    m_pStrike->setCurrentIndex(at);
    return at >= 0;
}

// Requests the series the four boxes describe. It needs all four, and does nothing for the series
// already in use or one not in the list. The window does not switch here: the current series stays
// until the reply for the new one runs ApplySeries.
void COptionsOeView::SelectSeries()
{
    const int expiry = SelectedExpiry();
    const std::string strike = m_pStrike->currentText().toStdString();
    const std::string putCall = m_pPutCall->currentText().toStdString();
    const std::string underlying = m_pSymbol->currentText().trimmed().toStdString();
    if (expiry == 0 || strike.empty() || putCall.empty() || underlying.empty())
        return;
    // The expiry is compared by date, so the first of the current texts is not needed.
    if (expiry == m_Frame.m_nCurrentExpiry && strike == m_Frame.m_CurrentTexts[1] &&
        putCall == m_Frame.m_CurrentTexts[2] && underlying == m_strUnderlying && !m_Frame.m_strCurrentSeries.empty())
        return;
    const SeriesEntry* e = m_Series.Select(expiry, strike, putCall == ResStd(2940), underlying);
    if (e == nullptr)
        return;
    const std::string previous = m_Frame.m_strCurrentSeries;
    if (!previous.empty())
        m_Frame.RequestSeriesQuote(previous, false);
    m_Frame.RequestSeriesQuote(e->Sym, true);
    if (!previous.empty())
        m_Frame.RequestExchangeQuotes(previous, false);
    m_Frame.RequestExchangeQuotes(e->Sym, true);
    RefreshSelectionColours();
}

// Makes the requested series the current one, and brings position, recent list, hotkeys, own
// orders, colours and caption in line with it. The name is set first because the steps after it
// read it.
void COptionsOeView::ApplySeries()
{
    if (m_Frame.m_strCurrentSeries != m_Frame.m_strRequestedSeries && !m_Frame.m_bSeriesRestore)
        m_Frame.ResetPanes();
    m_Frame.m_strCurrentSeries = m_Frame.m_strRequestedSeries;
    m_pOptionSym->setText(QString::fromStdString(m_Frame.m_strCurrentSeries));
    if (m_Frame.m_bSeriesRestore) {
        // A restore has filled the boxes from the series itself, so they are the source here.
        // Otherwise the texts kept with the request are used, as the boxes may have been changed
        // since.
        m_Frame.m_CurrentTexts = {m_pExpiry->currentText().toStdString(), m_pStrike->currentText().toStdString(),
                                  m_pPutCall->currentText().toStdString()};
        m_Frame.m_nCurrentExpiry = SelectedExpiry();
    } else {
        m_Frame.m_CurrentTexts = m_Frame.m_RequestTexts;
        m_Frame.m_nCurrentExpiry = m_Frame.m_nRequestedExpiry;
    }
    m_Frame.m_nPosition = m_Shell.PositionQty(m_Frame.m_strCurrentSeries,
                                              m_pOrderBar->Account()->currentText().toStdString());
    m_Frame.ShowPosition();
    PushRecentSeries(m_Recent, m_Frame.m_strCurrentSeries);
    m_pOrders->Hotkeys().OnSeriesChanged(m_Frame.m_strCurrentSeries);
    LoadOwnOrders();
    RefreshSelectionColours();
    m_Frame.UpdateCaption("");
}

// Moves the underlying to the top of the symbol list: with A, B, C in the list, C gives C, A, B.
// The match ignores case, so no second entry appears. An empty symbol or one starting in lower
// case is not remembered.
void COptionsOeView::RememberUnderlying()
{
    const QString text = QString::fromStdString(m_strUnderlying);
    if (text.isEmpty() || text.at(0).isLower())
        return;
    // Taking the entry out and putting it back changes the box's selection for a moment; blocked
    // signals keep that from listeners.
    const QSignalBlocker quiet(m_pSymbol);
    if (const int old = m_pSymbol->findText(text, Qt::MatchFixedString); old >= 0)
        m_pSymbol->removeItem(old);
    m_pSymbol->insertItem(0, text);
    m_pSymbol->setCurrentIndex(0);
    // With the trader still in the box the text is selected, so the next symbol typed replaces it.
    if (m_pSymbol->hasFocus())
        m_pSymbol->lineEdit()->selectAll();
}

// Highlights the boxes while they describe something other than the series in use. Without a
// current series nothing is highlighted.
void COptionsOeView::RefreshSelectionColours()
{
    const bool inUse = !m_Frame.m_strCurrentSeries.empty() &&
                       m_pOptionSym->text().toStdString() == m_Frame.m_strCurrentSeries &&
                       m_pSymbol->currentText().trimmed().toStdString() == m_strUnderlying &&
                       SelectedExpiry() == m_Frame.m_nCurrentExpiry &&
                       m_pStrike->currentText().toStdString() == m_Frame.m_CurrentTexts[1] &&
                       m_pPutCall->currentText().toStdString() == m_Frame.m_CurrentTexts[2];
    const bool hilite = !inUse && !m_Frame.m_strCurrentSeries.empty();
    // This is called often, and setting a style sheet restyles the boxes, so it is done at a
    // change of state alone.
    if (hilite == m_bSelectionHilited)
        return;
    m_bSelectionHilited = hilite;
    const QString sheet = hilite ? "background: #3399ff; color: white;" : QString();
    for (QComboBox* box : {m_pSymbol, m_pExpiry, m_pStrike, m_pPutCall})
        box->setStyleSheet(sheet);
}

// The functions capture this view and the settings as they are now. FillPanel therefore asks for a
// new set at each fill and keeps none.
PanelFormats COptionsOeView::Formats() const
{
    PanelFormats f;
    const int decimals = m_Settings.Decimals;
    f.Price = [this, decimals](double v) { return m_Shell.FormatPrice(v, decimals); };
    f.Volume = [this](double v) { return m_Shell.FormatVolume(v); };
    const bool hundreds = m_Shell.Globals().SizeHundreds;
    f.Size = [hundreds](int v) { return ConvertSize(v, hundreds, false); };
    f.ShowLastTick = m_Shell.Globals().ShowLastTick;
    f.MinPrecision = m_Shell.Globals().MinPrecision;
    f.Decimals = decimals;
    return f;
}

// A missing quote leaves the panel's old values in place. The panel widget is not repainted here;
// the callers do that.
void COptionsOeView::FillPanel(COptionsOePanel& panel, const CQuoteInfo* q)
{
    if (q == nullptr)
        return;
    PanelQuote pq;
    pq.Last = q->LastPrice;
    pq.Change = q->NetChange;
    pq.Percent = q->NetChangePct;
    pq.High = q->HighPrice;
    pq.Low = q->LowPrice;
    pq.Volume = q->CumVolume;
    pq.Bid = q->BidPrice;
    pq.Ask = q->AskPrice;
    pq.BidSize = q->BidSize;
    pq.AskSize = q->AskSize;
    pq.LastTick = q->LastTick;
    pq.BidTick = q->BidTick;
    pq.AskTick = q->AskTick;
    panel.Fill(pq, Formats(), m_Settings.Hilite);
}

void COptionsOeView::ShowUnderlyingQuote()
{
    const CQuoteInfo* q = m_strUnderlying.empty() ? nullptr : m_Shell.FindQuote(m_strUnderlying);
    if (q == nullptr)
        return;
    FillPanel(m_UnderPanel, q);
    m_pUnderPanel->SetTitle(m_strUnderlying + (q->Description.empty() ? std::string() : "  " + q->Description));
    m_pUnderPanel->update();
}

void COptionsOeView::ShowOptionQuote()
{
    // The requested series, not the current one: in a restore or without the series list, the
    // quote may come before the series is made current.
    const std::string& series = m_Frame.m_strRequestedSeries;
    const CQuoteInfo* q = series.empty() ? nullptr : m_Shell.FindQuote(m_Shell.JoinSymbol(series, 'O'));
    if (q == nullptr)
        return;
    FillPanel(m_OptionPanel, q);
    m_pOptionPanel->SetTitle(series);
    m_pOptionPanel->update();
}

// Writes the nine greek labels, shown or not, so a field switched on later already has its text.
// With positionOnly just code 8, the position delta, is written, which is enough after a change of
// position. Without a quote from an accepted source the labels keep what they had.
void COptionsOeView::ShowGreeks(bool positionOnly)
{
    const std::string& series = m_Frame.m_strRequestedSeries;
    const CQuoteInfo* q = series.empty() ? nullptr : m_Shell.FindQuote(m_Shell.JoinSymbol(series, 'O'));
    if (q == nullptr || !(m_Shell.AcceptsSource(q->SourceNo()) || q->SourceNo() == 127))
        return;
    GreekInputs in;
    in.Delta = q->Delta;
    in.Gamma = q->Gamma;
    in.Theta = q->Theta;
    in.Vega = q->Vega;
    in.Rho = q->Rho;
    in.Theo = q->TheoValue;
    in.ImpliedVol = q->ImpliedVol;
    in.NetChange = q->NetChange;
    in.Position = m_Frame.m_nPosition;
    // The position's value in the account's currency.
    in.CurrencyRate = m_Shell.CurrencyRate(series, m_pOrderBar->Account()->currentText().toStdString());
    // The first multiplier above 0 counts: the contract's, then the quote's general one, else 100.
    // With 0 for the contract and 10 for the general one it is 10; with 0 for both it is 100.
    in.Multiplier = q->ContractMultiplier > 0 ? q->ContractMultiplier : q->Multiplier() > 0 ? q->Multiplier() : 100;
    in.Decimals = m_Settings.Decimals;
    in.MinPrecision = m_Shell.Globals().MinPrecision;
    for (int code = 1; code <= 9; ++code) {
        if (positionOnly && code != 8)
            continue;
        const GreekText t = FormatGreek(code, in, 0xE6E6E6);
        QLabel* l = GreekField(code);
        l->setText(QString::fromStdString(ResStd(GreekLabelId(code)) + " " + t.Text));
        const std::uint32_t c = t.Coloured ? t.Colour : 0xE6E6E6;
        l->setStyleSheet(QString("background: #202020; color: rgb(%1,%2,%3);").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
    }
}

std::string COptionsOeView::DragText() const
{
    return OptionDragText(m_pOptionSym->text().trimmed().toStdString(), m_pSymbol->currentText().trimmed().toStdString(),
                          [this](const std::string& root, char cls) { return m_Shell.JoinSymbol(root, cls); });
}

// Carries a column dragged in a grid over to the settings, so the order is saved and used for the
// next rebuild. The set is a reference into the settings, chosen by which grid sent the signal.
void COptionsOeView::OnColumnMoved(COptionsOeBookGrid& grid, int from, int to)
{
    std::vector<ColumnEntry>& set = &grid == m_pBidGrid   ? m_Settings.BidCols
                                    : &grid == m_pAskGrid ? m_Settings.AskCols
                                                          : m_Settings.ExchCols;
    std::vector<int> ids;
    for (const ColumnEntry& c : set)
        ids.push_back(c.Id);
    if (!MoveColumn(ids, from, to))
        return;
    std::vector<ColumnEntry> moved;
    // The entries are put in the new order by id, so the other values of a column move with it.
    // This relies on an id occurring once in the set.
    for (int id : ids)
        for (const ColumnEntry& c : set)
            if (c.Id == id)
                moved.push_back(c);
    set = std::move(moved);
    grid.SetColumns(set);
    if (CTvlStatusBar* bar = m_Frame.GetStatusBar())
        bar->SetPaneText(COptionsOeFrame::kFourthPane, QString());
    // The series loads again, so the book fills the rebuilt grids.
    const std::string series = m_Frame.m_strCurrentSeries;
    if (!series.empty())
        SetOptionSymbol(series);
    RedrawGrids();
}

// Lets the trader edit the 24 button slots. The dialog gets a copy, which is written back just for
// result 1, so closing it otherwise changes nothing. False means no table or no change.
bool COptionsOeView::EditHotkeyButtons()
{
    const CHotKeyTable* table = m_Shell.HotKeys();
    if (table == nullptr)
        return false;
    std::array<tvl::dialogs::HkButtonDef, 24> defs{};
    for (std::size_t i = 0; i < defs.size(); ++i)
        defs[i] = {static_cast<std::uint16_t>(m_Settings.HkButtons[i].Cmd), m_Settings.HkButtons[i].Face,
                   m_Settings.HkButtons[i].Text};
    int rows = m_Settings.HkButtonRows;
    if (tvl::dialogs::RunHkButtonBarDlg(tvl::frames::GetFrameList(), this, *table, defs.data(), rows, false, false) != 1)
        return false;
    for (std::size_t i = 0; i < defs.size(); ++i)
        m_Settings.HkButtons[i] = {defs[i].nCmdId, defs[i].crBack, defs[i].crText};
    m_Settings.HkButtonRows = std::max(1, rows);
    // The button bar is switched on after an edit, so the result is visible even if the bar was
    // hidden; RecalcLayout then builds the buttons.
    m_Settings.Bars[5] = true;
    RecalcLayout();
    return true;
}

} // namespace tvl::optoe
