// The watcher behind KeepTypedSymbolOnEnter: on Enter, a proposed tail is removed before the
// edit would take it, so what the trader typed is what the box enters.
#include "gui/controls/TypedSymbolEnter.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class CTypedSymbolWatcher : public QObject {
public:
    explicit CTypedSymbolWatcher(QComboBox* box) : QObject(box), m_pBox(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                DropProposedTail();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The completer's proposal is the selected rest of the text after what was typed; a selection
    // the trader made from the start (everything selected) is no proposal and stays.
    void DropProposedTail()
    {
        QLineEdit* edit = m_pBox->lineEdit();
        const QCompleter* completer = m_pBox->completer();
        if (edit == nullptr || completer == nullptr || !edit->hasSelectedText())
            return;
        const int start = edit->selectionStart();
        const int end = start + static_cast<int>(edit->selectedText().size());
        if (start <= 0 || end != static_cast<int>(edit->text().size()))
            return;
        if (completer->currentCompletion().compare(edit->text(), Qt::CaseInsensitive) != 0)
            return;
        edit->setText(edit->text().left(start));
        edit->setCursorPosition(start);
    }

    QComboBox* m_pBox;
};

} // namespace

void SetSymbolCompletion(QComboBox* box, bool on)
{
    if (box == nullptr)
        return;
    if (!on) {
        box->setCompleter(nullptr);
    } else if (box->completer() == nullptr && box->isEditable()) {
        auto* completer = new QCompleter(box->model(), box);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        box->setCompleter(completer);
    }
}

void KeepTypedSymbolOnEnter(QComboBox* box)
{
    if (box == nullptr)
        return;
    auto* watcher = new CTypedSymbolWatcher(box);
    box->installEventFilter(watcher);
    if (box->lineEdit() != nullptr)
        box->lineEdit()->installEventFilter(watcher);
}
