// The plain form's smaller parts: Clear, the quantity's up-down control, the extended-form button,
// the price label, the account and destination tooltips, and the symbol drag and text drop.
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/payload/DragAndDropInfo.h"

namespace {
// A tooltip holds at most 79 characters of the combo's text.
void FollowTextInTip(QComboBox* combo)
{
    const auto tip = [combo] { combo->setToolTip(combo->currentText().left(79)); };
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, tip);
    QObject::connect(combo, &QComboBox::editTextChanged, combo, tip);
}
} // namespace

void CLevelOneView::BuildExtras()
{
    using l1ui::Id;
    m_pQtySpin = Id(new QWidget(this), 1320);
    auto* up = new QToolButton(m_pQtySpin);
    auto* down = new QToolButton(m_pQtySpin);
    auto* col = new QVBoxLayout(m_pQtySpin);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (auto [b, arrow, dir] : {std::tuple{up, Qt::UpArrow, 1}, std::tuple{down, Qt::DownArrow, -1}}) {
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        col->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, d = dir] { emit qtySpin(d); });
    }
    m_pClear = Id(new QPushButton(l1ui::Res(4600, "Clear"), this), 1127);
    connect(m_pClear, &QPushButton::clicked, this, &CLevelOneView::clearPressed);
    m_pExtended = Id(new QPushButton(">>", this), 32789);
    m_pExtended->setFocusPolicy(Qt::NoFocus);
    connect(m_pExtended, &QPushButton::clicked, this, &CLevelOneView::extendedViewWanted);
    m_pPriceLabel = Id(new QLabel(this), 1224);
    FollowTextInTip(m_pAcct);
    FollowTextInTip(m_pDest);
    connect(m_pDest, &QComboBox::currentTextChanged, this, [this] { UpdatePriceLabel(); });
    UpdatePriceLabel();
    setAcceptDrops(true);
    m_pSymbol->lineEdit()->installEventFilter(this);
}

QComboBox* CLevelOneView::PriceCombo() const { return m_pPriceSpin->GetCombo(); }

CPriceEdit* CLevelOneView::PriceEdit() const { return m_pPrice; }

void CLevelOneView::UpdatePriceLabel()
{
    const bool swipe = m_pDest->currentText() == QLatin1String("SWIPE");
    m_pPriceLabel->setText(swipe ? l1ui::Res(2897, "Swipe Price") : l1ui::Res(2898, "Stop Price"));
}

void CLevelOneView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CLevelOneView::dragMoveEvent(QDragMoveEvent* e) { e->acceptProposedAction(); }

void CLevelOneView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    e->acceptProposedAction();
    emit textDropped(e->mimeData());
}

// A left-button drag out of the symbol field carries the symbol ("1=SYM~"); a plain click still
// places the cursor, so the drag starts only once the mouse has moved.
bool CLevelOneView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSymbol->lineEdit()) {
        QPoint& pressedAt = m_DragFrom;
        bool& pressed = m_bDragArmed;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            pressed = m->button() == Qt::LeftButton;
            pressedAt = m->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            pressed = false;
        } else if (event->type() == QEvent::MouseMove && pressed) {
            auto* m = static_cast<QMouseEvent*>(event);
            if ((m->globalPosition().toPoint() - pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
                pressed = false;
                if (!m_pSymbol->currentText().trimmed().isEmpty()) {
                    StartSymbolDrag();
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CLevelOneView::StartSymbolDrag()
{
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(m_pSymbol->currentText().trimmed().toStdString());
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(info.IncodeFixString()));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}
