// The Level 2 frame's order side: the bars' set-up, clicks and drags on the book, the context menu
// and commands, hotkeys of both ranges, order templates and their book walk, drops, and the two
// order-entry dialogs. The rules live in the Qt-free order-entry model.
#include <algorithm>
#include <cctype>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>

#include "FrontEnd/Zari/orderform/L2DeskDrop.h"
#include "FrontEnd/Zari/level2/model/L2EnterKeys.h"
#include "FrontEnd/Zari/level2/model/L2HkButtons.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/model/L2DialogRules.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2BoxOrderHost.h"
#include "FrontEnd/Zari/level2/ui/L2OeDialogs.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/grid/GridCtrl.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

namespace tvl::level2 {
namespace {
// Without a gate of the shell nothing leaves the window.
struct NoGate : IOrderGate {
    bool SendOrder(COrderMsg&, const CQuoteInfo*) override { return false; }
};
std::string Trimmed(const std::string& s) { return tvlgui::Trim(s); }
int Magnitude(long long p) { return static_cast<int>(p < 0 ? -p : p); }
} // namespace

void CLevelTwoFrame::SetUpOrderEntry() {
    IL2BookHost* book = env_.book;
    plainHost_ = std::make_unique<CL2BoxOrderHost>(
        [book](int id) { return book != nullptr ? book->LoadResString(id) : std::string(); }, this);
    host_ = env_.orders != nullptr ? env_.orders : plainHost_.get();
    noGate_ = std::make_unique<NoGate>();
    gate_ = env_.gate != nullptr ? env_.gate : noGate_.get();
    rules_ = std::make_unique<CL2EntryRules>(view_->Settings(), env_.oe, *host_);
    entry_ = new COrderEntryDlgBar(*rules_, this);
    entry_->SetSymbolBox(levelOne_->SymbolBox());
    entry_->position = [this] { return position_; };
    entry_->quote = [this] { return QuoteFacts(); };
    sender_ = std::make_unique<CL2EntrySender>(*entry_, *rules_, *this, *gate_, sendState_);
    openOrders_ = new COpenOrdersBar(*host_, env_.oe, *gate_, this);
    entry_->FillAccounts();
    entry_->FillCommissions();
    entry_->FillDestinations();
    entry_->FillPriceTypes();
    connect(entry_, &COrderEntryDlgBar::sideClicked, this, [this](int id) { OnCommand(id); });
    connect(entry_, &COrderEntryDlgBar::transmitPressed, this, [this] { ConfirmSymbol(); });
    // The symbol box's Tab goes into the order bar's tab order; its transmit keys send as the bar's do.
    levelOne_->symbolKey = [this](const QKeyEvent& k) {
        const bool ctrl = k.modifiers().testFlag(Qt::ControlModifier);
        if ((k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab) && !ctrl)
            return entry_->TabFromSymbol(k.key() == Qt::Key_Backtab || k.modifiers().testFlag(Qt::ShiftModifier));
        if (k.key() != Qt::Key_Return && k.key() != Qt::Key_Enter)
            return false;
        L2EnterPress press;
        press.keypad = k.modifiers().testFlag(Qt::KeypadModifier);
        press.ctrl = ctrl;
        press.autoRepeat = k.isAutoRepeat();
        if (L2EnterKey(press, view_->Settings().ButtonHilite, env_.oe) != L2EnterAct::ConfirmSymbol)
            return ReturnToAlphaField();
        ConfirmSymbol();
        return true;
    };
    connect(entry_, &COrderEntryDlgBar::commandClicked, this, [this](int id) {
        if (id == COrderEntryDlgBar::kClearBtn)
            ResetEntry();
        else if (id == COrderEntryDlgBar::kPositionBtn)
            entry_->SetText(L2Ctl::Qty, std::to_string(Magnitude(position_)));
        else if (id == COrderEntryDlgBar::kIconBtn)
            host_->CancelOrders(symbol_, entry_->Text(L2Ctl::Acct), 59);
    });
    connect(openOrders_, &COpenOrdersBar::historyWanted, this, [this](int recordId) {
        if (env_.actions != nullptr)
            env_.actions->OpenOrderHistory(recordId, 'E');
    });
    // The bar's second row is built at its first show: the frame watches its controls as the rest.
    connect(entry_, &COrderEntryDlgBar::controlsBuilt, this, [this] {
        if (barControlsWatched_)
            ApplyToolTips();
    });
    connect(entry_, &COrderEntryDlgBar::stationsWanted, this,
            [this](const QString& acct) { host_->RequestStations(acct.toStdString(), static_cast<int>(GetIdentity())); });
    if (env_.global != nullptr)
        entry_->ApplyTabOrder(env_.global->m_aLevelTwoTabOrder, CGlobalSettings::kTabPairs);
    RefreshFieldSteps({});
    for (Side s : {Side::Bid, Side::Ask}) {
        view_->Grid(s)->viewport()->installEventFilter(this);
        view_->Grid(s)->installEventFilter(this);
    }
    view_->installEventFilter(this);
    // Clicks on the best-bid-offer bar's three prices fill the ticket; its sizes only show.
    connect(bbo_, &CBboDlgBar::figurePressed, this, [this](int id) {
        if (id == CBboDlgBar::kBidPrice)
            entry_->FillFromBid();
        else if (id == CBboDlgBar::kAskPrice)
            entry_->FillFromAsk();
        else if (id == CBboDlgBar::kLastPrice)
            entry_->FillFromLast();
    });
    setAcceptDrops(true);
}

void CLevelTwoFrame::RefreshFieldSteps(const std::string& symbol) {
    L2StepSettings settings;
    if (const CGlobalSettings* g = env_.global) {
        settings.priceInc = {g->PriceInc, g->PriceIncLR, g->PriceIncShift, g->PriceIncLRShift};
        settings.qtyInc = g->QtyInc;
    }
    std::function<double(double)> step;
    if (!symbol.empty())
        step = [this, &symbol](double def) { return host_->SymbolPriceStep(symbol, def); };
    const int firstQty = symbol.empty() ? 0 : host_->SymbolQty(symbol, 1);
    entry_->SetFieldSteps(MakeFieldSteps(settings, step, firstQty, tickPilot_));
}

L2QuoteFacts CLevelTwoFrame::QuoteFacts() const {
    L2QuoteFacts f;
    if (!hasLevelOne_)
        return f;
    const CQuoteMsg& q = levelOneQuote_;
    f.present = true;
    f.open = q.OpenPrice > 0 ? q.OpenPrice : 0;
    f.bid = q.BidPrice > 0 ? q.BidPrice : 0;
    f.ask = q.AskPrice > 0 ? q.AskPrice : 0;
    f.last = q.LastPrice > 0 ? q.LastPrice : 0;
    f.bidSize = std::max(q.BidSize, 0);
    f.askSize = std::max(q.AskSize, 0);
    f.lastSize = std::max(q.LastSize, 0);
    f.listingExch = q.ListingExch.empty() ? 0 : q.ListingExch[0];
    f.decimals = std::max(view_->Settings().PriceDecimals, 2);  // as the quote bars show them
    return f;
}

void CLevelTwoFrame::PrepareSend() {
    sendState_.position = position_;
    sendState_.quote = QuoteFacts();
    sendState_.extendedRow = entry_->ExtendedRow();
    sendState_.canadianShown = !canadian_->isHidden();
    sendState_.canadianUser = canadian_->UserText();
    sendState_.canadianFlag1 = canadian_->Flag1();
    sendState_.canadianFlag2 = canadian_->Flag2();
}

std::string CLevelTwoFrame::PriceText(const CBidAskRow& row) const {
    return DoubleToF(row.PriceValue(), view_->Settings().PriceDecimals);
}

// ---- the book's mouse ---------------------------------------------------------------------------

CBidAskRow* CLevelTwoFrame::RowAtPoint(bool bidGrid, const QPoint& pos, int* column) const {
    CGridCtrl* grid = view_->Grid(bidGrid ? Side::Bid : Side::Ask);
    const CCellID cell = grid->GetCellFromPt(pos);
    const int first = grid->GetFixedRowCount();
    if (!cell.IsValid() || cell.row < first)
        return nullptr;  // the header, or no cell
    const auto& links = view_->Links(bidGrid ? Side::Bid : Side::Ask);
    const auto index = static_cast<std::size_t>(cell.row - first);
    if (index >= links.size())
        return nullptr;
    if (column != nullptr)
        *column = bidGrid ? view_->BidColumnKind(cell.col) : view_->AskColumnKind(cell.col);
    return links[index].m_pRow;
}

bool CLevelTwoFrame::OnBookClick(bool bidGrid, const QPoint& pos) {
    int kind = -1;
    CBidAskRow* row = RowAtPoint(bidGrid, pos, &kind);
    if (row == nullptr)
        return false;
    lastClicked_ = row;
    if (row->m_bOwnOrder && kind == CLevelTwoView::kMaker) {
        PrepareSend();
        openOrders_->CancelOrderById(row->m_nOrderId);
        return true;
    }
    if (!row->m_bOwnOrder && env_.oe.clickTicket) {
        OpenTicketFromRow(*row, host_->Text(2709));
        return true;
    }
    FillEntryFromRow(*row);
    if (!env_.oe.keepSide)
        entry_->HighlightSide(rules_->ClickSide(bidGrid));
    return false;
}

void CLevelTwoFrame::FillEntryFromRow(const CBidAskRow& row) {
    if (!row.m_strMaker.empty()) {
        std::string maker = row.m_strMaker;
        CL2BookSides& book = view_->Book();
        book.NormalizeMakerId(maker, entry_->Text(L2Ctl::Dest));
        if (env_.oe.clickDest == 0 && (row.m_bBracketMaker || book.IsEcnMaker(maker))) {
            const std::string dest = host_->MakerDestination(maker);
            entry_->Select(L2Ctl::Dest, dest.empty() ? maker : dest);
        } else if (env_.oe.clickDest == 1) {
            const std::string dest = host_->MakerDestination(maker);
            if (!dest.empty())
                entry_->Select(L2Ctl::Dest, dest);
        }
    }
    entry_->SetDisplayQuantity({});
    if (!env_.oe.keepQty)
        entry_->SetText(L2Ctl::Qty, std::to_string(row.m_nSize));
    if (!env_.oe.keepPrice)
        entry_->SetText(L2Ctl::Price, PriceText(row));
    entry_->Focus(L2Ctl::Price);
}

void CLevelTwoFrame::OpenTicketFromRow(const CBidAskRow& row, const std::string& sideText) {
    std::string maker = row.m_strMaker;
    view_->Book().NormalizeMakerId(maker, {});
    const std::string dest =
        row.m_bBracketMaker || view_->Book().IsEcnMaker(maker) ? host_->MakerDestination(maker) : std::string();
    host_->OpenTicket(symbol_, sideText, entry_->Text(L2Ctl::Acct), dest, PriceText(row), row.m_nSize,
                      entry_->Text(L2Ctl::Tif));
}

std::vector<QWidget*> CLevelTwoFrame::DraggingBars() const {
    return {levelOne_, bbo_, status_, exQuote_, depth_, desk_, canadian_, hkButtons_};
}

bool CLevelTwoFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && SuppressToolTip(watched))
        return true;
    if (event->type() == QEvent::KeyPress && PreTranslateKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    // The symbol box left for anything but its own list: a symbol started from a field no longer
    // leads back to it.
    if (event->type() == QEvent::FocusOut && lastAlpha_ != nullptr &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        (watched == levelOne_->SymbolBox() || watched == levelOne_->SymbolBox()->lineEdit()))
        lastAlpha_ = nullptr;
    const bool bidPort = watched == view_->Grid(Side::Bid)->viewport();
    const bool askPort = watched == view_->Grid(Side::Ask)->viewport();
    const auto type = event->type();
    const auto bars = DraggingBars();
    const bool bar = std::find(bars.begin(), bars.end(), watched) != bars.end();
    if ((bidPort || askPort || watched == view_ || bar) &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick)) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint global = m->globalPosition().toPoint();
        if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton && (bidPort || askPort))
            return OnBookClick(bidPort, m->position().toPoint());
        if (type == QEvent::MouseButtonDblClick && m->button() == Qt::LeftButton && (bidPort || askPort)) {
            if (CBidAskRow* row = RowAtPoint(bidPort, m->position().toPoint())) {
                entry_->Focus(L2Ctl::Price);
                if (env_.oe.doubleClickAct == 1)
                    host_->OpenTicket(symbol_, rules_->SideCaption(bidPort, position_), entry_->Text(L2Ctl::Acct), {},
                                      PriceText(*row), 0, {});
            }
            return true;
        }
        if (type == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
            lastClicked_ = nullptr;
            clickRect_ = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
            if (bidPort || askPort) {
                lastClicked_ = RowAtPoint(bidPort, m->position().toPoint());
                if (lastClicked_ != nullptr && env_.oe.l1Click) {
                    if (!lastClicked_->m_bOwnOrder)
                        OpenTicketFromRow(*lastClicked_, host_->Text(2710));
                    return true;  // with L1Click the grids show no menu
                }
            }
            dragging_ = true;
            dragOffset_ = global - frameGeometry().topLeft();
            return true;
        }
        if (type == QEvent::MouseMove && dragging_ && (m->buttons() & Qt::RightButton)) {
            move(global - dragOffset_);
            return true;
        }
        if (type == QEvent::MouseButtonRelease && m->button() == Qt::RightButton && dragging_) {
            dragging_ = false;
            // A button that came up where it went down opens the menu; a moved one only dragged.
            if (clickRect_.contains(global)) {
                QMenu* menu = BuildContextMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(global);
            }
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

// ---- context menu and commands ----------------------------------------------------------------

QMenu* CLevelTwoFrame::BuildContextMenu() {
    if (!InBook(lastClicked_))
        lastClicked_ = nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName("L2ContextMenu");
    const CBidAskRow* row = lastClicked_;
    const CLevelTwoSettings& st = view_->Settings();
    auto add = [&](int textId, int command, bool enabled) {
        QAction* a = menu->addAction(QString::fromStdString(host_->Text(textId)));
        a->setData(command);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, command] { OnCommand(command); });
    };
    const bool own = row != nullptr && row->m_bOwnOrder;
    const auto* order = own ? openOrders_->Model().Find(row->m_nOrderId) : nullptr;
    add(3551, 32871,
        order != nullptr && CL2OpenOrders::CanChange(*order) && (env_.oe.features4 & 0x40000000) != 0);
    add(3540, 32855, st.HiliteSpecEcn && row != nullptr && !row->m_strMaker.empty() && !row->m_bSpecificEcn);
    add(3541, 32856, st.HiliteSpecEcn && row != nullptr && row->m_bSpecificEcn);
    menu->addSeparator();
    add(106, 106, true);
    add(3542, 32863, row != nullptr && !own && !view_->Book().symbol.brazil);
    menu->addSeparator();
    AddWindowMenus(menu);
    return menu;
}

