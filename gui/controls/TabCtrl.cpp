// Disabled-tab navigation and drawing, and the tabbed frame's view switching.
#include "gui/controls/TabCtrl.h"

#include "gui/skin/Skin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

// Steers a tab bar around tabs that may not be selected and, in a second class, keeps several
// views in one frame with one shown at a time. Keys look for a target with NextEnabledTab or
// PrevEnabledTab, ask CanLeaveTab, and then go through SetActiveTab, where a tabChanging listener
// can still refuse. A mouse press takes another path: it is checked first, Qt makes the change,
// and only tabChanged is sent. In the frame, a view's place in the list is also its tab index.
CTvlTabCtrl::CTvlTabCtrl(QWidget* parent) : QTabBar(parent) {}

void CTvlTabCtrl::Init()
{
    if (count() > 0 && !IsTabSelectable(0)) {
        // Wrapping from 0 tries the other tabs in order; -1 means none can be selected, and the
        // current tab then stays.
        const int n = NextEnabledTab(0, true);
        if (n >= 0)
            SetActiveTab(n);
    }
}

// Does not ask IsTabSelectable or CanLeaveTab; the key handlers do so beforehand. A listener
// refuses by clearing the flag during the signal, as the pointer refers to a local that is read
// right after it.
bool CTvlTabCtrl::SetActiveTab(int tab)
{
    bool allow = true;
    emit tabChanging(currentIndex(), &allow);
    if (!allow)
        return false;
    setCurrentIndex(tab);
    emit tabChanged(tab);
    return true;
}

int CTvlTabCtrl::NextEnabledTab(int from, bool wrap) const
{
    const int n = count();
    // From -1 there is no current tab to leave out, so all n are tried; otherwise n - 1 steps stop
    // short of the starting tab. With four tabs, from 2 with wrapping, the order is 3, 0, 1.
    const int steps = from < 0 ? n : n - 1;
    for (int k = 1; k <= steps; ++k) {
        int i = from + k;
        if (i >= n) {
            if (!wrap)
                break;
            i -= n;
        }
        if (IsTabSelectable(i))
            return i;
    }
    return -1;
}

int CTvlTabCtrl::PrevEnabledTab(int from, bool wrap) const
{
    const int n = count();
    // With no valid start, wrapping searches from the last tab down; without wrapping there is
    // nothing before it, so the answer is -1.
    if (from < 0 || from >= n) {
        if (!wrap)
            return -1;
        for (int i = n - 1; i >= 0; --i)
            if (IsTabSelectable(i))
                return i;
        return -1;
    }
    // The starting tab is not tried again: with four tabs, from 1 with wrapping, the order is 0,
    // 3, 2.
    for (int k = 1; k <= n - 1; ++k) {
        int i = from - k;
        if (i < 0) {
            if (!wrap)
                break;
            i += n;
        }
        if (IsTabSelectable(i))
            return i;
    }
    return -1;
}

// Returns true for a handled key even when no tab could be reached or leaving was refused, so the
// caller can treat the key as used up.
bool CTvlTabCtrl::TranslatePropSheetKey(QKeyEvent* e)
{
    if (e->type() != QEvent::KeyPress || !(e->modifiers() & Qt::ControlModifier))
        return false;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    int target = -2;
    const int cur = currentIndex();
    switch (e->key()) {
    case Qt::Key_Tab: target = shift ? PrevEnabledTab(cur, true) : NextEnabledTab(cur, true); break;
    // Qt usually reports Shift+Tab as this separate key, so it needs its own case.
    case Qt::Key_Backtab: target = PrevEnabledTab(cur, true); break;
    case Qt::Key_PageDown: target = shift ? PrevEnabledTab(cur, true) : NextEnabledTab(cur, true); break;
    case Qt::Key_PageUp: target = PrevEnabledTab(cur, true); break;
    default: return false;
    }
    if (target >= 0 && CanLeaveTab(cur))
        SetActiveTab(target);
    return true;
}

void CTvlTabCtrl::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        const int cur = currentIndex();
        // Unlike the Ctrl keys, the arrows stop at either end. The key is accepted there too,
        // which keeps QTabBar's own arrow handling from running.
        const int t = e->key() == Qt::Key_Left ? PrevEnabledTab(cur, false) : NextEnabledTab(cur, false);
        if (t >= 0 && CanLeaveTab(cur))
            SetActiveTab(t);
        e->accept();
        return;
    }
    QTabBar::keyPressEvent(e);
}

