// Decimal number field: digits within a precision, the user's decimal separator, optional sign,
// and stepping by an increment.
#pragma once
#include "gui/controls/TvlEdit.h"

class CDoubleEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CDoubleEdit(QWidget* parent = nullptr) : CTvlEdit(parent) {}

    void SetPrecision(int v) { m_nPrecision = v; }
    int GetPrecision() const { return m_nPrecision; }
    void SetNegative(bool v) { m_bNegative = v; }
    bool GetNegative() const { return m_bNegative; }
    void SetIncAmt(double v) { m_dIncAmt = v; }
    double GetIncAmt() const { return m_dIncAmt; }

    void SetValue(double v);
    double GetValue() const;
    void IncrementAmt(int direction);

protected:
    void OnChar(int ch, QKeyEvent* e) override;

private:
    int m_nPrecision = 99;
    bool m_bNegative = false;
    double m_dIncAmt = 0.01;
};
