// The panel's widgets by kind: time edits, number fields with arrows, lists, tick boxes and the
// free text; every change goes to the model, whose enabling rules then redraw the others.
#include "FrontEnd/Zari/algo/ui/AlgoPanel.h"

#include "FrontEnd/Zari/algo/window/AlgoSymbolRules.h"
#include "gui/controls/ComboFit.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QValidator>
#include <algorithm>

namespace {
using K = AlgoFieldKind;

// Refuses the record separators as they are typed.
class CPanelTextGuard final : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the keystroke or paste and keep its previous text.
    State validate(QString& input, int&) const override
    {
        return AlgoTypedTextAllowed(input.toStdString()) ? Acceptable : Invalid;
    }
};

// Up and Down on a number field run its arrows.
class CArrowKeys final : public QObject {
public:
    CArrowKeys(QObject* parent, std::function<void(bool)> spin) : QObject(parent), m_Spin(std::move(spin)) {}
    // Returning true swallows the arrow key, so the line edit never acts on it; other keys and
    // events pass through untouched.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        m_Spin(key == Qt::Key_Up);
        return true;
    }

private:
    std::function<void(bool)> m_Spin;
};

// Text that is not six characters long, such as a time not yet set, shows as 000000, since a time
// edit has no empty state.
QString TimeDisplay(const std::string& hhmmss)
{
    return hhmmss.size() == 6 ? QString::fromStdString(hhmmss) : QString("000000");
}
} // namespace

// Takes ownership of the model and makes one control for each of its fields that the template also
// lists. Handlers write what the trader enters to the model through Take or Spin, and ShowStates
// carries the model's values and enabling back to the widgets. The model is thus the one place
// that holds the values.
CAlgoPanel::CAlgoPanel(std::unique_ptr<CAlgoPanelModel> model, QWidget* parent)
    : QWidget(parent), m_pModel(std::move(model))
{
    SetCtrlId(this, m_pModel->TemplateId());
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const std::vector<int>& form = AlgoTemplateControls(m_pModel->TemplateId());
    // Counts only the fields that are placed, so a field left out by the template leaves no gap in
    // the grid.
    int slot = 0;
    for (const AlgoFieldSpec& f : m_pModel->Fields()) {
        if (std::find(form.begin(), form.end(), f.Id) == form.end())
            continue;
        const int id = f.Id;
        QWidget* control = nullptr;
        switch (f.Kind) {
        case K::Time: {
            auto* t = new QTimeEdit(this);
            t->setDisplayFormat("HH:mm:ss");
            connect(t, &QTimeEdit::timeChanged, this,
                    [this, id](const QTime& v) { Take(id, v.toString("HHmmss").toStdString()); });
            control = t;
            break;
        }
        case K::Whole:
        case K::Real: {
            auto* box = new QWidget(this);
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            auto* e = new QLineEdit(box);
            SetCtrlId(e, id);
            e->setMaxLength(20);
            row->addWidget(e, 1);
            // Shared by both buttons and the Up and Down keys. The model works out the new number,
            // and the edit then shows the model's text, not a sum of its own.
            auto spin = [this, id, e](bool up) {
                m_pModel->Spin(id, up);
                const QSignalBlocker quiet(e);
                e->setText(QString::fromStdString(m_pModel->Text(id)));
                e->selectAll();
                ShowStates(id);
            };
            for (bool up : {true, false}) {
                auto* b = new QToolButton(box);
                b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
                b->setFixedSize(14, 11);
                // Keeps the keyboard focus where it was when an arrow is clicked.
                b->setFocusPolicy(Qt::NoFocus);
                connect(b, &QToolButton::clicked, this, [spin, up] { spin(up); });
                row->addWidget(b);
            }
            // The filter is a child of the edit and is deleted with it.
            e->installEventFilter(new CArrowKeys(e, spin));
            connect(e, &QLineEdit::textEdited, this, [this, id](const QString& s) { Take(id, s.toStdString()); });
            // The inner edit is registered, not the box around it, so Control, FocusControl and
            // ShowStates reach the widget that holds the text.
            m_Controls[id] = e;
            control = box;
            break;
        }
        case K::QtyChoice:
        case K::Choice: {
            QWidget* box = this;
            QHBoxLayout* row = nullptr;
            if (f.Kind == K::QtyChoice) {
                box = new QWidget(this);
                row = new QHBoxLayout(box);
                row->setContentsMargins(0, 0, 0, 0);
                row->setSpacing(0);
            }
            auto* c = new QComboBox(box);
            tvlgui::SetComboEditable(c, f.Kind == K::QtyChoice);
            // Enter on a typed quantity must not add it to the list of choices.
            c->setInsertPolicy(QComboBox::NoInsert);
            {
                // Filling the list is no choice of the trader's.
                const QSignalBlocker quiet(c);
                for (const std::string& item : m_pModel->Items(id))
                    c->addItem(QString::fromStdString(item));
            }
            connect(c, &QComboBox::currentTextChanged, this, [this, id](const QString& s) { Take(id, s.toStdString()); });
            control = c;
            if (row != nullptr) {
                // A quantity choice steps its number with arrows of its own, within the field's range.
                row->addWidget(c, 1);
                for (bool up : {true, false}) {
                    auto* b = new QToolButton(box);
                    b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
                    b->setFixedSize(14, 11);
                    b->setFocusPolicy(Qt::NoFocus);
                    connect(b, &QToolButton::clicked, this, [this, id, c, up] {
                        m_pModel->Spin(id, up);
                        // currentTextChanged also fires for changes made by code; unblocked, it
                        // would send the model's own text back through Take.
                        const QSignalBlocker quiet(c);
                        c->setEditText(QString::fromStdString(m_pModel->Text(id)));
                        ShowStates(id);
                    });
                    row->addWidget(b);
                }
                SetCtrlId(c, id);
                m_Controls[id] = c;
                control = box;
            }
            break;
        }
        case K::Check: {
            auto* b = new QCheckBox(QString::fromUtf8(f.Label), this);
            connect(b, &QCheckBox::toggled, this, [this, id](bool on) { Take(id, on ? "1" : "0"); });
            control = b;
            break;
        }
        case K::Text: {
            auto* e = new QLineEdit(this);
            e->setValidator(new CPanelTextGuard(e));
            connect(e, &QLineEdit::textEdited, this, [this, id](const QString& s) { Take(id, s.toStdString()); });
            control = e;
            break;
        }
        }
        // Number fields and quantity choices registered their inner widget above. For the other
        // kinds the control is itself the widget that holds the value.
        if (!m_Controls.count(id)) {
            SetCtrlId(control, id);
            m_Controls[id] = control;
        }
        // Three fields to a row, each with a label column and a control column: slot 4 gives row
        // 1, label in column 2, control in column 3. A tick box carries its own text, so its label
        // column stays empty.
        const int row = slot / 3, column = (slot % 3) * 2;
        if (f.Kind != K::Check) {
            auto* label = new QLabel(QString::fromUtf8(f.Label), this);
            grid->addWidget(label, row, column);
            m_Labels[id] = label;
        }
        grid->addWidget(control, row, column + 1);
        ++slot;
    }
    // Gives the spare height to an empty row below the last field, so the fields stay together at
    // the top. With 7 fields the last row is 2 and row 3 stretches.
    grid->setRowStretch(slot / 3 + 1, 1);
    setStyleSheet("QLineEdit, QComboBox, QTimeEdit { background: rgb(45,45,45); }"
                  "QLineEdit:disabled, QComboBox:disabled, QTimeEdit:disabled { color: rgb(110,110,110); background: rgb(32,32,32); }"
                  "QLabel:disabled, QCheckBox:disabled { color: rgb(110,110,110); }");
    for (QComboBox* c : findChildren<QComboBox*>())
        tvlgui::KeepLongestItemReadable(c); // "Close Included" whole beside the skin's arrow
    // Puts the model's starting values and enabled states into the new widgets.
    Show();
}

