// The main window's sent baskets: order events into the tracker, the one-second rebuild and the
// two-second refresh of lvBaskets, the "Basket Options" menu, modify, cancel and the order summaries.
#include "addons/Bundlex/ui/frmMain.h"

#include "addons/Bundlex/ui/frmBasketDetails.h"
#include "addons/Bundlex/ui/frmModify.h"
#include "platform/ui/MessageBox.h"

#include <QMenu>
#include <QTreeWidget>

namespace tvl::bundlex {

namespace {
// Shows the sent baskets and passes the trader's changes to them on. Order events go into
// tracker_; the one-second timer checks its change flag and rebuilds sent_ and then the tree,
// while the two-second timer only rewrites a few cells. Tree lines and sent_ lines are matched by
// a key stored in the item, not by position. Modify and cancel calls fill modify_ through
// PrepareModify first and then let it do the work.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Text(const QString& s) { return s.toStdString(); }
// Expects eight digits: "20240315" becomes "2024-03-15". A text shorter than six characters makes
// substr throw std::out_of_range.
std::string LedgerDateOf(const std::string& ymd) { return ymd.substr(0, 4) + "-" + ymd.substr(4, 2) + "-" + ymd.substr(6, 2); }
} // namespace

// The three named columns are tested first, so they stay left-aligned even where their numbers
// fall in the centred range. That range relies on the order of the column constants: one inserted
// between kBskTime and kBskFilledQty is centred too.
Qt::Alignment BasketAlign(int c) {
    if (c == kBskNum || c == kBskName || c == kBskSide)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (c >= kBskTime && c <= kBskFilledQty)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

void frmMain::BuildBasketOptions() {
    mnuBskOpt = new QMenu(QStringLiteral("Basket Options"), this);
    mnuModifySelected = mnuBskOpt->addAction(QStringLiteral("Modify Selected Basket..."));
    mnuCxlSel = mnuBskOpt->addAction(QStringLiteral("Cancel Selected Basket"));
    mnuCxlAll = mnuBskOpt->addAction(QStringLiteral("Cancel All Open Baskets "));
    mnuViewSelected = mnuBskOpt->addAction(QStringLiteral("View Selected Basket"));
    mnuChangeToMkt = mnuBskOpt->addAction(QStringLiteral("Change Selected Basket to MKT"));
    mnuViewSelected->setVisible(false);
    mnuChangeToMkt->setVisible(false);
    connect(mnuModifySelected, &QAction::triggered, this, &frmMain::ModifySelectedBasket);
    connect(mnuCxlSel, &QAction::triggered, this, &frmMain::CancelSelectedBasket);
    connect(mnuCxlAll, &QAction::triggered, this, &frmMain::CancelAllBaskets);
    connect(mnuViewSelected, &QAction::triggered, this, &frmMain::OnViewSelectedBasket);
    // Checked at each opening, because the timers and the order events change the number of lines
    // while the menu exists.
    connect(mnuBskOpt, &QMenu::aboutToShow, this, [this] {
        const bool lines = lvBaskets->topLevelItemCount() > 0;
        for (QAction* a : {mnuModifySelected, mnuCxlSel, mnuCxlAll})
            a->setEnabled(lines);
    });
    // Without this policy the widget does not emit the signal used below. The point it carries is
    // relative to the viewport, so the viewport has to map it to the screen.
    lvBaskets->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvBaskets, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuBskOpt->popup(lvBaskets->viewport()->mapToGlobal(at)); });
}

void frmMain::ApplyOrderUpdate(const automation::structTVLOrderUpdate& r) { tracker_.ApplyOrderUpdate(r); }
void frmMain::HandleOrderReject(const automation::structTVLOrderReject& r) { tracker_.HandleOrderReject(r); }
void frmMain::CloseAllOrders() { tracker_.CloseAllOrders(); }

// Redraws at once instead of waiting for the next tick.
void frmMain::ClearTradingData() {
    tracker_.Clear();
    UpdateBasketDisplay();
}

