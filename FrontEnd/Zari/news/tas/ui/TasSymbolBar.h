// CTasSymbolBar: the strip at the top of the time and sales window: the symbol box (blue while the
// typed text is not the symbol shown), a checkable date and time box that switches history mode,
// and the Add, Remove and Clear buttons of symbol-list mode.
#pragma once
#include <QWidget>

#include <cstdint>

class CSymbolCombo;
class QDateTimeEdit;
class QCheckBox;
class QPushButton;

namespace tvl::tas {

class CTasFrame;

class CTasSymbolBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarId = 501, kSymbolBox = 1008, kDateBox = 1016, kDateCheck = 1017, kAdd = 1090,
                         kRemove = 1651, kClear = 1127;
    // The text id of the Add button's caption.
    static constexpr int kAddText = 2648;
    explicit CTasSymbolBar(CTasFrame& frame, QWidget* parent = nullptr);

    CSymbolCombo* SymbolBox() const { return m_pSymbol; }
    QDateTimeEdit* DateBox() const { return m_pDate; }
    QCheckBox* DateCheck() const { return m_pDateCheck; }
    // The date and time box holds a time (its check box ticked).
    bool HasDate() const;
    // "HHMMSS" of the box's time of day.
    std::string TimeText() const;
    void SetNoDate();
    void UpdateControls();
    void UpdateBoxColor();
    std::uint32_t BoxColor() const { return m_nBoxColor; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void OnTimeChange();

    CTasFrame& m_Frame;
    CSymbolCombo* m_pSymbol = nullptr;
    QDateTimeEdit* m_pDate = nullptr;
    QCheckBox* m_pDateCheck = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pClear = nullptr;
    std::uint32_t m_nBoxColor = 0x181818;
};

} // namespace tvl::tas
