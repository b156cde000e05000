// Spin arrows.
#include "FrontEnd/Zari/dialogs/SpinButtons.h"

#include "platform/ui/CtrlId.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tvl::dialogs {

// Puts two arrow buttons beside a field and reports their presses as steps. A click goes to Press,
// which moves the position within the range and emits deltaPos, and FieldWithSpin passes that on
// to the caller's step function. SetRange and SetPos change the position without a signal, so
// setting up causes no step.
CSpinButtons::CSpinButtons(QWidget* parent, int id) : QWidget(parent)
{
    SetCtrlId(this, id);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_pUp = new QToolButton(this);
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown = new QToolButton(this);
    m_pDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_pUp, m_pDown}) {
        b->setFixedSize(16, 11);
        // A held arrow repeats its click, and each repeat is a full Press.
        b->setAutoRepeat(true);
        // The keyboard focus stays in the field while the arrows are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        box->addWidget(b);
    }
    connect(m_pUp, &QToolButton::clicked, this, [this] { Press(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Press(-1); });
}

void CSpinButtons::Press(int delta)
{
    // The position moves by one whatever the size of delta, and 0 counts as down. At 32767,
    // Press(1) gives 32768 and returns without a signal.
    const int next = m_nPos + (delta > 0 ? 1 : -1);
    if (next < m_nLow || next > m_nHigh)
        return;
    m_nPos = next;
    emit deltaPos(delta);
}

void CSpinButtons::SetRange(int low, int high)
{
    // Bounds may come in either order; sorting them also keeps the std::clamp in SetPos valid,
    // which needs low <= high. The old position is then pulled into the new range.
    m_nLow = std::min(low, high);
    m_nHigh = std::max(low, high);
    SetPos(m_nPos);
}

void CSpinButtons::SetPos(int pos) { m_nPos = std::clamp(pos, m_nLow, m_nHigh); }

QWidget* FieldWithSpin(QWidget* parent, QWidget* field, int spinId, std::function<void(int)> step)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    field->setParent(row);
    h->addWidget(field, 1);
    auto* spin = new CSpinButtons(row, spinId);
    spin->SetRange(CSpinButtons::kLow, CSpinButtons::kHigh);
    spin->SetPos(CSpinButtons::kMiddle);
    // With row as context the connection ends when the row is destroyed.
    QObject::connect(spin, &CSpinButtons::deltaPos, row,
                     [step = std::move(step)](int delta) { step(delta > 0 ? 1 : -1); });
    h->addWidget(spin);
    return row;
}

} // namespace tvl::dialogs
