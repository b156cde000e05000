// Price field: digits with a precision, the user's decimal separator, fractions, an optional sign,
// price-shortcut letters for the parent, and four step sizes on the arrow keys ("(Bid) + .05" too).
#pragma once
#include "gui/controls/TvlEdit.h"

class CPriceEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CPriceEdit(QWidget* parent = nullptr);

    void SetPrecision(int v) { m_nPrecision = v; }
    int GetPrecision() const { return m_nPrecision; }
    void SetIncAmt(double v) { m_dIncAmt = v; }
    double GetIncAmt() const { return m_dIncAmt; }
    void SetIncAmtLR(double v) { m_dIncAmtLR = v; }
    double GetIncAmtLR() const { return m_dIncAmtLR; }
    void SetShiftIncAmt(double v) { m_dShiftIncAmt = v; }
    double GetShiftIncAmt() const { return m_dShiftIncAmt; }
    void SetShiftIncAmtLR(double v) { m_dShiftIncAmtLR = v; }
    double GetShiftIncAmtLR() const { return m_dShiftIncAmtLR; }
    void SetDecimal(bool v) { m_bDecimal = v; }
    bool GetDecimal() const { return m_bDecimal; }
    void SetAllowEdit(bool v) { m_bAllowEdit = v; }
    bool GetAllowEdit() const { return m_bAllowEdit; }
    void SetNegative(bool v) { m_bNegative = v; }
    bool GetNegative() const { return m_bNegative; }
    void SetArrows(bool v) { m_bArrows = v; }
    bool GetArrows() const { return m_bArrows; }
    void SetMinPrice(double v) { m_dMinPrice = v; }
    double GetMinPrice() const { return m_dMinPrice; }

    void IncrementPrice(int direction, bool upDown, bool shift, bool focus);
    // The letters the parent uses as price shortcuts.
    static bool IsShortcutLetter(int ch);

protected:
    void OnChar(int ch, QKeyEvent* e) override;
    void OnKeyDown(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    int m_nPrecision = 99;
    double m_dIncAmt = 0.01;
    double m_dIncAmtLR = 0;
    double m_dShiftIncAmt = 0;
    double m_dShiftIncAmtLR = 0;
    bool m_bDecimal = false;
    bool m_bAllowEdit = true;
    bool m_bNegative = false;
    bool m_bArrows = true;
    double m_dMinPrice = 0.01;
    QString m_strDecimal;
};
