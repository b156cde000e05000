// The widget shows the core's rows and turns keys and clicks into calls on them; geometry is kept
// in twips and converted at the screen's resolution, so saved layouts keep their places.
#include "addons/Bundlex/ui/frmMain.h"

#include "addons/Bundlex/core/PasteImport.h"

#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"
#include "addons/shared/ui/OwnedDialogs.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace tvl::bundlex {

namespace {

// The width at which an editable box's text field holds `text` whole beside its frame and arrow, as
// the style draws them, with room for the line edit's own margins and the cursor.
int ComboWidthFor(const QComboBox& box, const QString& text) {
    const int need = box.fontMetrics().horizontalAdvance(text) + 8;
    QStyleOptionComboBox opt;
    opt.initFrom(&box);
    opt.editable = box.isEditable();
    int width = need;
    // Measures the text field at a trial width and widens the box by what is missing. If 120
    // pixels are needed and frame and arrow take 24, the first pass finds a field of 96, the width
    // becomes 144, and the second pass stops. The limit of 50 passes ends the loop for a style
    // whose field does not grow with the box.
    for (int step = 0; step < 50; ++step) {
        opt.rect = QRect(0, 0, width, box.height());
        const int field = box.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &box).width();
        if (field >= need)
            break;
        width += std::max(1, need - field);
    }
    return width;
}

const char* const kStockTitles[kStockColCount] = {"Symbol", "Bid", "Ask", "Last", "Bskt Qty", "Tot. Qty", "Dest.",
                                                  "Mod", "TIF", "Volume", "Change", "% Change", "Open", "High",
                                                  "Low", "OpenChg", "% OpenChg", "Close", "VWAP", "Price"};
const char* const kBasketTitles[13] = {"Bsk. Num.", "Basket", "Time", "Tot. Orders", "Open Orders", "Total Qty",
                                       "Open Qty", "Filled Qty", "Total $ Bot", "Total $ Sld", "% Filled", "Index",
                                       "Side"};
const char* const kPanelLabels[5] = {"Total Basket Value:", "Total Shares:", "Total Open:", "Total Filled:",
                                     "Reserve Qty:"};