bool CLevelTwoFrame::OnCommand(int id) {
    if (!InBook(lastClicked_))
        lastClicked_ = nullptr;  // the row has left the book since the click
    if (const L2SideButton* b = SideButton(id)) {
        PrepareSend();
        sender_->SendEntryOrder(host_->Text(b->textId));
        return true;
    }
    if (id == 18) {
        ShowReserveOrderDialog();
        return true;
    }
    if (HkButtonSlot(id) >= 0) {
        RunHotkeyButton(id);
        return true;
    }
    if (ToggleBar(id) || OnWindowCommand(id))
        return true;
    if (id == 33218) {
        EditHkButtons();
        return true;
    }
    if (HotKeys() != nullptr && HotKeys()->InCommandRange1(static_cast<unsigned>(id))) {
        OnHotkey(id);
        return true;
    }
    if (HotKeys() != nullptr && HotKeys()->InCommandRange2(static_cast<unsigned>(id))) {
        const int rowId = id - hk::kSecondRangeOffset;
        lastHotkey_ = rowId;
        if (const CHotKeyRow* row = HotKeys()->FindByCommand(static_cast<unsigned>(rowId))) {
            PrepareSend();
            sender_->OnHotkeySend(*row);
        }
        return true;
    }
    switch (id) {
    // The open order at the top of the open-orders list: cancel, change, history.
    case 33164: openOrders_->CancelShownOrder(); return true;
    case 33165: openOrders_->ChangeShownOrder(); return true;
    case 33166: openOrders_->ShowOrderHistory(); return true;
    case 32871:
        if (lastClicked_ != nullptr && lastClicked_->m_bOwnOrder) {
            const bool buy = openOrders_->Model().Find(lastClicked_->m_nOrderId) != nullptr &&
                             IsBuyOrder(openOrders_->Model().Find(lastClicked_->m_nOrderId)->Side);
            CGridCtrl* grid = view_->Grid(buy ? Side::Bid : Side::Ask);
            openOrders_->ChangeOrderById(lastClicked_->m_nOrderId,
                                         QRect(grid->mapToGlobal(QPoint(0, -2)), grid->size()));
        }
        return true;
    case 32855:
    case 32856:
        if (lastClicked_ != nullptr && !lastClicked_->m_strMaker.empty()) {
            const bool add = id == 32855;
            const std::string maker = lastClicked_->m_strMaker;
            auto& all = view_->Settings().SpecEcns["*"];
            all.erase(std::remove(all.begin(), all.end(), maker), all.end());
            if (add)
                all.push_back(maker);
            else if (auto it = view_->Settings().SpecEcns.find(symbol_); it != view_->Settings().SpecEcns.end())
                it->second.erase(std::remove(it->second.begin(), it->second.end(), maker), it->second.end());
            for (Side s : {Side::Bid, Side::Ask})
                for (CBidAskRow* r : view_->Book().Rows(s))
                    if (r->m_strMaker == maker)
                        r->m_bSpecificEcn = add;
            entry_->Focus(L2Ctl::Price);
            bookChanged_ = true;
        }
        return true;
    case 32863:
        if (lastClicked_ != nullptr && !lastClicked_->m_bOwnOrder && !view_->Book().symbol.brazil) {
            for (Side s : {Side::Bid, Side::Ask}) {
                const auto& rows = view_->Book().Rows(s);
                if (std::find(rows.begin(), rows.end(), lastClicked_) != rows.end()) {
                    view_->Book().RemoveKeyOf(s, lastClicked_);
                    view_->Book().RemoveRow(s, lastClicked_);
                    break;
                }
            }
            if (walkRow_ == lastClicked_)
                walkRow_ = nullptr;
            lastClicked_ = nullptr;
            entry_->Focus(L2Ctl::Price);
            bookChanged_ = true;
        }
        return true;
    case 33110: ShowEntrySettings(); return true;
    case 32860: ShowSettingsSheet(); return true;
    case 1170:
        // One open order of the symbol, after the cache's question.
        if (env_.actions != nullptr && !symbol_.empty())
            env_.actions->ConfirmAndCancel(symbol_);
        return true;
    case 32862: SaveAsDefault(); return true;
    case 32893: close(); return true;
    case kExitApplication:
        // The application's exit is the main window's: it asks and closes every window.
        if (env_.actions != nullptr)
            env_.actions->PostMainCommand(kExitApplication);
        return true;
    case 106:
        view_->AutosizeColumns(true);
        return true;
    default: return id > 0 && OnFrameCommand(static_cast<unsigned>(id));  // the window framework's
    }
}

