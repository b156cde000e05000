// The three print commands of a window that prints one view: print after the printer dialog, print
// at once on the default printer, and the preview. The window's modal runner shows the dialogs.
#pragma once
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

enum class PrintKind { Dialog, Direct, Preview };

// The kind of the windows' print commands: print (57607), print direct (57608), else the preview.
constexpr PrintKind PrintKindOf(unsigned command)
{
    return command == 57607 ? PrintKind::Dialog : command == 57608 ? PrintKind::Direct : PrintKind::Preview;
}

void RunPrint(QWidget* parent, PrintKind kind, const std::function<void(QPrinter&)>& print,
              const std::function<int(QDialog&)>& runModal);