// Used for the header and for each row's cells, so a title lines up with the values under it.
Qt::Alignment StockAlign(int c) {
    if (c == kColSymbol)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (c == kColBsktQty || c == kColTotQty || c == kColDest || c == kColTif)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

// Texts of the start (ids 63400 on).
const char* const kTextNoObject[3] = {"Bundlex could not create Zari's order-event object.",
                                      "Bundlex could not create Zari's order-maintenance object.",
                                      "Bundlex could not create Zari's quote object."};
constexpr const char* kTextNoRecords = "Bundlex could not choose record events on Zari's order-event object.";

std::string Text(const QString& s) { return s.toStdString(); }

// The least width at which a list's column shows its title, and each of the longest texts it is
// designed for, whole in the list's face.
int ReadableWidth(const QTreeWidget& list, int column, std::initializer_list<const char*> widest = {}) {
    // Starts from the header's own size for the title, then takes the widest sample text with the
    // margin added on both sides.
    int need = list.header()->sectionSizeHint(column);
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (const char* text : widest)
        need = std::max(need, list.fontMetrics().horizontalAdvance(QString::fromUtf8(text)) + 2 * margin);
    return need;
}
QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The link's signals are connected here, before Startup creates the workstation's objects, so a
// shutdown during the start is already heard. The settings object is made after BuildWindow,
// because it is given this window and works on its controls.
frmMain::frmMain(std::unique_ptr<ZariLink> zari, QWidget* parent)
    : QMainWindow(parent), zari_(std::move(zari)), messages_(this) {
    setWindowTitle(QStringLiteral("Tarvelle Basket Add-On"));
    BuildWindow();
    settings_ = std::make_unique<BasketSettingsFile>(*this, core_.Maps, messages_);
    connect(zari_.get(), &ZariLink::OnTVLShutdown, this, &frmMain::OnTVLShutdown);
    modify_ = std::make_unique<BasketModify>(tracker_, *zari_, *zari_, *this);
    connect(zari_.get(), &ZariLink::OnTVLOrderUpdate, this, &frmMain::ApplyOrderUpdate);
    connect(zari_.get(), &ZariLink::OnTVLOrderReject, this, &frmMain::HandleOrderReject);
    // A snapshot is only copied into the quote rows and not drawn here. OnQuoteTick paints on its
    // timer, so a burst of quotes does not cause a redraw for each message.
    connect(zari_.get(), &ZariLink::OnTVLQuoteSnap, this, [this](const automation::structTVLQuoteSnap& r) {
        QuoteSnapValues v;
        v.symbol = r.bstrSymbol;
        v.companyName = r.bstrCompanyName;
        v.cusip = r.bstrCusip;
        v.exch = r.bstrExch;
        v.last = r.fLastPrice;
        v.bid = r.fBidPrice;
        v.ask = r.fAskPrice;
        v.high = r.fHighPrice;
        v.low = r.fLowPrice;
        v.open = r.fOpenPrice;
        v.close = r.fClosePrice;
        v.vwap = r.fVwap;
        v.high52 = r.f52WeekHigh;
        v.low52 = r.f52WeekLow;
        v.lastSize = r.nLastSize;
        v.bidSize = r.nBidSize;
        v.askSize = r.nAskSize;
        v.cumVolume = r.nCumVolume;
        v.avgVolume = r.nAvgVolume;
        v.sharesOutstanding = r.nSharesOutstanding;
        quotes_.OnSnap(list_.g_cQuoteRows, v);
    });
    // An update has no company name, CUSIP, exchange, close, 52-week range, average volume or
    // shares outstanding; those arrive with the snapshot alone. A field added to one of these two
    // copies may therefore have no counterpart in the other.
    connect(zari_.get(), &ZariLink::OnTVLQuoteUpdate, this, [this](const automation::structTVLQuoteUpdate& r) {
        QuoteUpdateValues v;
        v.symbol = r.bstrSymbol;
        v.last = r.fLastPrice;
        v.bid = r.fBidPrice;
        v.ask = r.fAskPrice;
        v.high = r.fHighPrice;
        v.low = r.fLowPrice;
        v.open = r.fOpenPrice;
        v.vwap = r.fVwap;
        v.lastSize = r.nLastSize;
        v.bidSize = r.nBidSize;
        v.askSize = r.nAskSize;
        v.cumVolume = r.nCumVolume;
        quotes_.OnUpdate(list_.g_cQuoteRows, v);
    });
}

frmMain::~frmMain() = default;

// There are 1440 twips to the inch, so at 96 dpi a width of 1215 twips is 81 pixels.
double frmMain::Px(double twips) const { return addons::TwipsToPixels(twips, logicalDpiX()); }
double frmMain::Twips(double px) const { return addons::PixelsToTwips(px, logicalDpiX()); }

// Left, top, width and height are rounded one by one, so two controls that touch in twips can end
// up a pixel apart.
void frmMain::Place(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(qRound(Px(left)), qRound(Px(top)), qRound(Px(width)), qRound(Px(height)));
}

// Builds the controls in twips, then connects them. The order matters in places: the account row
// is widened before the controls below it exist, and the number boxes get their first texts before
// their change handlers are connected.
void frmMain::BuildWindow() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save &As..."));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    // Exit goes through close(), so closeEvent does the saving however the window is left.
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    // Paste is offered only while the clipboard holds text that can be pasted.
    const auto clipboardText = [] { return Text(QApplication::clipboard()->text()); };
    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEditPaste = mnuEdit->addAction(QStringLiteral("Paste"));
    // The clipboard is examined each time the menu opens. PasteText parses the text again, so a
    // clipboard that changed while the menu was open is judged afresh.
    connect(mnuEdit, &QMenu::aboutToShow, this,
            [this, clipboardText] { mnuEditPaste->setEnabled(ProcessInputText(clipboardText()).has_value()); });
    connect(mnuEditPaste, &QAction::triggered, this, [this, clipboardText] { PasteText(clipboardText()); });
    mnuStocks = new QMenu(QStringLiteral("Basket Details"), this);
    mnuAddStock = mnuStocks->addAction(QStringLiteral("Add New Stock..."));
    mnuEditSelected = mnuStocks->addAction(QStringLiteral("Edit Selected..."));
    mnuRemoveSelected = mnuStocks->addAction(QStringLiteral("Remove Selected"));
    mnuRemoveAll = mnuStocks->addAction(QStringLiteral("Remove All"));
    mnuStocks->addSeparator();
    mnuPaste = mnuStocks->addAction(QStringLiteral("Paste"));
    connect(mnuStocks, &QMenu::aboutToShow, this, [this, clipboardText] {
        mnuPaste->setEnabled(ProcessInputText(clipboardText()).has_value());
        // The three entries depend on the list having lines, not on a line being selected.
        const bool lines = !list_.rows.empty();
        mnuEditSelected->setEnabled(lines);
        mnuRemoveAll->setEnabled(lines);
        mnuRemoveSelected->setEnabled(lines);
    });
    BuildMenus();
    connect(mnuPaste, &QAction::triggered, this, [this, clipboardText] { PasteText(clipboardText()); });

    auto* client = new QWidget(this);
    setCentralWidget(client);
    // The designed controls are sized for an 8-point face.
    QFont face = client->font();
    face.setPointSizeF(8);
    client->setFont(face);
    auto label = [&](const char* text, double l, double t, double w, double h) {
        auto* lab = new QLabel(QString::fromUtf8(text), client);
        Place(lab, l, t, w, h);
        // This face runs wider than the one the window was drawn for: a caption that would be cut
        // ("Current Baske") takes a smaller size instead, down to 6 points.
        QFont f = lab->font();
        // The label is placed first, since its width is what the caption is compared with. From 8
        // points the loop takes at most four half-point steps down to 6, and a caption that is
        // still too wide stays cut.
        while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(lab->text()) > lab->width()) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            lab->setFont(f);
        }
        return lab;
    };
    auto edit = [&](const char* text, double l, double t, double w) {
        auto* e = new QLineEdit(QString::fromUtf8(text), client);
        Place(e, l, t, w, 315);
        return e;
    };
    // The two buttons are 157.5 twips high each, stacked from 120 to 435, which matches the 315
    // height of the box beside them. Index 0 is the up arrow.
    auto upDown = [&](std::array<QToolButton*, 2>& pair, double l) {
        for (int i = 0; i < 2; ++i) {
            pair[i] = new QToolButton(client);
            pair[i]->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
            Place(pair[i], l, 120 + i * 157.5, 255, 157.5);
        }
    };
    label("Account:", 1560, 120, 735, 315);
    cboAccount = new QComboBox(client);
    cboAccount->setEditable(true);
    // A typed account does not become an item by itself; the list is refilled from the database by
    // ReadAccounts.
    cboAccount->setInsertPolicy(QComboBox::NoInsert);
    cboAccount->setEditText(QString::fromUtf8(kAccountPrompt));
    Place(cboAccount, 2280, 120, 1780, 315);
    // Both the box and the line edit inside it are watched, because key and focus events can be
    // delivered to either.
    cboAccount->installEventFilter(this);
    cboAccount->lineEdit()->installEventFilter(this);
    label("Delta:", 4130, 120, 495, 315);
    txtDelta = edit("100", 4610, 120, 400);
    upDown(UpDown3, 5000);
    label("Multiplier:", 5345, 120, 735, 315);
    txtPercent = edit("1", 6060, 120, 465);
    upDown(UpDown2, 6510);
    label("Mod:", 6840, 120, 495, 315);
    txtMod = edit("0", 7300, 120, 465);
    upDown(UpDown1, 7750);
    label("TIF:", 8085, 120, 495, 315);
    cbTif = new QComboBox(client);
    Place(cbTif, 8550, 120, 855, 315);
    label("Current Basket:", 9450, 170, 1100, 255);
    labelName = label("", 10600, 165, 2295, 255);
    QFont bold = labelName->font();
    bold.setBold(true);
    labelName->setFont(bold);
    // The account box holds its prompt whole in the face the window uses (it had read "e Select
    // Account"): the row's controls right of it move over by what it grows, and the basket's name,
    // last on the row, gives that room back so the row ends where it did.
    if (const int grow = ComboWidthFor(*cboAccount, QString::fromUtf8(kAccountPrompt)) - cboAccount->width(); grow > 0) {
        const QRect box = cboAccount->geometry();
        // The row is picked by position: right of the account box and level with it, with two
        // pixels of tolerance for rounding. Direct children only, so the editor inside the account
        // box is not moved on its own.
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != cboAccount && w->x() > box.right() && w->y() >= box.top() - 2 && w->y() < box.bottom())
                w->move(w->x() + grow, w->y());
        cboAccount->resize(box.width() + grow, box.height());
        // The name label absorbs the growth but never gets a negative width.
        labelName->resize(std::max(0, labelName->width() - grow), labelName->height());
    }
    lblBasketList = label("Baskets", 120, 480, 1215, 255);
    // The buttons are numbered 1 to 4, so slot 0 of cmdLoad stays empty, while the table of tops
    // starts at 0.
    for (int i = 1; i <= 4; ++i) {
        cmdLoad[i] = new QPushButton(client);
        QFont f = cmdLoad[i]->font();
        f.setPointSizeF(9.75);
        cmdLoad[i]->setFont(f);
        Place(cmdLoad[i], 120, kLoadButtonTops[i - 1], 1215, 540);
        connect(cmdLoad[i], &QPushButton::clicked, this, [this, i] { LoadButton(i); });
    }
    lstBaskets = new QListWidget(client);
    connect(lstBaskets, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseBasket(Text(item->text())); });
    lstBaskets->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstBaskets, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuRemoveBasket->popup(lstBaskets->viewport()->mapToGlobal(at)); });
    cmdSA = new QPushButton(QStringLiteral("Select All"), client);
    Place(cmdSA, 120, 7080, 1215, 375);
    cmdCA = new QPushButton(QStringLiteral("Deselect All"), client);
    Place(cmdCA, 120, 7560, 1215, 375);
    cmdClear = new QPushButton(QStringLiteral("Clear"), client);
    Place(cmdClear, 120, 8640, 1215, 375);
    connect(cmdSA, &QPushButton::clicked, this, [this] { SelectAll(true); });
    connect(cmdCA, &QPushButton::clicked, this, [this] { SelectAll(false); });
    connect(cmdClear, &QPushButton::clicked, this, &frmMain::ClearList);

    lvStocks = new QTreeWidget(client);
    lvStocks->setRootIsDecorated(false);
    lvStocks->setColumnCount(kStockColCount);
    // A double click opens "Edit Stock"; a click on the selected line edits its symbol in place.
    lvStocks->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    QStringList titles;
    for (const char* t : kStockTitles)
        titles << QString::fromUtf8(t);
    lvStocks->setHeaderLabels(titles);
    for (int c = 0; c < kStockColCount; ++c) {
        lvStocks->headerItem()->setTextAlignment(c, StockAlign(c));
        stockReadable_[c] = ReadableWidth(*lvStocks, c);
        // Price starts at width 0, which ColumnPx keeps at 0, so that column is hidden until a
        // width is set for it.
        lvStocks->setColumnWidth(c, ColumnPx(c == kColPrice ? 0 : 900, 900, stockReadable_[c]));
    }
    // With a minimum of 0 a column can be closed completely, which the hidden Price column relies
    // on.
    lvStocks->header()->setMinimumSectionSize(0);
    lvStocks->header()->setStretchLastSection(false);
    // The signal also fires when the program itself changes an item. OnItemChanged tells the two
    // apart by filling_, so code that writes items must hold that flag.
    connect(lvStocks, &QTreeWidget::itemChanged, this, &frmMain::OnItemChanged);
    lvStocks->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvStocks, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuStocks->popup(lvStocks->viewport()->mapToGlobal(at)); });
    // The list itself receives the paste keys, while drags and drops arrive at its viewport. That
    // is why the filter is installed on both.
    lvStocks->installEventFilter(this);
    lvStocks->setAcceptDrops(true);
    lvStocks->viewport()->setAcceptDrops(true);
    lvStocks->viewport()->installEventFilter(this);
    connect(lvStocks, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        lvStocks->setCurrentItem(item);
        EditSelected();
    });
    lvBaskets = new QTreeWidget(client);
    lvBaskets->setRootIsDecorated(false);
    lvBaskets->setColumnCount(13);
    QStringList btitles;
    for (const char* t : kBasketTitles)
        btitles << QString::fromUtf8(t);
    lvBaskets->setHeaderLabels(btitles);
    lvBaskets->header()->setMinimumSectionSize(0);
    lvBaskets->header()->setStretchLastSection(false);
    for (int c = 0; c < 13; ++c) {
        lvBaskets->headerItem()->setTextAlignment(c, BasketAlign(c));
        // Times are wider than their title, so the column is measured with a sample for morning
        // and one for afternoon.
        basketReadable_[c] = c == kBskTime ? ReadableWidth(*lvBaskets, c, {"08:08:08 AM", "08:08:08 PM"})
                                           : ReadableWidth(*lvBaskets, c);
        lvBaskets->setColumnWidth(c, ColumnPx(c == 12 ? 0 : 1000, 1000, basketReadable_[c]));
    }
    BuildBasketOptions();

    QFont buttonFont = client->font();
    buttonFont.setBold(true);
    buttonFont.setPointSizeF(8.25);
    // The index i is the button's identity throughout: it picks the caption here, the place and
    // visibility in buttons_, and the order type in ExecuteBasket.
    for (int i = 0; i < kSendButtonCount; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(SendButtonAt(i).caption), client);
        b->setFont(buttonFont);
        cmdExecuteBasket[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { ExecuteBasket(i); });
    }
    // Places count from 1 and lie 480 twips apart, so place 1 is at 480 and place 21 at 10080.
    // ButtonIndexForPosition turns a place into the button's index.
    for (int n = 1; n <= 21; ++n)
        buttons_[ButtonIndexForPosition(n)].top = 480.0 * n;

    // Each pass adds a caption and its value label, so the 1-based odd panels are captions and the
    // even ones values. Panel 2 is the total basket value and panel 10 the reserve quantity;
    // adding a pair in front would shift the numbers used with SetStatus.
    for (int i = 0; i < 5; ++i) {
        panels_.push_back(new QLabel(QString::fromUtf8(kPanelLabels[i])));
        panels_.push_back(new QLabel);
        statusBar()->addWidget(panels_[panels_.size() - 2]);
        statusBar()->addWidget(panels_.back(), 1);
    }

    // These handlers reach settings_, which the constructor creates only after BuildWindow. They
    // are connected after the boxes got their first texts; a setText placed between here and the
    // end of this method would run them with no settings.
    connect(txtPercent, &QLineEdit::textChanged, this, [this] { CalcBasketNow(); });
    connect(txtDelta, &QLineEdit::textChanged, this, [this] { CalcBasketNow(); });
    // The new modifier is handed to the rows and the cells are refreshed, but the basket's total
    // is not recomputed.
    connect(txtMod, &QLineEdit::textChanged, this, [this] {
        SetMod(list_.rows, Text(txtMod->text()));
        SyncCells();
    });
    // The activated signal comes from the trader's choice alone, so filling the box and selecting
    // its first entry in Startup does not run this.
    connect(cbTif, &QComboBox::activated, this, [this] {
        SetTif(list_.rows, Text(cbTif->currentText()));
        SyncCells();
    });
    // A step only changes the box's text. The textChanged handlers above then do the recomputing,
    // exactly as if the value had been typed.
    const auto stepper = [this](QToolButton* b, QLineEdit* e, std::string (*step)(const std::string&, int), int dir) {
        connect(b, &QToolButton::clicked, this, [e, step, dir] { e->setText(Q(step(Text(e->text()), dir))); });
    };
    stepper(UpDown1[0], txtMod, ModStep, 1);
    stepper(UpDown1[1], txtMod, ModStep, -1);
    stepper(UpDown2[0], txtPercent, MultiplierStep, 1);
    stepper(UpDown2[1], txtPercent, MultiplierStep, -1);
    stepper(UpDown3[0], txtDelta, DeltaStep, 1);
    stepper(UpDown3[1], txtDelta, DeltaStep, -1);

    // The designed outer size; the client area is what is left under the menu and status bars.
    resize(qRound(Px(kWindowWidth)), qRound(Px(kWindowHeight)) + menuBar()->sizeHint().height());
    PlaceLayout();
}