bool CLevelTwoFrame::InBook(const CBidAskRow* row) const {
    if (row == nullptr)
        return false;
    for (Side s : {Side::Bid, Side::Ask}) {
        const auto& rows = view_->Book().Rows(s);
        if (std::find(rows.begin(), rows.end(), row) != rows.end())
            return true;
    }
    return false;
}

void CLevelTwoFrame::CancelGroup(int question, int caption, bool mostAggressive, int mode) {
    const std::string acct = Trimmed(entry_->Text(L2Ctl::Acct));
    if (env_.oe.confirmQuestions) {
        std::string text = host_->Text(question);
        text = FillPlaceholders(text, {symbol_});
        if (!host_->Ask(text, host_->Text(caption)))
            return;
    }
    if (mode == 0)
        host_->CancelLeastAggressive(symbol_, acct);
    else if (mostAggressive)
        host_->CancelMostAggressive(symbol_, acct, mode);
    else
        host_->CancelOrders(symbol_, acct, mode);
}

void CLevelTwoFrame::ExecuteAction(const CHotKeyRow& row) {
    switch (row.Action) {
    case 17: entry_->Focus(L2Ctl::Qty); break;
    case 18: ShowReserveOrderDialog(); break;
    case 22: case 66: CancelGroup(2863, 2865, false, 59); break;
    case 23: CancelGroup(2864, 2866, false, 60); break;
    case 24: CancelGroup(2867, 2868, false, 61); break;
    case 25: CancelGroup(2869, 2870, false, 62); break;
    case 26: CancelGroup(2871, 2872, false, 63); break;
    case 31: {
        // Quick order-entry mode: off gives the symbol field the keys, on the price field, and the
        // window takes the symbol typed meanwhile.
        bool& quick = view_->Settings().QuickOeMode;
        quick = !quick;
        openOrders_->quickOeMode = quick;
        levelOne_->UpdateSymbolColours(view_->Symbol());
        if (!quick) {
            levelOne_->SymbolBox()->setFocus();
        } else {
            entry_->Focus(L2Ctl::Price);
            ChangeSymbol(std::string(), false, true);
        }
        break;
    }
    case 32: ResetEntry(); break;
    case 34: openOrders_->ChangeShownOrder(); break;
    case 46: ClearSelectedRow(); break;  // the selection and the last template
    case 54: CancelGroup(2873, 2874, true, 54); break;
    case 55: CancelGroup(2875, 2876, true, 55); break;
    case 56: CancelGroup(2877, 2878, true, 56); break;
    case 63: CancelGroup(7451, 7452, false, 0); break;
    // The quantity and the price step as the fields' own spins step them: by the steps of the
    // symbol and the settings.
    case 48:
    case 49: entry_->OnQtySpin(row.Action == 48 ? 1 : -1); break;
    case 50:
    case 51: entry_->PriceSpin()->OnSpinDelta(row.Action == 50 ? 1 : -1); break;
    case 62:
        view_->Book().priceLevelMode = !view_->Book().priceLevelMode;
        bookChanged_ = true;
        break;
    case 52:
    case 53: {
        QComboBox* dest = FindCtrlAs<QComboBox>(entry_, static_cast<int>(L2Ctl::Dest));
        if (dest != nullptr && dest->count() > 0) {
            const int n = dest->count();
            dest->setCurrentIndex((dest->currentIndex() + (row.Action == 52 ? 1 : n - 1) + n) % n);
        }
        break;
    }
    default:
        if (env_.actions != nullptr)
            RunShellAction(row, L2ActionContext{symbol_, m_nLinkGroup, m_bFocusWnd}, *env_.actions);
        break;
    }
}

