// The ladder view's pointer: shapes that show what a click on a cell will do, the right-button
// window drag with its window menu, and the side grids' right click that moves the pointer onto
// the Buy or Sell button.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "gui/grid/GridCtrl.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/ui/CtrlId.h"

namespace tvl::ladder {

namespace {

// The custom shapes by their resource ids (320 cancel, 321 buy, 322 sell, 323 move order),
// drawn here: a letter on a small disc, hot spot in the middle.
QCursor LetterCursor(QChar letter, QColor colour) {
    QPixmap pm(20, 20);
    // A new QPixmap starts with undefined pixels, so the transparent fill has to come first or the
    // corners outside the disc would show rubbish.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::black);
    p.drawEllipse(1, 1, 18, 18);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QString(letter));
    return QCursor(pm, 10, 10);
}

// An id with no drawn shape falls back to the arrow. ApplyClickCursor calls this only for ids
// other than 0 and picks the stock shapes itself.
QCursor ResourceCursor(int id) {
    switch (id) {
    case kCursorBuy: return LetterCursor(QLatin1Char('B'), QColor(0, 96, 220));
    case kCursorSell: return LetterCursor(QLatin1Char('S'), QColor(200, 0, 0));
    case kCursorCancel: return LetterCursor(QLatin1Char('X'), QColor(90, 90, 90));
    case kCursorMoveOrder: return LetterCursor(QLatin1Char('M'), QColor(160, 110, 0));
    default: return QCursor(Qt::ArrowCursor);
    }
}

} // namespace

