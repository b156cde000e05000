// Price combo with spin buttons.
#include "gui/controls/PriceSpinCombo.h"

#include "gui/controls/Notify.h"
#include "gui/controls/KeyTables.h"

#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

// Joins a price combo and two stacked arrow buttons into one field that reports to its parent
// through a single signal. Arrow clicks, repeated while a button is held, go through OnSpinDelta
// to the combo's edit, which does the stepping. The buttons refuse focus, so a click leaves it
// where it was, and focus given to the whole control lands in the combo. Text and selection
// changes are also sent under this control's own id, read at the time of sending, so the id may be
// set after construction.
CPriceSpinCombo::CPriceSpinCombo(QWidget* parent)
    : QWidget(parent), m_combo(new CPriceCombo(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    SetCtrlId(m_combo, 601);
    SetCtrlId(m_up, 602);
    SetCtrlId(m_down, 602);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    m_combo->setFont(parent ? parent->font() : font());
    m_combo->setToolTip(TvlItemString({0, 2781, "Price"}));
    setFocusProxy(m_combo);
    connect(m_up, &QToolButton::clicked, this, [this] { OnSpinDelta(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { OnSpinDelta(-1); });
    connect(m_combo, &CBaseCombo::command, this, [this](int low, int code) {
        emit command(low, code); // relayed unchanged
        if (code == TvlNotify::EnChange)
            emit command(GetCtrlId(this), TvlNotify::EnChange);
    });
    connect(m_combo, &QComboBox::currentIndexChanged, this,
            [this] { emit command(GetCtrlId(this), TvlNotify::CbnSelChange); });
    setMinimumHeight(m_combo->sizeHint().height());
}

void CPriceSpinCombo::GoToNextCtrl() { TvlGoToNextCtrl(this); }

void CPriceSpinCombo::OnSpinDelta(int delta)
{
    m_combo->GetEdit()->IncrementPrice(delta, true, false, true);
}

void CPriceSpinCombo::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    const int R = width(), B = height();
    // The down button takes the odd pixel: a height of 25 gives 12 above and 13 below.
    m_combo->setGeometry(0, 0, R - w, B);
    m_up->setGeometry(R - w, 0, w, B / 2);
    m_down->setGeometry(R - w, B / 2, w, B - B / 2);
}