// Answers null for an id the template left out, so callers have to test the result.
QWidget* CAlgoPanel::Control(int id) const
{
    const auto it = m_Controls.find(id);
    return it == m_Controls.end() ? nullptr : it->second;
}

// The road for the trader's own input. The field being edited is left out of the redraw, because
// rewriting its text would move the cursor while he types.
void CAlgoPanel::Take(int id, const std::string& text)
{
    m_pModel->SetText(id, text);
    ShowStates(id);
}

// The road for values set by code: here the field itself is redrawn too, so it shows what the
// model made of the text.
void CAlgoPanel::SetValue(int id, const std::string& text)
{
    m_pModel->SetText(id, text);
    Show();
}

void CAlgoPanel::Show() { ShowStates(0); }

// Redraws the panel from the model. The field named by except keeps its text but still gets its
// enabled state; Show passes 0 to leave none out.
void CAlgoPanel::ShowStates(int except)
{
    for (const auto& [id, w] : m_Controls) {
        const bool on = m_pModel->Enabled(id);
        // A control inside a box is enabled through that box, so its arrow buttons go grey along
        // with it.
        QWidget* outer = w->parentWidget() != this ? w->parentWidget() : w;
        outer->setEnabled(on);
        if (auto it = m_Labels.find(id); it != m_Labels.end())
            it->second->setEnabled(on);
        if (id == except)
            continue;
        const QString text = QString::fromStdString(m_pModel->Text(id));
        // Time edits, lists and tick boxes also signal changes made by code. Without the block,
        // each value written here would go back through Take and start another redraw in the
        // middle of this loop.
        const QSignalBlocker quiet(w);
        if (auto* t = qobject_cast<QTimeEdit*>(w))
            t->setTime(QTime::fromString(TimeDisplay(m_pModel->Text(id)), "HHmmss"));
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Text that is not in the list gives -1, which clears the selection. An editable list
            // then shows it as typed text, so the order matters: a quantity of 250 missing from
            // the choices is cleared first and written after.
            const int at = c->findText(text);
            c->setCurrentIndex(at);
            if (c->isEditable() && at < 0)
                c->setEditText(text);
        } else if (auto* b = qobject_cast<QCheckBox*>(w))
            b->setChecked(text == "1");
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
    }
}

// Does nothing for an id without a control. In a line edit the text is also selected, so that
// typing replaces it.
void CAlgoPanel::FocusControl(int id)
{
    if (QWidget* w = Control(id)) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
}
