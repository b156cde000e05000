// The plain form's smaller parts: Clear, the quantity's up-down control, the extended-form button,
// the painted captions and the price label, the account and destination tooltips, and the symbol
// drag and text drop.
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"
#include "FrontEnd/Zari/level1/ui/L1FormEvents.h"
#include "FrontEnd/Zari/level1/ui/L1SideLook.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/payload/DragAndDropInfo.h"
#include "gui/skin/Skin.h"


void CLevelOneView::BuildExtras()
{
    using l1ui::Id;
    m_pQtySpin = l1ui::MakeSpinArrows(this, 1320, [this](int d) { emit qtySpin(d); });
    m_pClear = Id(new QPushButton(l1ui::Res(4600, "Clear"), this), 1127);
    connect(m_pClear, &QPushButton::clicked, this, &CLevelOneView::clearPressed);
    m_pExtended = Id(new QPushButton(">>", this), 32789);
    m_pExtended->setFocusPolicy(Qt::NoFocus);
    connect(m_pExtended, &QPushButton::clicked, this, &CLevelOneView::extendedViewWanted);
    l1ui::FollowTextInTip(m_pAcct);
    l1ui::FollowTextInTip(m_pDest);
    connect(m_pDest, &QComboBox::currentTextChanged, this, [this] { UpdatePriceLabel(); });
    setAcceptDrops(true);
    l1ui::WatchFormControls(this, m_pSend, m_pSymbol);
}

QComboBox* CLevelOneView::PriceCombo() const { return m_pPriceSpin->GetCombo(); }

CPriceEdit* CLevelOneView::PriceEdit() const { return m_pPrice; }

void CLevelOneView::UpdatePriceLabel()
{
    const bool swipe = m_pDest->currentText() == QLatin1String("SWIPE");
    m_Captions.SetText(kPriceCaption, swipe ? l1ui::Res(2897, "Swipe Price") : l1ui::Res(2898, "Stop Price"));
}

namespace {
// The captions' ids in the order they were added: the fields' texts, then the price label.
constexpr int kCaptionIds[] = {2619, 2620, 2724, 2624, 2729, 2728, 1224};
} // namespace

int CLevelOneView::CaptionIndex(int id)
{
    for (int i = 0; i < int(std::size(kCaptionIds)); ++i)
        if (kCaptionIds[i] == id)
            return i;
    return -1;
}

QString CLevelOneView::CaptionText(int id) const
{
    const int i = CaptionIndex(id);
    return i < 0 ? QString() : m_Captions.Text(i);
}

QRect CLevelOneView::CaptionRect(int id) const
{
    const int i = CaptionIndex(id);
    return i < 0 ? QRect() : m_Captions.Rect(i);
}

// The captions in the colours their labels took: the side look's light text once the form has its
// sheet (the palette's before), on the ground the skin's sheet gives every widget.
void CLevelOneView::paintEvent(QPaintEvent* e)
{
    if (!m_Captions.AnyIn(e->region()))
        return;
    const QColor text = styleSheet().isEmpty() ? palette().color(QPalette::WindowText) : l1ui::SideTextColour();
    std::optional<QColor> ground;
    if (IsSkinned() && !qApp->styleSheet().isEmpty())
        ground = ColorRefToQColor(SkinPalette::Background);
    QPainter p(this);
    m_Captions.Paint(p, e->region(), text, ground);
}

void CLevelOneView::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_Captions.MeasureAll();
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

bool CLevelOneView::eventFilter(QObject* watched, QEvent* event)
{
    if (l1ui::HandleFormEvent(watched, event, m_pSend, m_pSymbol, m_Drag, this))
        return true;
    return QWidget::eventFilter(watched, event);
}