// ---- hotkey templates -----------------------------------------------------------------------------

void CLevelTwoFrame::OnHotkey(int id) {
    lastHotkey_ = id;
    const CHotKeyRow* row = HotKeys() != nullptr ? HotKeys()->FindByCommand(static_cast<unsigned>(id)) : nullptr;
    if (row == nullptr)
        return;
    if (row->Kind == hk::kKindAction) {
        ExecuteAction(*row);
        return;
    }
    if (row->Kind != hk::kKindOrder)
        return;
    if (row->IsAlgo) {
        host_->Warn("Algo hotkeys can only be loaded in Algo Order Entry.", "Invalid Hotkey");
        return;
    }
    auto upper = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return s;
    };
    const std::string sym = upper(Trimmed(row->Symbol));
    // The keep marker in any case keeps the window's symbol, as an empty symbol does.
    if (!sym.empty() && sym != upper(host_->Text(6101)) && sym != Trimmed(entry_->Text(L2Ctl::Symbol))) {
        applyHotkeyPending_ = true;
        levelOne_->SetSymbolText(sym);
        ChangeSymbol(sym, false, true);
        return;
    }
    ApplyHotkeyToEntry();
}

void CLevelTwoFrame::ApplyHotkeyToEntry() {
    const CHotKeyRow* row =
        HotKeys() != nullptr ? HotKeys()->FindByCommand(static_cast<unsigned>(lastHotkey_)) : nullptr;
    if (row == nullptr)
        return;
    PrepareSend();
    sender_->ApplyTemplate(*row);
}