void CTvlTabCtrl::mousePressEvent(QMouseEvent* e)
{
    const int hit = tabAt(e->position().toPoint());
    // A press beside the tabs has no tab to check but still needs leave to go from the current
    // one.
    const bool allowed = (hit < 0 || IsTabSelectable(hit)) && CanLeaveTab(currentIndex());
    if (!allowed) {
        e->accept(); // the change is cancelled
        return;
    }
    const int before = currentIndex();
    QTabBar::mousePressEvent(e);
    // The base class may leave the index as it was, for instance on a press on the current tab, so
    // the signal depends on a comparison.
    if (currentIndex() != before)
        emit tabChanged(currentIndex());
}

void CTvlTabCtrl::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        // The style draws just the tab's shape; the label comes from OnDrawText.
        opt.text.clear();
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        OnDrawText(p, tabRect(i).translated(1, 3), tabText(i).left(127), !IsTabSelectable(i), i == currentIndex());
    }
}

void CTvlTabCtrl::OnDrawText(QPainter& p, const QRect& r, const QString& text, bool disabled, bool /*selected*/)
{
    if (!disabled) {
        p.setPen(SkinQColor(kColorBtnFace));
        p.drawLine(r.left(), r.bottom() - 5, r.left() + r.width() - 2, r.bottom() - 5);
    }
    // Takes back the three pixels paintEvent moved the rectangle down; the line above is placed by
    // the unshifted one.
    const QRect tr = r.adjusted(0, -3, 0, -3);
    p.setPen(SkinQColor(disabled ? kColorBtnHighlight : kColorBtnText));
    p.drawText(tr, Qt::AlignCenter | Qt::TextSingleLine, text);
    // The grey copy goes one pixel up and left over the highlight copy, giving an engraved look;
    // in the reverse order the highlight would cover the grey.
    if (disabled) {
        p.setPen(SkinQColor(kColorGrayText));
        p.drawText(tr.translated(-1, -1), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

// --- tabbed frame

CTabbedFrameWnd::CTabbedFrameWnd(QWidget* parent) : QMainWindow(parent), m_client(new QWidget(this)), m_tabs(new QTabBar(m_client))
{
    setCentralWidget(m_client);
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setFont(QApplication::font());
    m_tabs->setFocusPolicy(Qt::TabFocus);
}

QRect CTabbedFrameWnd::DisplayArea() const
{
    const int tabH = m_tabs->sizeHint().height();
    // Leaves the tab strip and a two-pixel gap at the bottom: a client 300 high with tabs of 24
    // gives the view 274. The clamp keeps a very low window from producing a negative height.
    return QRect(0, 0, m_client->width(), std::max(0, m_client->height() - tabH - 2));
}

void CTabbedFrameWnd::RecalcLayout()
{
    const int tabH = m_tabs->sizeHint().height();
    m_tabs->setGeometry(0, m_client->height() - tabH, m_client->width(), tabH);
    // Hidden views are sized as well, so a later switch only has to show them.
    for (QWidget* v : m_views)
        v->setGeometry(DisplayArea());
}

void CTabbedFrameWnd::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    RecalcLayout();
}

bool CTabbedFrameWnd::AddView(const std::function<QWidget*(QWidget* parent)>& factory)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An empty factory or a null result ends in false with the views unchanged, after the cursor
    // has been restored.
    QWidget* v = factory ? factory(m_client) : nullptr;
    QApplication::restoreOverrideCursor();
    if (!v)
        return false;
    // Puts the view inside the client area even if the factory did not use the parent it was
    // given.
    v->setParent(m_client);
    m_pCurrentView = v;
    m_views.push_back(v);
    if (m_views.size() > 1)
        RecalcLayout();
    else
        v->setGeometry(DisplayArea());
    SetActiveView(static_cast<int>(m_views.size()) - 1);
    return true;
}

void CTabbedFrameWnd::SetActiveView(int index)
{
    if (index == -1 || index == m_nActiveIndex || index < 0 || index >= static_cast<int>(m_views.size()))
        return; // an index outside the views changes nothing
    // Before the first view is activated there is no previous one to disable and hide.
    if (m_nActiveIndex >= 0 && m_nActiveIndex < static_cast<int>(m_views.size())) {
        m_views[static_cast<size_t>(m_nActiveIndex)]->setEnabled(false);
        m_views[static_cast<size_t>(m_nActiveIndex)]->hide();
    }
    QWidget* v = m_views[static_cast<size_t>(index)];
    v->setEnabled(true);
    v->show();
    // Comes after enabling and showing, since a disabled widget cannot take the focus.
    v->setFocus();
    m_pCurrentView = v;
    m_nActiveIndex = index;
    // There may be fewer tabs than views; the view is still switched, and the tab bar keeps its
    // selection.
    if (index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}