void frmMain::UpdateBasketDisplay() {
    QTreeWidgetItem* current = lvBaskets->currentItem();
    // Taken before the rebuild clears the tree, which loses the selection. With "12" in column 0
    // the text is "Basket 12", and sent_.selected then tells ShowBasketLines which line to select.
    const std::string remembered = current ? "Basket " + Text(current->text(0)) : std::string();
    const BasketSettings& s = settings_->Settings;
    sent_.UpdateBasketDisplay(tracker_, s.ShowAll, remembered, quotes_.g_cBidPrices, quotes_.g_cAskPrices, core_.Maps);
    ShowBasketLines();
    SetStatus(4, std::to_string(sent_.totalShares));
    SetStatus(6, std::to_string(sent_.totalOpen));
    SetStatus(8, std::to_string(sent_.totalFilled));
}

void frmMain::ShowBasketLines() {
    lvBaskets->clear();
    for (std::size_t i = 0; i < sent_.lines.size(); ++i) {
        const BasketLine& l = sent_.lines[i];
        auto* item = new QTreeWidgetItem(lvBaskets);
        // The key travels with the item so that Timer2sec can find its line again.
        item->setData(0, Qt::UserRole, Q(l.key));
        for (int c = 0; c < kBasketColCount; ++c) {
            item->setText(c, Q(l.cells[c]));
            item->setTextAlignment(c, BasketAlign(c));
        }
        if (static_cast<int>(i) == sent_.selected)
            lvBaskets->setCurrentItem(item);
    }
}

void frmMain::Timer1sec() {
    const std::string rejects = tracker_.TakeRejectText();
    // Many events between two ticks cost one rebuild. The flag is cleared only after the tree and
    // the open summary windows have been filled.
    if (tracker_.g_bOrdersChanged) {
        UpdateBasketDisplay();
        // The list holds guarded pointers that turn null when a window is destroyed, hence the
        // test.
        for (const auto& w : g_cSummaryWindows)
            if (w)
                w->FillList();
        tracker_.g_bOrdersChanged = false;
    }
    if (rejects.empty())
        return;
    // Events and ticks go on while the box is open; rejects meanwhile wait for the next box.
    if (rejectBoxOpen_) {
        // The text has already been taken from the tracker, so it is put back at the front, ahead
        // of rejects that arrive later.
        tracker_.g_cRejectMsgs.insert(tracker_.g_cRejectMsgs.begin(), rejects);
        return;
    }
    // The box opens after the tick has returned: a box opened inside the tick would hold this
    // timer, and the list would stand still until the trader closed it.
    rejectBoxOpen_ = true;
    // The text is captured by value because the local is gone when the queued call runs. With this
    // as the context object, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, rejects] {
            XMessageBox(this, rejects, kTitleRejection, MB_OK | MB_ICONWARNING);
            rejectBoxOpen_ = false;
        },
        Qt::QueuedConnection);
}

// Writes into the existing items without clearing the tree, so the selection and the scroll
// position survive the refresh.
void frmMain::Timer2sec() {
    sent_.RefreshPercent(quotes_.g_cBidPrices, quotes_.g_cAskPrices, core_.Maps);
    for (int i = 0; i < lvBaskets->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvBaskets->topLevelItem(i);
        const std::string key = Text(item->data(0, Qt::UserRole).toString());
        for (const BasketLine& l : sent_.lines)
            if (l.key == key)
                for (int c : {kBskPctFilled, kBskIndex, kBskSide})
                    item->setText(c, Q(l.cells[c]));
    }
}

// Must run before each call into modify_: settings and date are copied, so a value from an earlier
// call could be out of date. Prices and ledger are passed as pointers to this window's members and
// are not owned by modify_.
void frmMain::PrepareModify() {
    const BasketSettings& s = settings_->Settings;
    modify_->BeforeChange = s.BeforeChange;
    modify_->BeforeCancel = s.BeforeCancel;
    modify_->todayYmd = TodayYmd();
    modify_->bids = &quotes_.g_cBidPrices;
    modify_->asks = &quotes_.g_cAskPrices;
    modify_->lasts = &quotes_.g_cLastPrices;
    modify_->ledger = &core_.m_DB;
}

