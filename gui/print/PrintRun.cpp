// Printing a view through the printer dialog, directly, or in the preview.
#include "gui/print/PrintRun.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Hands one print callback a printer: the preview supplies its own at each paint request, while
// the other kinds use a local one, after acceptance when a dialog is asked for.
void RunPrint(QWidget* parent, PrintKind kind, const std::function<void(QPrinter&)>& print,
              const std::function<int(QDialog&)>& runModal)
{
    if (kind == PrintKind::Preview) {
        QPrintPreviewDialog preview(parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&print](QPrinter* p) { print(*p); });
        runModal(preview);
        return;
    }
    QPrinter printer;
    if (kind == PrintKind::Dialog) {
        // The dialog stores the user's choices in printer, which print then draws on.
        QPrintDialog dialog(&printer, parent);
        if (runModal(dialog) != QDialog::Accepted)
            return;
    }
    print(printer);
}
