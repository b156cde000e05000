// Base of the typed edit fields: splits key presses into characters (WM_CHAR) and keys (WM_KEYDOWN)
// as the edits' rules need, refuses "~" (the wire's field end), and carries the notifications.
#pragma once
#include <QLineEdit>

class CTvlEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CTvlEdit(QWidget* parent = nullptr);

    // Control characters the rules name.
    static constexpr int kCtrlC = 3, kBackspace = 8, kCtrlV = 22, kCtrlX = 24, kEnter = 13;
    static bool IsEditControl(int ch) { return ch == kCtrlC || ch == kBackspace || ch == kCtrlV || ch == kCtrlX; }

signals:
    // A character the edit has processed (or, for the price edit, a shortcut letter), for the parent.
    void charPassed(int ch);
    // WM_COMMAND to the parent: (low word, code).
    void command(int lowWord, int code);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Character rules; the default processes every character.
    virtual void OnChar(int ch, QKeyEvent* e);
    // Keys that are no characters; the default handling.
    virtual void OnKeyDown(QKeyEvent* e);
    // Lets a derived class change a typed character before the rules see it (pre-translation);
    // returning 0 consumes it.
    virtual int PreTranslateChar(int ch) { return ch; }

    // The platform's handling of the character (insert, or cut, copy, paste, backspace).
    void ProcessChar(int ch, QKeyEvent* e);
    void SelectAllLater();
    void SelectLater(int start, int end);
    // Selection as start A and end B (B == A without a selection).
    void GetSel(int& a, int& b) const;

    // Inverts letter case unless Caps Lock is on (inferred from Shift and the typed letter's case).
    static int InvertCaseUnlessCapsLock(int ch, Qt::KeyboardModifiers m);
};
