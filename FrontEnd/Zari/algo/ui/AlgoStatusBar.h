// The strip at the bottom of the algo order window: the position in the symbol, the connection
// state, the message line and the "ETB" and "SSR" flags. A click on the position sets the quantity.
#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;

class CAlgoStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit CAlgoStatusBar(QWidget* parent = nullptr);
    void ShowPosition(int position);
    void ShowBorrowFlag(bool etb);
    void ShowShortRestriction(bool ssr);
    std::string SsrText() const;
    void ShowConnection(bool up);
    void SetMessage(const std::string& text, std::uint32_t colour);
    // Empties the message line and the position and clears the borrow flag.
    void Clear();
    std::string PositionText() const;
    std::string BorrowText() const;
    std::string MessageText() const;

    std::function<void()> PositionClicked;
    std::function<void()> ConnectionDoubleClicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel *m_pPosition, *m_pConnection, *m_pMessage, *m_pEtb, *m_pSsr;
};