// The one place where layout_ and buttons_ are turned into widget positions. Code that changes
// either has to call this afterwards, or the window keeps showing the old arrangement.
void frmMain::PlaceLayout() {
    Place(lvStocks, layout_.stocks.left, layout_.stocks.top, layout_.stocks.width, layout_.stocks.height);
    Place(lvBaskets, layout_.baskets.left, layout_.baskets.top, layout_.baskets.width, layout_.baskets.height);
    lvBaskets->setVisible(layout_.basketsShown);
    Place(lstBaskets, layout_.basketList.left, layout_.basketList.top, layout_.basketList.width,
          layout_.basketList.height);
    for (int i = 1; i <= 4; ++i)
        cmdLoad[i]->setVisible(layout_.quickButtonsShown);
    for (int i = 0; i < kSendButtonCount; ++i) {
        Place(cmdExecuteBasket[i], layout_.buttonsLeft, buttons_[i].top, 1215, 375);
        cmdExecuteBasket[i]->setVisible(buttons_[i].visible);
    }
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // A resize can arrive before BuildWindow has made the list, and then there is nothing to
    // place.
    if (!lvStocks)
        return;
    // The layout is computed from the outer size, frame included, to match the designed window
    // size it starts from.
    Resize(layout_, Twips(frameGeometry().width()), Twips(frameGeometry().height()));
    PlaceLayout();
}