void frmMain::ModifySelectedBasket() {
    if (lvBaskets->topLevelItemCount() == 0)
        return;
    // The basket is not captured here. OnModifyBasketSend looks up the line when Send is pressed,
    // since a rebuild during the dialog deletes the items that existed at its opening.
    frmModify dialog(QStringLiteral("Modify Basket"), true,
                     [this](double mod, const std::string& type) { OnModifyBasketSend(mod, type); }, this);
    dialog.exec();
}

void frmMain::OnModifyBasketSend(double fChangeToMod, const std::string& strChangeToType) {
    // Without a current line the first one is used; an empty tree gives null and nothing is sent.
    QTreeWidgetItem* item = lvBaskets->currentItem() ? lvBaskets->currentItem() : lvBaskets->topLevelItem(0);
    if (!item)
        return;
    PrepareModify();
    modify_->OnModifyBasketSend(sent_, Text(item->text(kBskNum)), Text(item->text(kBskName)), fChangeToMod,
                                strChangeToType);
}

// The order is named by the values captured when its dialog was opened, so the selection in
// lvBaskets plays no part.
void frmMain::OnModifyOrderSend(double fChangeToMod, const std::string& strChangeToType, std::int32_t nBasketSeq,
                                const std::string& strClOrderId, std::int32_t nRecId) {
    PrepareModify();
    modify_->OnModifyOrderSend(core_.m_DB, fChangeToMod, strChangeToType, nBasketSeq, strClOrderId, nRecId);
}

void frmMain::CancelSelectedBasket() {
    // As with a modify, the first line is the one cancelled when none is current.
    QTreeWidgetItem* item = lvBaskets->currentItem() ? lvBaskets->currentItem() : lvBaskets->topLevelItem(0);
    if (!item)
        return;
    PrepareModify();
    modify_->CancelSelected(Text(item->text(kBskNum)), Text(item->text(kBskName)));
}

void frmMain::CancelAllBaskets() {
    PrepareModify();
    modify_->CancelAll();
}

void frmMain::OnViewSelectedBasket() {
    QTreeWidgetItem* item = lvBaskets->currentItem() ? lvBaskets->currentItem() : lvBaskets->topLevelItem(0);
    if (!item)
        return;
    const std::string name = Text(item->text(kBskName));
    const std::int32_t seq = item->text(kBskNum).toInt();
    const std::string title = Text(item->text(kBskNum)) + "-" + name;
    // Has to come before the loop, which dereferences each pointer without a test.
    std::erase_if(g_cSummaryWindows, [](const QPointer<frmBasketDetails>& w) { return w.isNull(); });
    for (const auto& w : g_cSummaryWindows)
        if (w->strTitle == title) {
            w->show();
            w->raise();
            w->activateWindow();
            return;
        }
    // The window belongs to this one as its parent; g_cSummaryWindows only watches it. The
    // callback takes the order's identifiers by value and hands them on to OnModifyOrderSend.
    auto* w = new frmBasketDetails(
        core_.m_DB, tracker_, seq, name, LedgerDateOf(TodayYmd()),
        [this](std::int32_t basketSeq, const std::string& clOrdId, std::int32_t recId) {
            frmModify dialog(QStringLiteral("Modify Order"), false,
                             [this, basketSeq, clOrdId, recId](double mod, const std::string& type) {
                                 OnModifyOrderSend(mod, type, basketSeq, clOrdId, recId);
                             },
                             this);
            dialog.exec();
        },
        this);
    w->show();
    g_cSummaryWindows.emplace_back(w);
}

// "No" is the default button, so a hasty Enter does not confirm, and closing the box in another
// way counts as no.
bool frmMain::AskYesNo(const std::string& text, const std::string& title) {
    return XMessageBox(this, text, title, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void frmMain::Warn(const std::string& text, const std::string& title) {
    XMessageBox(this, text, title, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace tvl::bundlex
