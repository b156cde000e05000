// The bottom bar of the Level 1 window: position, "ETB", "SSR" and "TPP" indicators, the mail
// icon and the message line; a click on the position hands its size to the frame.
#pragma once
#include <QWidget>

class QLabel;

class CL1StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit CL1StatusBar(QWidget* parent = nullptr);
    void PaintPosition(int position);
    void SetIndicators(bool etb, bool ssr, bool tpp);
    void SetMessage(const QString& text, const QColor& colour);
    void UpdateMailIcon(bool blinkOn);
    void ResetIndicators();
    QLabel* Control(int id) const;

signals:
    void positionClicked();
    void mailDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_pPosition;
    QLabel* m_pMail;
    QLabel* m_pMessage;
    QLabel* m_pEtb;
    QLabel* m_pSsr;
    QLabel* m_pTpp;
};
