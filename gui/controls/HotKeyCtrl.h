// The key-capture control of the hotkey editors: shows and captures one key with its Shift, Ctrl
// and Alt state as a Win32 virtual-key code and hotkey bits, as the hotkey file stores them.
#pragma once
#include <QLineEdit>

class CHotKeyCtrl : public QLineEdit {
    Q_OBJECT
public:
    explicit CHotKeyCtrl(QWidget* parent = nullptr);

    // Virtual-key code (0 = none) and hotkey bits (1 Shift, 2 Ctrl, 4 Alt, 8 extended).
    void SetHotKey(int virtualKey, unsigned modifiers);
    int GetKey() const { return m_key; }
    unsigned GetModifiers() const { return m_modifiers; }
    // Whether Tab is captured as a key (the action hotkey dialog) rather than moving the focus.
    void SetCaptureTab(bool on) { m_captureTab = on; }

signals:
    void hotKeyChanged();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void ShowKey();

    int m_key = 0;
    unsigned m_modifiers = 0;
    bool m_captureTab = false;
    bool m_pending = false; // only modifiers are held so far
};