bool CLevelTwoFrame::NextBookRow(bool buySide, int commandId, std::string& price, std::string& maker) {
    const bool bids = buySide != env_.oe.reverseClick;
    const Side s = bids ? Side::Bid : Side::Ask;
    const auto& rows = view_->Book().Rows(s);
    auto next = rows.begin();
    if (commandId == walkHotkey_ && walkRow_ != nullptr) {
        next = rows.Find(walkRow_);
        if (next == rows.end()) {
            ClearBookSelection();
            return false;  // the remembered row has left the side
        }
        ++next;
    }
    ClearBookSelection();
    for (; next != rows.end(); ++next) {
        CBidAskRow* row = *next;
        if (row->m_bOwnOrder)
            continue;
        price = PriceText(*row);
        maker = row->m_strMaker;
        view_->Book().SetSelected(row);
        walkRow_ = row;
        walkHotkey_ = commandId;
        bookChanged_ = true;
        return true;
    }
    return false;
}

bool CLevelTwoFrame::PositionIn(const std::string& symbol, const std::string& acct, long long& position) {
    if (env_.feed == nullptr || acct.empty())
        return false;
    SetAccount(symbol, acct, false);  // the status bar follows the account the order goes to
    position = position_;
    return true;
}

double CLevelTwoFrame::BestBid() const { return view_->Book().GetBestPrice(Side::Bid); }
double CLevelTwoFrame::BestAsk() const { return view_->Book().GetBestPrice(Side::Ask); }