// Returning false makes StartBundlex hand back null and the program end with code 1. Each failing
// step shows its own box, except when a shutdown of the workstation is what ended the start.
bool frmMain::Startup() {
    // 1. The workstation's objects: without any one of them the program names it and ends.
    struct Step {
        ZariLink::Made (ZariLink::*make)(QString*);
    };
    // The order matches kTextNoObject, whose entry i names the object that step i creates. The
    // member pointers are to virtual methods, so the calls reach whichever link was passed in.
    const Step steps[] = {{&ZariLink::CreateEvents}, {&ZariLink::CreateOrderMaint}, {&ZariLink::CreateQuote}};
    for (int i = 0; i < 3; ++i) {
        const Step& s = steps[i];
        QString why;
        const auto made = (zari_.get()->*s.make)(&why);
        // A class that is not offered and a failed creation end the start alike; the reason text
        // tells them apart for the trader.
        if (made == ZariLink::Made::Yes)
            continue;
        XMessageBox(this, std::string(kTextNoObject[i]) + "\n" + Text(why), "", MB_OK | MB_ICONERROR);
        return false;
    }
    // 2, 3. Flags; records for the order events.
    m_bShutdown = false;
    // The value -1 means a working list that is not stored, which OnItemChanged uses to decide
    // where a symbol edit goes.
    core_.g_nBasketNum = -1;
    if (zari_->put_UseStructs(true) < 0) {
        XMessageBox(this, kTextNoRecords, "", MB_OK | MB_ICONERROR);
        return false;
    }
    // 4. The database.
    if (!core_.OpenAtStart(messages_))
        return false;
    // The database step can show boxes whose event loop lets OnTVLShutdown run meanwhile, so the
    // flag is looked at again once it returns.
    if (m_bShutdown)
        return false;
    // 5. The settings, without the column display flags.
    settings_->Loading = true;
    settings_->LoadSettingsFromIni();
    settings_->Loading = false;
    // 6 to 9.
    core_.g_strBasketName = "Basket";
    labelName->setText(Q(core_.g_strBasketName));
    for (const std::string& t : TifChoices())
        cbTif->addItem(Q(t));
    cbTif->setCurrentIndex(0);
    ReadAccounts();
    LoadButtonValues();
    // At the start the first 18 send buttons are on and the rest off.
    EnableButtons(false);
    LoadBasketList();
    SetStatus(2, "0.00");
    // Reading the accounts and baskets may have shown error boxes, so a shutdown could have
    // arrived again.
    if (m_bShutdown)
        return false;
    // 10. The sent baskets, none yet at a start.
    UpdateBasketDisplay();
    // The timers start last, when the list, the settings and the database are ready for their
    // ticks. The first runs five times a second and paints the quotes.
    timerId_ = startTimer(200);
    timer1s_ = startTimer(1000);
    timer2s_ = startTimer(2000);
    // From here on closing saves the settings. A start that failed earlier leaves the saved ones
    // untouched.
    started_ = true;
    return true;
}

