// Spin arrows.
#include "FrontEnd/Zari/dialogs/SpinButtons.h"

#include "platform/ui/CtrlId.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace tvl::dialogs {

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
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        box->addWidget(b);
    }
    connect(m_pUp, &QToolButton::clicked, this, [this] { Press(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Press(-1); });
}

} // namespace tvl::dialogs