void CLevelTwoFrame::ClearBookSelection() {
    view_->Book().SetSelected(nullptr);
    walkRow_ = nullptr;
    walkHotkey_ = 0;
    bookChanged_ = true;
}

void CLevelTwoFrame::ClearSelectedRow() {
    ClearBookSelection();
    sender_->ForgetTemplate();
}

void CLevelTwoFrame::ResetEntry() { entry_->ResetForSymbol({}); }

void CLevelTwoFrame::SendHighlightedSide() {
    if (view_->Settings().ButtonHilite != 3)
        return;
    if (const int side = entry_->Highlighted())
        OnCommand(side);
}

void CLevelTwoFrame::ConfirmSymbol() {
    std::string typed = levelOne_->SymbolText();
    for (char& c : typed)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (typed.empty()) {
        host_->Warn(host_->Text(2664), host_->Text(3534));
        levelOne_->SymbolBox()->setFocus();
        return;
    }
    if (typed == symbol_ || typed == view_->Symbol()) {
        SendHighlightedSide();
        return;
    }
    levelOne_->SymbolBox()->setEditText(QString::fromStdString(typed));
    ChangeSymbol(typed, false, true);
}

void CLevelTwoFrame::ChangeSymbolIfDifferent(const std::string& text) {
    lastAlpha_ = nullptr;
    std::string typed = Trimmed(text.empty() ? levelOne_->SymbolText() : text);
    for (char& c : typed)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An emptied box keeps the window on its symbol: only Enter answers an empty box (a warning).
    if (typed.empty() || typed == symbol_)
        return;
    ChangeSymbol(typed, false, true);
}