// The clean-up runs once, and only after a completed start; closed_ guards against a second close
// event. Settings are saved first, while the list and the window are still as the trader left
// them.
void frmMain::closeEvent(QCloseEvent* e) {
    if (started_ && !closed_) {
        closed_ = true;
        settings_->SaveAll();
        // Clearing the list goes through the link, so it is skipped when the workstation has
        // already gone.
        if (!m_bShutdown)
            ClearList();
        // The ids are set back to 0, which no running timer has, so timerEvent cannot match an old
        // one.
        for (int* id : {&timerId_, &timer1s_, &timer2s_}) {
            if (*id)
                killTimer(*id);
            *id = 0;
        }
        // A modal "Add Stock" left waiting for the trader would keep Bundlex running.
        addons::CloseOwnedDialogs(*this);
    }
    e->accept();
}

void frmMain::OnTVLShutdown() {
    // Set before close() is called, because closeEvent reads it to decide whether the link may
    // still be used.
    m_bShutdown = true;
    if (!started_) {
        // Zari left while the start still asks something: its boxes end and the start gives up.
        QCoreApplication::exit(0);
        return;
    }
    // Closing the last window also ends the event loop that main runs.
    close();
}

// Panels count from 1, and a number outside the range is ignored. StatusValue follows the same
// rule and gives an empty text.
void frmMain::SetStatus(int panel, const std::string& text) {
    if (panel >= 1 && panel <= static_cast<int>(panels_.size()))
        panels_[panel - 1]->setText(Q(text));
}

std::string frmMain::StatusValue(int panel) const {
    return panel >= 1 && panel <= static_cast<int>(panels_.size()) ? Text(panels_[panel - 1]->text()) : std::string();
}

void frmMain::ReadAccounts() {
    // The flag stays up through the error box as well. That box takes the focus from the account
    // field, and without the flag the focus loss would store the account, read the list again and
    // bring up the next box.
    filling_ = true;
    cboAccount->clear();
    try {
        // If more than one account is marked as default, the text of the last one stays in the
        // box.
        for (const auto& a : core_.m_DB.Accounts()) {
            cboAccount->addItem(Q(a.acct));
            if (a.isDefault)
                cboAccount->setEditText(Q(a.acct));
        }
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Error loading file.", MB_OK);
    }
    filling_ = false;
}

// Saves the box's text as the default account, upper-cased on request, so "acc2" is stored as
// "ACC2". The list is read again in any case, so an emptied box or the untouched prompt is
// replaced by what the database holds.
void frmMain::StoreAccount(bool upper) {
    const QString text = cboAccount->currentText();
    // The box's prompt is no account: leaving the box as it starts stores nothing.
    if (!text.isEmpty() && !IsAccountPrompt(Text(text))) {
        try {
            core_.m_DB.SetDefaultAccount(Text(upper ? text.toUpper() : text));
        } catch (const addons::AddonError& e) {
            XMessageBox(this, e.Text(), "Database Error.", MB_OK);
        }
    }
    ReadAccounts();
}

