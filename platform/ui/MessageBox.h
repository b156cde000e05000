// The application's one message box, over QMessageBox, with the system's style flags and results;
// tests replace the box by an answerer so that nothing ever blocks.
#pragma once
#include <functional>
#include <string>

class QWidget;

// Buttons (low four bits of the style).
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
// Icons.
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;
// Default button.
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFMASK = 0xF00;
// Modality and placement.
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TASKMODAL = 0x2000;
constexpr unsigned MB_SETFOREGROUND = 0x10000;
constexpr unsigned MB_TOPMOST = 0x40000;

// Results: the button pressed.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a modal box on the UI thread and returns the button pressed. An empty caption shows the
// default caption (the application title once the shell has set it). Closing the box without a
// button gives IDCANCEL where the box has Cancel, else the answer of its escape button.
int XMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned style);

// From a forced exit on, nothing waits for a trader who is not asked: a box is not shown and gives
// at once the answer of a box closed without a button (Cancel, else No, else its one button). A new
// main window turns it off again.
void SetBoxesUnshown(bool on);
bool BoxesUnshown();

// The caption used when a box is asked for without one.
void SetMessageBoxDefaultCaption(const std::string& caption);
std::string MessageBoxDefaultCaption();

// What a box would have shown; handed to an installed answerer in place of showing it.
struct MessageBoxRequest {
    QWidget* owner = nullptr;
    std::string text;
    std::string caption; // as shown: the default caption when none was given
    unsigned style = 0;
};
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;

// Installs (or, with an empty function, removes) the hook that answers every box; returns the hook
// that was installed before, so answerers nest.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