// ---- drops ----------------------------------------------------------------------------------------

void CLevelTwoFrame::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CLevelTwoFrame::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasText())
        return;
    DropText(e->mimeData()->text().toStdString());
    e->acceptProposedAction();
}

void CLevelTwoFrame::DropText(const std::string& text) {
    if (IsDeskDropText(text)) {
        const auto d = ParseDeskDrop(text);
        if (!sendState_.deskBarShown) {
            sendState_.deskBarShown = true;
            levelOne_->SymbolBox()->setEnabled(false);
        }
        L2DeskDrop& rec = sendState_.deskDrops[d->recordId];  // a second drop of an id replaces the first
        rec = L2DeskDrop{d->flag != 0, d->dest, d->tif, d->price, d->acct};
        sendState_.deskSelected = true;
        sendState_.deskRecordId = d->recordId;
        sendState_.deskSym = d->symbol;
        sendState_.deskSide = d->side.empty() ? 0 : d->side[0];
        desk_->show();
        if (barControlsWatched_)
            ApplyToolTips();  // the bar's box is built at its first show
        if (env_.deskOrders != nullptr)
            SelectDeskOrder(d->recordId);
        return;
    }
    CDragAndDropInfo info;
    info.DecodeFixString(text);
    std::string symbol = !info.m_lstSecond.empty() && !info.m_lstSecond[0].empty() ? info.m_lstSecond[0]
                         : !info.m_lstFirst.empty()                                 ? info.m_lstFirst[0]
                                                                                    : std::string();
    symbol = Trimmed(symbol);
    if (symbol.empty())
        return;
    levelOne_->SetSymbolText(symbol);
    if (env_.oe.autoEnable && !view_->Settings().QuickOeMode) {
        view_->Settings().QuickOeMode = true;
        openOrders_->quickOeMode = true;
        levelOne_->UpdateSymbolColours(view_->Symbol());
        entry_->Focus(L2Ctl::Price);
    }
    ChangeSymbol(symbol, false, true);
    raise();
    activateWindow();
    if (env_.actions != nullptr)
        env_.actions->NotifySymbolDrop(GetLinkGroup(), info.m_lstFirst.empty() ? std::string() : info.m_lstFirst[0],
                                       symbol);
}