// Watches the stock list, its viewport and the account box. The null checks are needed because the
// account box is already being watched while BuildWindow has yet to create the list.
bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (lvStocks && o == lvStocks && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
        PasteText(Text(QApplication::clipboard()->text()));
        return true;
    }
    if (lvStocks && o == lvStocks->viewport()) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. The moves have
            // to be accepted too, or the list's own handling would decide whether the text may be
            // dropped.
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (d->mimeData()->hasText()) {
                d->acceptProposedAction();
                return true;
            }
        } else if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData()->hasText()) {
                d->acceptProposedAction();
                PasteText(Text(d->mimeData()->text()));
                return true;
            }
        }
    }
    // Events that occur while ReadAccounts refills the box are not the trader's. Return is
    // consumed once the account is stored, but a focus loss is passed on after storing, since the
    // box needs it to finish its own editing.
    if (cboAccount && (o == cboAccount || o == cboAccount->lineEdit()) && !filling_) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !cboAccount->currentText().isEmpty()) {
                StoreAccount(true);
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving the box stores the account upper-cased too, so "acc2" and "ACC2" never
            // become two accounts.
            StoreAccount(true);
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void frmMain::LoadBasketList() {
    lstBaskets->clear();
    try {
        const auto names = core_.m_DB.BasketNamesInOrder();
        // With no stored baskets the index map is left as it was.
        if (names.empty())
            return;
        for (const auto& n : names)
            lstBaskets->addItem(Q(n));
        FillIndexSharesMap(core_.Maps, core_.m_DB);
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Error loading file.", MB_OK);
    }
}

// The four buttons are blanked before the read, so a failure leaves them empty with number 0,
// which LoadButton takes as no basket. Entries after the fourth are ignored.
void frmMain::LoadButtonValues() {
    for (int i = 1; i <= 4; ++i) {
        cmdLoad[i]->setText(QString());
        g_nButtonBasket[i] = 0;
    }
    try {
        int i = 1;
        for (const auto& b : core_.m_DB.ButtonBaskets()) {
            if (i > 4)
                break;
            cmdLoad[i]->setText(Q(b.button));
            g_nButtonBasket[i] = b.basketNum;
            ++i;
        }
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "File Error", MB_OK);
    }
}

void frmMain::LoadButton(int i) {
    // Set before the load, because ReadStocksFromFile puts this name on the label.
    core_.g_strBasketName = Text(cmdLoad[i]->text());
    if (g_nButtonBasket[i] != 0) {
        core_.g_nBasketNum = g_nButtonBasket[i];
        ReadStocksFromFile(g_nButtonBasket[i]);
    }
}

// Reads the stored lines, loads them into list_ with the quote registrations made through the
// link, and then applies the window's multiplier, delta, modifier and TIF. A failed read returns
// before list_ is touched, so the lines shown stay.
void frmMain::ReadStocksFromFile(std::int32_t n) {
    std::vector<BasketDb::DetailLine> lines;
    try {
        lines = core_.m_DB.BasketLines(n);
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Error loading basket.", MB_OK);
        return;
    }
    // Imported prices are kept under the basket's number as text, "12" for basket 12. A basket
    // without an entry is loaded with a null pointer.
    const auto imported = core_.Maps.g_cImportPrices.find(std::to_string(n));
    const bool loaded =
        list_.Load(lines, imported == core_.Maps.g_cImportPrices.end() ? nullptr : &imported->second, *zari_);
    if (!loaded) {
        ShowRows();
        return;
    }
    EnableButtons(list_.priceButtons);
    labelName->setText(Q(core_.g_strBasketName));
    // At this point the widget may still have the previous basket's number of rows. SyncCells
    // copes by stopping at the shorter count, and ShowRows at the end rebuilds the items to match.
    CalcBasketNow();
    SetMod(list_.rows, Text(txtMod->text()));
    SetTif(list_.rows, Text(cbTif->currentText()));
    ShowRows();
}

// The two groups are never on together: false enables buttons 0 to 17, and true enables those from
// 18 on instead.
void frmMain::EnableButtons(bool f) {
    for (int i = 0; i < kSendButtonCount; ++i)
        cmdExecuteBasket[i]->setEnabled(i < 18 ? !f : f);
}

// Empties the list and drops its quotes through the link. The basket number and name are not reset
// here.
void frmMain::ClearList() {
    list_.Clear(*zari_);
    ShowRows();
}

// The texts are passed on as typed; making numbers of them is left to the core.
BasketControls frmMain::Controls() const {
    return {Text(txtPercent->text()), Text(txtDelta->text()), Text(txtMod->text()), Text(cbTif->currentText())};
}

// Recomputes from the boxes as they stand, shows the total in panel 2 and refreshes the cells. It
// does not add or remove rows, so a caller that changed their number needs ShowRows as well.
void frmMain::CalcBasketNow() {
    const CalcOutcome out = CalcBasket(list_.rows, Controls(), settings_->Settings.g_nRound, g_fLineValue);
    SetStatus(2, out.total);
    SyncCells();
}

// Returns false, with nothing changed, when the text is no table that can be pasted. True means
// the lines were taken, even if the message about unreadable values was shown.
bool frmMain::PasteText(const std::string& text) {
    const auto table = ProcessInputText(text);
    if (!table)
        return false;
    // Pasted lines make the list a working one, so a later symbol edit does not write to the
    // basket that was open before.
    core_.g_nBasketNum = -1;
    PasteInputText(list_, *table, *zari_);
    const CalcOutcome out = CalcBasket(list_.rows, Controls(), settings_->Settings.g_nRound, g_fLineValue);
    SetStatus(2, out.total);
    ShowRows();
    // The pasted rows stay in the list, but the method ends before the window's modifier and TIF
    // are applied to them.
    if (!out.unreadable.empty()) {
        XMessageBox(this, kTextPasteFormat, "", MB_OK | MB_ICONEXCLAMATION);
        return true;
    }
    SetMod(list_.rows, Text(txtMod->text()));
    SetTif(list_.rows, Text(cbTif->currentText()));
    core_.g_strBasketName = "Basket";
    labelName->setText(Q(core_.g_strBasketName));
    SyncCells();
    return true;
}

// The checks are changed in the rows first and copied to the widget in one go under filling_, so
// the total is worked out once and not for each line.
void frmMain::SelectAll(bool checked) {
    for (StockRow& r : list_.rows)
        r.checked = checked;
    SyncCells();
    SetStatus(2, CalcCheckedValue(list_.rows, g_fLineValue));
}

// Makes empty items, one per row, and lets SyncCells fill them. Setting flags and alignment fires
// itemChanged, hence the flag. The items are new, so selection and scroll position are not carried
// over.
void frmMain::ShowRows() {
    filling_ = true;
    lvStocks->clear();
    for (std::size_t i = 0; i < list_.rows.size(); ++i) {
        auto* item = new QTreeWidgetItem(lvStocks);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        for (int c = 0; c < kStockColCount; ++c)
            item->setTextAlignment(c, StockAlign(c));
    }
    filling_ = false;
    SyncCells();
}

