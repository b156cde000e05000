// Edits with up-down arrows and the price control of the window's dialogs and settings page: the
// arrows and the Up/Down keys share one step, and the arrows follow the edit's enabling.
#include "FrontEnd/Zari/aoe/ui/AoeUpDown.h"

#include "gui/controls/EditCombos.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/skin/ComboPopups.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

// The Up and Down keys of an edit, stepped like its arrows; the arrows follow its enabling.
class CAoeStepKeys : public QObject {
public:
    // Parenting the filter to the edit ties its life to the edit's: Qt deletes both together, so
    // nothing has to keep or free it.
    CAoeStepKeys(QLineEdit* edit, QWidget* arrows, std::function<void(int)> step)
        : QObject(edit), m_edit(edit), m_arrows(arrows), m_step(std::move(step))
    {
        edit->installEventFilter(this);
        // The filter only sees later changes, so the arrows take the edit's present state once
        // here; without this an edit disabled beforehand would show live arrows.
        arrows->setEnabled(edit->isEnabled());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
        // value. The event is not eaten and still reaches the edit.
        if (event->type() == QEvent::EnabledChange)
            m_arrows->setEnabled(m_edit->isEnabled());
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                // Up gives +1 and Down -1, the signs the arrow buttons use. Returning true then
                // eats the key, so neither the edit nor a parent widget acts on it too.
                m_step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_edit;
    QWidget* m_arrows;
    std::function<void(int)> m_step;
};

} // namespace

// The edit moves into the new cell, which owns it from then on. The step is copied three times,
// into each arrow and into the key filter, so state it must share has to be captured by reference
// or pointer. It must not be empty, since calling an empty std::function throws.
QWidget* AoeWithUpDown(QLineEdit* edit, unsigned upDownId, std::function<void(int)> step, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    edit->setParent(cell);
    row->addWidget(edit, 1);
    auto* arrows = new QWidget(cell);
    arrows->setProperty("ctrlId", upDownId);
    auto* col = new QVBoxLayout(arrows);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (const auto& [arrow, dir, name] : {std::tuple{Qt::UpArrow, 1, "up"}, std::tuple{Qt::DownArrow, -1, "down"}}) {
        auto* b = new QToolButton(arrows);
        b->setObjectName(name);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        // A click leaves the keyboard focus in the edit, so using an arrow does not end the
        // editing there.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        col->addWidget(b);
        // The step and direction are captured by value because the lambda outlives the loop. With
        // the edit as context object, Qt drops the connection when the edit is destroyed.
        QObject::connect(b, &QToolButton::clicked, edit, [step, d = dir] { step(d); });
    }
    row->addWidget(arrows);
    new CAoeStepKeys(edit, arrows, step);
    return cell;
}

CPriceSpinCombo* AoePriceControl(const std::vector<std::string>& words, const std::string& text,
                                 const CAoePriceIncs& incs, QWidget* parent)
{
    auto* spin = new CPriceSpinCombo(parent);
    spin->setProperty("ctrlId", 1178);
    CPriceCombo* combo = spin->GetCombo();
    tvlgui::SetComboEditable(combo, true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& w : words)
        if (!w.empty())
            combo->addItem(QString::fromStdString(w));
    // A listed text is selected; any other is only shown. With the words Bid and Ask and the text
    // 12.50, findText gives -1, so 12.50 goes into the edit field and the list keeps its two
    // items.
    const int at = combo->findText(QString::fromStdString(text));
    if (at >= 0)
        combo->setCurrentIndex(at);
    else
        combo->setEditText(QString::fromStdString(text));
    CPriceEdit* edit = combo->GetEdit();
    // An increment of zero or less falls back to 0.01, so the plain step is never zero or
    // reversed. The other three are passed on as they are.
    edit->SetIncAmt(incs.Inc > 0 ? incs.Inc : 0.01);
    edit->SetIncAmtLR(incs.IncLR);
    edit->SetShiftIncAmt(incs.Shift);
    edit->SetShiftIncAmtLR(incs.ShiftLR);
    return spin;
}