// Unchanged returns before anything is stored, so the remembered shape, the grid's property and
// the visible cursor keep their last values together.
void CDomeView::ApplyClickCursor(ClickCursor c) {
    if (ladderGrid_ == nullptr || c == ClickCursor::Unchanged)
        return;
    clickCursor_ = c;
    QWidget* vp = ladderGrid_->viewport();
    // The shape's resource id stays on the grid, so what the pointer shows can be asked for.
    const int id = CursorResourceId(c);
    // The id is written even when it is 0, so a stock shape does not leave the id of an earlier
    // custom one behind.
    vp->setProperty("cursorId", id);
    if (id != 0)
        vp->setCursor(ResourceCursor(id));
    else
        vp->setCursor(c == ClickCursor::UpDown ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

// Returns true when the event was used for the window drag, the menu or a side price. Left-button
// events return false even when they update the press state here.
bool CDomeView::FilterPointer(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(e);
    // The drag works in global coordinates because the window moves under the pointer, which would
    // shift any position measured inside it.
    const QPoint global = m->globalPosition().toPoint();
    const bool onLadder = ladderGrid_ != nullptr && watched == ladderGrid_->viewport();
    CGridCtrl* side = nullptr;
    for (CGridCtrl* g : {bidGrid_, askGrid_})
        if (g != nullptr && watched == g->viewport())
            side = g;
    // The window drag: moves while the view or the ladder grid holds the pointer.
    if (t == QEvent::MouseMove && drag_.Armed() && (m->buttons() & Qt::RightButton)) {
        // A press on a side grid can arm the drag too, but moves over that grid are swallowed
        // without moving the window.
        if (side == nullptr) {
            int x = 0, y = 0;
            drag_.FrameAt(global.x(), global.y(), x, y);
            window()->move(x, y);
        }
        return true;
    }
    if (onLadder) {
        // Kept for RefreshClickCursor, which gets no event and has to know where the pointer last
        // was.
        lastPointer_ = m->position().toPoint();
        const CCellID hit = ladderGrid_->GetCellFromPt(lastPointer_);
        // Only row 0 starts the window drag. The release below does not test the row, since the
        // pointer may have left row 0 by then.
        if (t == QEvent::MouseButtonPress && m->button() == Qt::RightButton && hit.row == 0) {
            // In Qt both x() and y() of a window and move() count the frame, so the start position
            // and the later moves agree and the window does not jump.
            drag_.Arm(global.x(), global.y(), window()->x(), window()->y());
            return true;
        }
        if (t == QEvent::MouseButtonRelease && m->button() == Qt::RightButton && drag_.Armed()) {
            drag_.Disarm();
            // The dead zone is tested after Disarm, so Disarm must leave the recorded start point
            // in place. A release outside the zone ends a real drag and opens no menu.
            if (drag_.InDeadZone(global.x(), global.y()))
                ShowWindowMenu(global);
            return true;
        }
        if (cursorClick && hit.row > 0) {
            if (t == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
                pressCell_ = {hit.row, hit.col};
                leftDown_ = true;
            } else if (t == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
                leftDown_ = false;
            }
            PointerState p;
            p.kind = LadderKindAt(hit.col);
            // The event's own button state is required as well as the flag, because a release over
            // row 0 does not reach the code that clears leftDown_.
            p.leftDown = leftDown_ && (m->buttons() & Qt::LeftButton);
            // With no button held this is true, so plain hovering counts as being over the press
            // cell. After a press on row 5, column 2, moving to row 6 with the button down makes
            // it false while dragging stays true.
            p.overPressCell = !p.leftDown || (hit.row == pressCell_.first && hit.col == pressCell_.second);
            p.dragging = p.leftDown;
            p.pressKind = LadderKindAt(pressCell_.second);
            ApplyClickCursor(ClickCursorFor(p, leftClick, mineCxl, priceRecenter));
        }
        return false;
    }
    // A move event reports no button of its own, so only right presses and releases get in here.
    if (side != nullptr && m->button() == Qt::RightButton) {
        if (t == QEvent::MouseButtonPress) {
            // Taking a price arms nothing, so the matching release falls through and opens no
            // menu.
            if (rClickCursor && oeShown_) {
                PickSideBookPrice(side, m->position().toPoint());
                // A window system may refuse to move the pointer; the price is taken either way.
                if (QWidget* b = FindCtrl(this, side == bidGrid_ ? 1220 : 1219))
                    QCursor::setPos(b->mapToGlobal(b->rect().center()));
            } else {
                drag_.Arm(global.x(), global.y(), window()->x(), window()->y());
            }
            return true;
        }
        if (t == QEvent::MouseButtonRelease && drag_.Armed()) {
            // No dead zone is tested here: the window never moved, so the release opens the menu
            // wherever it happens.
            drag_.Disarm();
            ShowWindowMenu(global);
            return true;
        }
    }
    return false;
}

// Checks a held left press against the cell now under the last known pointer position, and returns
// true only when it has dropped that press. With a press on row 12 and row 14 now under the
// pointer, the press is dropped; with row 12 still there, nothing changes.
bool CDomeView::RefreshClickCursor() {
    if (!cursorClick || ladderGrid_ == nullptr || !leftDown_ || pressCell_.first < 1)
        return false;
    const CCellID hit = ladderGrid_->GetCellFromPt(lastPointer_);
    if (hit.row == pressCell_.first && hit.col == pressCell_.second)
        return false;
    // The grid forgets its press cell: the release reports no click, so no order moves.
    ladderGrid_->SetLeftClickDownCell(CCellID(-1, -1));
    leftDown_ = false;
    // Together with leftDown_ this makes a second call return at the first test until a new press
    // is recorded.
    pressCell_ = {-1, -1};
    if (hit.row > 0) {
        // Only the kind is filled in; the press has just ended, so the other fields keep their
        // defaults.
        PointerState p;
        p.kind = LadderKindAt(hit.col);
        ApplyClickCursor(ClickCursorFor(p, leftClick, mineCxl, priceRecenter));
    }
    return true;
}

void CDomeView::PickSideBookPrice(CGridCtrl* g, const QPoint& at) {
    const CCellID hit = g->GetCellFromPt(at);
    const auto& lines = g == bidGrid_ ? bidLines_ : askLines_;
    // Row 0 holds no line, so row 3 reads index 2. A row past the end, or a line without data,
    // leaves the price entry and the focus as they were.
    if (hit.row > 0 && hit.row <= static_cast<int>(lines.size()) && lines[static_cast<std::size_t>(hit.row - 1)].m_pRow != nullptr) {
        // The same decimals convert the stored integer price and format its text, so the entry
        // matches the ladder's precision.
        const int d = ladder_.Decimals();
        const CBidAskRow* r = lines[static_cast<std::size_t>(hit.row - 1)].m_pRow;
        priceEntry_->setEditText(QString::fromStdString(DoubleToF(FromPriceInt(r->m_nPrice, d), d)));
        priceEntry_->setFocus();
    }
}

// Right presses that reach the view itself share drag_ with FilterPointer, but here the release
// only ends the drag and shows no menu.
void CDomeView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        const QPoint g = e->globalPosition().toPoint();
        drag_.Arm(g.x(), g.y(), window()->x(), window()->y());
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

void CDomeView::mouseMoveEvent(QMouseEvent* e) {
    if (drag_.Armed() && (e->buttons() & Qt::RightButton)) {
        int x = 0, y = 0;
        const QPoint g = e->globalPosition().toPoint();
        drag_.FrameAt(g.x(), g.y(), x, y);
        window()->move(x, y);
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void CDomeView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton && drag_.Armed()) {
        drag_.Disarm();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

QAction* CDomeView::AddWindowCommand(QMenu* m, int textId, int command, bool checkable, bool checked) {
    QAction* a = m->addAction(QString::fromStdString(services_.LoadResString(textId)));
    a->setData(command);
    a->setCheckable(checkable);
    a->setChecked(checked);
    // Enabled and checked states are read once, when the entry is made; they stay right because
    // ShowWindowMenu builds a new menu each time.
    a->setEnabled(IsCommandEnabled(command));
    // The view tries the command first, and only one it does not handle goes out as a signal.
    // Passing this as the context drops the connection if the view is destroyed.
    connect(a, &QAction::triggered, this, [this, command] {
        if (!OnCommand(command))
            emit windowCommand(command);
    });
    return a;
}

QString CDomeView::WindowMenuTitle(WindowMenuPart part) const {
    const int id = part == WindowMenuPart::View ? 2613 : part == WindowMenuPart::Frame ? 2614 : 2615;
    return QString::fromStdString(services_.LoadResString(id));
}

void CDomeView::FillWindowMenuPart(QMenu* m, WindowMenuPart part) {
    switch (part) {
    case WindowMenuPart::View:
        // In this part the text id and the command are the same number; the Window part pairs
        // different ones, such as text 2607 with command 61728.
        AddWindowCommand(m, 32939, 32939, true, oeShown_);
        AddWindowCommand(m, 32940, 32940, true, posShown_);
        AddWindowCommand(m, 32917, 32917, true, showHeader);
        AddWindowCommand(m, 33160, 33160, true, showScroll);
        AddWindowCommand(m, 32942, 32942, false, false);
        AddWindowCommand(m, kHotkeyEditorCommand, kHotkeyEditorCommand, false, false);
        return;
    case WindowMenuPart::Frame:
        AddWindowCommand(m, 32804, 32804, true, frameMenuShown);
        AddWindowCommand(m, 33093, 33093, true, frameStatusShown);
        return;
    case WindowMenuPart::Window: {
        const struct { int id; int command; } sys[] = {{2607, 61728}, {2608, 61456}, {2609, 61440}, {2610, 61472}, {2611, 61488}};
        for (const auto& s : sys)
            AddWindowCommand(m, s.id, s.command, false, false);
        m->addSeparator();
        AddWindowCommand(m, 2612, 61536, false, false);
        return;
    }
    }
}

QMenu* CDomeView::BuildWindowMenu() {
    auto* menu = new QMenu(this);
    // The menu deletes itself on closing, and its parent, the view, deletes it if it was never
    // shown.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!ladderLayout_) {
        AddWindowCommand(menu, 106, 106, false, false);
        menu->addSeparator();
    }
    FillWindowMenuPart(menu->addMenu(WindowMenuTitle(WindowMenuPart::View)), WindowMenuPart::View);
    menu->addSeparator();
    FillWindowMenuPart(menu->addMenu(WindowMenuTitle(WindowMenuPart::Frame)), WindowMenuPart::Frame);
    menu->addSeparator();
    FillWindowMenuPart(menu->addMenu(WindowMenuTitle(WindowMenuPart::Window)), WindowMenuPart::Window);
    menu->addSeparator();
    AddWindowCommand(menu, 2616, 32893, false, false);
    AddWindowCommand(menu, 2617, 57665, false, false);
    return menu;
}

void CDomeView::ShowWindowMenu(const QPoint& global) {
    QMenu* menu = BuildWindowMenu();
    windowMenu_ = menu;
    // popup() returns at once while the menu is still open, so the choice arrives later through
    // the triggered connections.
    menu->popup(global);
}

} // namespace tvl::ladder