// Writes only the cells and checks that differ, which spares redraws when few quotes moved. It
// leaves filling_ false whatever it was before, so a caller cannot rely on the flag still being up
// after this call.
void frmMain::SyncCells() {
    filling_ = true;
    const int n = std::min<int>(lvStocks->topLevelItemCount(), static_cast<int>(list_.rows.size()));
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* item = lvStocks->topLevelItem(i);
        const StockRow& r = list_.rows[i];
        for (int c = 0; c < kStockColCount; ++c) {
            const QString t = Q(r.cells[c]);
            if (item->text(c) != t)
                item->setText(c, t);
        }
        const Qt::CheckState want = r.checked ? Qt::Checked : Qt::Unchecked;
        if (item->checkState(0) != want)
            item->setCheckState(0, want);
    }
    filling_ = false;
}

// Column 0 holds both the check box and the symbol, and the signal does not say which one changed.
// The check is compared with the row first; if it is the same, the text must have been edited.
void frmMain::OnItemChanged(QTreeWidgetItem* item, int column) {
    if (filling_ || column != 0)
        return;
    const int line = lvStocks->indexOfTopLevelItem(item);
    if (line < 0 || line >= static_cast<int>(list_.rows.size()))
        return;
    StockRow& row = list_.rows[line];
    const bool checked = item->checkState(0) == Qt::Checked;
    if (checked != row.checked) {
        row.checked = checked;
        SetStatus(2, CalcCheckedValue(list_.rows, g_fLineValue));
        return;
    }
    const QString typed = item->text(0);
    if (Text(typed) == row.cells[kColSymbol])
        return;
    // The symbol noted when editing began is preferred, with the row's own cell as the fallback.
    // It is cleared at once so that it cannot be applied to a later edit of another line.
    const std::string old = editOldSymbol_.empty() ? row.cells[kColSymbol] : editOldSymbol_;
    editOldSymbol_.clear();
    // In a stored basket the edit goes to the database and the basket is read back. If saving is
    // refused, the row still has the old symbol, and SyncCells writes it over the typed text.
    if (core_.g_nBasketNum != -1) {
        std::vector<StockLine> lines = list_.AsStockLines();
        const std::string t = Text(typed.trimmed());
        if (core_.SaveBasketDetails(lines, line, t, messages_))
            ReadStocksFromFile(core_.g_nBasketNum);
        else
            SyncCells();
        return;
    }
    // A working list is changed in memory, with the link passed along for the quotes of the old
    // and new symbol.
    list_.ReplaceSymbol(line, old, Text(typed), *zari_);
    CalcBasketNow();
}

