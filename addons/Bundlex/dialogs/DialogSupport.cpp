// The symbol rule works on the key as typed, so a pasted text keeps its case.
#include "addons/Bundlex/dialogs/DialogSupport.h"

#include "addons/shared/VbText.h"
#include "platform/ui/MessageBox.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace tvl::bundlex {

// Gives the dialogs their common window behaviour: a place beside the opener, a fixed size, a
// lookup for one already open, the typing rule for symbols and a refusal's message box. The
// windows of frmBasketFiles fix their size while being built and are placed just before they are
// shown. With a null opener the dialog is not moved.
void PlaceBesideOpener(QWidget* dialog, QWidget* opener) {
    if (!opener)
        return;
    const int dx = qRound(addons::TwipsToPixels(100, opener->logicalDpiX()));
    const int dy = qRound(addons::TwipsToPixels(100, opener->logicalDpiY()));
    dialog->move(opener->frameGeometry().topLeft() + QPoint(dx, dy));
}

void MakeToolWindow(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    // The size is taken from the layout as it stands now, so the window's controls must be in
    // place before this call.
    dialog->setFixedSize(dialog->sizeHint());
}

QDialog* OpenDialogOf(QWidget* opener, const char* objectName) {
    // Only direct children are searched, so a dialog is found only if the opener itself is its
    // parent.
    return opener ? opener->findChild<QDialog*>(QString::fromLatin1(objectName), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

class SymbolCase : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.size() != 1 || !t[0].isLetter())
            return false;
        const bool shift = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // The cast requires the filter to sit on a QLineEdit; insert also replaces the selected
        // text, as ordinary typing does.
        static_cast<QLineEdit*>(o)->insert(shift ? t.toLower() : t.toUpper());
        // Taking the key press keeps the box from adding the letter a second time.
        return true;
    }
};

} // namespace

void MakeSymbolBox(QLineEdit* box) { box->installEventFilter(new SymbolCase(box)); }

int Tell(QWidget* owner, const EditorStop& stop) { return XMessageBox(owner, stop.text, stop.title, stop.style); }

} // namespace tvl::bundlex
