// The shared key, drag and tooltip handling of the two order forms.
#include "FrontEnd/Zari/level1/ui/L1FormEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/CtrlId.h"

#include "gui/payload/DragAndDropInfo.h"

namespace l1ui {

void FollowTextInTip(QComboBox* combo)
{
    const auto tip = [combo] { combo->setToolTip(combo->currentText().left(79)); };
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, tip);
    QObject::connect(combo, &QComboBox::editTextChanged, combo, tip);
}

QWidget* MakeSpinArrows(QWidget* parent, int id, const std::function<void(int direction)>& step)
{
    auto* spin = new QWidget(parent);
    SetCtrlId(spin, id);
    auto* col = new QVBoxLayout(spin);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (auto [arrow, dir] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(spin);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        col->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, spin, [step, d = dir] { step(d); });
    }
    return spin;
}

void WatchFormControls(QObject* filter, QPushButton* send, QComboBox* symbol)
{
    send->installEventFilter(filter);
    symbol->lineEdit()->installEventFilter(filter);
}

namespace {
void StartSymbolDrag(QWidget* source, const QString& symbol)
{
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(symbol.toStdString());
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(info.IncodeFixString()));
    auto* drag = new QDrag(source);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}
} // namespace

bool HandleFormEvent(QObject* watched, QEvent* event, QPushButton* send, QComboBox* symbol, CL1SymbolDrag& drag,
                     QWidget* source)
{
    // Enter on the focused Send button sends, as a press does (the window's own Enter rules, which
    // may transmit, have had the key first).
    if (watched == send && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat() &&
            !(k->modifiers() & Qt::ControlModifier)) {
            send->click();
            return true;
        }
    }
    if (watched != symbol->lineEdit())
        return false;
    if (event->type() == QEvent::KeyPress) {
        // Backspace in the symbol field starts a new symbol: the whole text goes, not one letter
        // (quick entry has taken its keys before the form sees them).
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Backspace && !k->isAutoRepeat())
            symbol->lineEdit()->clear();
    } else if (event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        drag.Armed = m->button() == Qt::LeftButton;
        drag.From = m->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        drag.Armed = false;
    } else if (event->type() == QEvent::MouseMove && drag.Armed) {
        // A plain click still places the cursor: the drag starts only once the mouse has moved.
        auto* m = static_cast<QMouseEvent*>(event);
        if ((m->globalPosition().toPoint() - drag.From).manhattanLength() >= QApplication::startDragDistance()) {
            drag.Armed = false;
            if (!symbol->currentText().trimmed().isEmpty()) {
                StartSymbolDrag(source, symbol->currentText().trimmed());
                return true;
            }
        }
    }
    return false;
}

} // namespace l1ui