// Gathers the boxes and settings into a SendInput, lets SendBasket check, confirm and send, then
// saves the sequence number, enters the accepted orders in the ledger and reports what was not
// sent.
void frmMain::ExecuteBasket(int index) {
    if (list_.rows.empty())
        return;
    settings_->StartBasketDay(TodayYmd());
    BasketSettings& s = settings_->Settings;
    SendInput in;
    // The prompt counts as an empty account, which leads to the missing-account message below.
    in.account = IsAccountPrompt(Text(cboAccount->currentText())) ? std::string() : Text(cboAccount->currentText());
    in.multiplier = Text(txtPercent->text());
    in.basketName = core_.g_strBasketName;
    in.todayYmd = TodayYmd();
    in.reserveEnabled = s.ReserveEnabled;
    in.reserveQuantity = s.ReserveQuantity;
    in.beforeSending = s.BeforeSending;
    // Copied before the send, since SendBasket is handed the live counter. The ledger entries must
    // all carry the number this basket was sent under.
    const std::int32_t basketSeq = s.g_nBasketSeq;
    // The question is passed as a callback, so it is asked only when SendBasket gets that far. No
    // is the default button, so a stray Enter does not send the basket.
    const SendOutcome out = SendBasket(index, list_.rows, in, s.g_nBasketSeq, s.g_nTradeSeq, *zari_, [this] {
        return XMessageBox(this, kTextConfirmSend, kTitleConfirmSend, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    });
    // A stop of any kind returns here, before the number is saved or the ledger written.
    switch (out.stop) {
    case SendOutcome::Stop::NoAccount:
        XMessageBox(this, kTextMissingAccount, kTitleMissingAccount, MB_OK);
        cboAccount->setFocus();
        return;
    case SendOutcome::Stop::BadMultiplier: XMessageBox(this, kTextBadMultiplier, "", MB_OK); return;
    case SendOutcome::Stop::EmptyList:
    case SendOutcome::Stop::Declined: return;
    case SendOutcome::Stop::None: break;
    }
    // Saved ahead of the ledger, so a database error below cannot keep the number from being
    // stored.
    settings_->SaveBasketNum(s.g_nBasketSeq);
    // Each accepted order enters the ledger of basket orders, which modify and the order summary read.
    for (const SentOrder& o : out.sent) {
        try {
            core_.m_DB.AddOrderToDb(o.clOrdId, basketSeq, o.acct, o.sym, o.side, o.dest, static_cast<float>(o.price),
                                    o.qty, core_.g_strBasketName, o.tif);
        } catch (const addons::AddonError& e) {
            XMessageBox(this, e.Text(), "Database Error.", MB_OK);
            // The first failure ends the loop, giving one box instead of one for each order. The
            // report below is still shown.
            break;
        }
    }
    if (!out.report.empty())
        XMessageBox(this, out.report, kTitleNotSent, MB_OK | MB_ICONEXCLAMATION);
}

void frmMain::timerEvent(QTimerEvent* e) {
    if (e->timerId() == timer1s_)
        return Timer1sec();
    if (e->timerId() == timer2s_)
        return Timer2sec();
    // Timers that are not this window's own belong to the base class and are passed on.
    if (e->timerId() != timerId_)
        return QMainWindow::timerEvent(e);
    OnQuoteTick();
}

// Draws whatever the quotes have changed since the last tick. The cells are refreshed only if
// Paint reports a change, while the total of the checked lines is set on each tick.
void frmMain::OnQuoteTick() {
    ++ticks_;
    const BasketSettings& s = settings_->Settings;
    if (quotes_.Paint(list_.g_cQuoteRows, list_.rows, {s.NumDecimals, s.VolThousands, s.VolThreshold}) > 0)
        SyncCells();
    SetStatus(2, CalcCheckedValue(list_.rows, g_fLineValue));
}

// The window's parts for the settings.
double frmMain::StockColumnWidth(int n) const { return Twips(lvStocks->columnWidth(n - 1)); }
// Columns count from 1 here and from 0 in the widget. Known columns pass through ColumnPx, so a
// saved designed width still shows the whole title.
void frmMain::SetStockColumnWidth(int n, double twips) {
    const int c = n - 1;
    lvStocks->setColumnWidth(c, c >= 0 && c < kStockColCount ? ColumnPx(twips, 900, stockReadable_[c]) : qRound(Px(twips)));
}
double frmMain::BasketColumnWidth(int n) const { return Twips(lvBaskets->columnWidth(n - 1)); }
void frmMain::SetBasketColumnWidth(int n, double twips) {
    const int c = n - 1;
    lvBaskets->setColumnWidth(c, c >= 0 && c < kBasketColCount ? ColumnPx(twips, 1000, basketReadable_[c]) : qRound(Px(twips)));
}

// At 96 dpi the designed 900 twips are 60 pixels. If the title needs 72, a saved 900 gives 72,
// while a saved 1200 stays at 80 and a hidden column stays at 0. The comparison is made in pixels,
// so rounding in a saved value does not matter.
int frmMain::ColumnPx(double twips, double designed, int readable) const {
    // The designed widths were drawn for a narrower face: at its designed width (as shown or saved)
    // a column takes what its title and its longest text need in this one. Other widths are the
    // trader's own.
    const int px = qRound(Px(twips));
    return px > 0 && px == qRound(Px(designed)) ? std::max(px, readable) : px;
}
// Gives the place on screen counted from 1, in the form ApplyColumnOrder takes back.
int frmMain::StockColumnPosition(int n) const { return lvStocks->header()->visualIndex(n - 1) + 1; }
int frmMain::BasketColumnPosition(int n) const { return lvBaskets->header()->visualIndex(n - 1) + 1; }

// Entry n of each list is the 1-based place of column n. For {3, 1, 2}, byPlace becomes {1, 2, 0}:
// column 1 goes first, column 2 second and column 0 last.
void frmMain::ApplyColumnOrder(const std::vector<int>& stock, const std::vector<int>& basket) {
    const auto apply = [](QHeaderView* h, const std::vector<int>& pos) {
        // Visual places from the last to the first, so each move keeps the earlier ones.
        std::vector<int> byPlace(pos.size());
        // Places outside the range are skipped, so they cannot index beyond byPlace.
        for (std::size_t n = 0; n < pos.size(); ++n)
            if (pos[n] >= 1 && pos[n] <= static_cast<int>(pos.size()))
                byPlace[pos[n] - 1] = static_cast<int>(n);
        // The loop fills the places from the left. A section moved to a place comes from there or
        // further right, so the ones already set do not shift.
        for (int place = 0; place < static_cast<int>(byPlace.size()); ++place)
            h->moveSection(h->visualIndex(byPlace[place]), place);
    };
    apply(lvStocks->header(), stock);
    apply(lvBaskets->header(), basket);
}

// StackButtons works out which buttons show and where, and nothing moves on screen until
// PlaceLayout runs.
void frmMain::ApplyButtonsDisplay(const std::string& flags) {
    StackButtons(flags, buttons_);
    PlaceLayout();
}

// Without colours, or when a colour cannot be converted, the style sheet is set to empty, which
// gives the button back its normal look. Sides other than 0 and 1 take the short colour.
void frmMain::ColourOrderButtons(bool coloured, std::int32_t buy, std::int32_t sell, std::int32_t shortColour) {
    for (int i = 0; i < kSendButtonCount; ++i) {
        QString sheet;
        if (coloured) {
            const std::int32_t ole = ButtonColourSide(i) == 0 ? buy : ButtonColourSide(i) == 1 ? sell : shortColour;
            if (const auto rgb = addons::OleColorToRgb(static_cast<std::uint32_t>(ole)))
                sheet = QStringLiteral("QPushButton { background-color: rgb(%1,%2,%3); }").arg(rgb->r).arg(rgb->g).arg(rgb->b);
        }
        cmdExecuteBasket[i]->setStyleSheet(sheet);
    }
}

void frmMain::ShowBasketButtons(std::int16_t value) {
    // The namespace is needed: inside this class the plain name finds the member itself, not the
    // free function that changes the layout.
    bundlex::ShowBasketButtons(layout_, value);
    PlaceLayout();
}

void frmMain::ShowBasketInfo(bool shown) {
    // The current outer height goes along, because showing or hiding the basket table changes how
    // the height is shared out.
    bundlex::ShowBasketInfo(layout_, shown, Twips(frameGeometry().height()));
    PlaceLayout();
}

// Panel 10 is the value label of the fifth pair, "Reserve Qty:".
void frmMain::SetReservePanel(const std::string& text) { SetStatus(10, text); }

// Taken from the list on screen, in its order, without asking the database.
std::vector<std::string> frmMain::SavedBasketNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < lstBaskets->count(); ++i)
        out.push_back(Text(lstBaskets->item(i)->text()));
    return out;
}

} // namespace tvl::bundlex