// ---- the two dialogs ------------------------------------------------------------------------------

void CLevelTwoFrame::ShowEntrySettings() {
    CLevelTwoSettings& st = view_->Settings();
    CLevelTwoSettings defaults = st;
    if (env_.global != nullptr)
        defaults.CopyGlobalDefaults(-1, *env_.global);
    std::vector<std::string> dests;
    for (const L2Destination& d : host_->Destinations())
        if (d.instrument == 'E' && d.enabled && d.name != "*" && d.kind != 'A')
            dests.push_back(d.name);
    if ((env_.oe.features2 & 0x1) != 0)
        for (const std::string& m : host_->MultiDestEntries())
            dests.push_back(m);
    CL2OeSettingsDlg dlg(OeSettingsFrom(st, *host_), defaults, *host_, host_->Accounts(), dests, this,
                         OeStopChoices(env_.oe));
    dlg.setObjectName("L2OeSettingsDlg");
    if (dlg.exec() == QDialog::Accepted) {
        ApplyOeSettings(dlg.Values(), *host_, st);
        entry_->ArrangeSideButtons();
    }
}

void CLevelTwoFrame::ShowReserveOrderDialog() {
    L2ReserveValues v;
    const std::string dest = Trimmed(entry_->Text(L2Ctl::Dest));
    v.destMarket = host_->DestMarket(dest);
    const int qty = std::atoi(entry_->Text(L2Ctl::Qty).c_str());
    if (entry_->ExtendedRow()) {
        const std::string shown = entry_->Text(L2Ctl::Display);
        v.display = shown == host_->Text(3537) ? qty : std::atoi(shown.c_str());
    } else {
        const auto d = host_->FindDestination(dest);
        v.display = d && d->display >= 0 ? d->display : qty;
    }
    const std::string price = entry_->Text(L2Ctl::Price);
    v.marketPrice = price.find(host_->Text(2879)) != std::string::npos;
    v.price = StringToDouble(price);
    v.reserve = host_->Text(2913);
    v.locateAllowed = (env_.oe.features2 & 0x40) != 0;
    v.locateBroker = env_.oe.defLocateBroker;
    if (env_.global != nullptr) {
        v.qtyStep = env_.global->QtyInc;
        v.priceStep = env_.global->PriceInc;
    }
    int initial = 103;
    if (view_->Settings().ButtonHilite == 3)
        switch (entry_->Highlighted()) {
        case kBuyBtn: initial = 102; break;
        case kSellBtn: initial = 101; break;
        case kShortBtn: initial = 100; break;
        case kCoverBtn: initial = 104; break;
        case kExemptBtn: initial = 105; break;
        default: break;
        }
    CL2ReserveQtyDlg dlg(v, initial, *host_, this);
    dlg.setObjectName("L2ReserveQtyDlg");
    CLevelTwoSettings& st = view_->Settings();
    if (st.RqDlgX >= 0 && st.RqDlgY >= 0)
        dlg.move(st.RqDlgX, st.RqDlgY);
    dlg.exec();
    st.RqDlgX = dlg.x();
    st.RqDlgY = dlg.y();
    static const std::map<int, int> kSideOfCode{{102, kBuyBtn}, {101, kSellBtn}, {100, kShortBtn}, {104, kCoverBtn}};
    const auto side = kSideOfCode.find(dlg.SideCode());
    L2ReserveBlock& block = GlobalReserveBlock();
    block.Take(dlg.Values(), *host_, dest);
    if (side != kSideOfCode.end())  // cancelled: nothing is sent
        OnCommand(side->second);
    block.Reset();
}

void CLevelTwoFrame::SaveAsDefault() {
    const std::string section = m_strSection;
    SaveSettings(0);
    m_strSection = section;
    XMessageBox(this, host_->Text(2678), host_->Text(3534), MB_OK | MB_ICONINFORMATION);
}

} // namespace tvl::level2
