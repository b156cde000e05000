// A small notice that shows a text near a control without taking the focus or activating its
// window, and hides itself after a set time (the sent notice of the trade entry windows).
#pragma once
#include <QLabel>

class QTimer;

class CPopupText : public QLabel {
    Q_OBJECT
public:
    explicit CPopupText(QWidget* parent = nullptr);

    // Creates the notice with its text at a point of the parent (top left), sized to the text.
    void Create(const QString& text, QWidget* parent, const QPoint& at);
    // Shows the notice after delayMs (0: at once); it hides after the hide time.
    void ShowDelayed(int delayMs);
    void SetHideTimer(int ms) { m_nHideMs = ms; }
    int HideTimerMs() const { return m_nHideMs; }
    bool HidePending() const;
    // What the hide timer does when it fires.
    void HideNow();

private:
    QTimer* m_pShow = nullptr;
    QTimer* m_pHide = nullptr;
    int m_nHideMs = 3000;
};
