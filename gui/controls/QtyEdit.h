// Quantity field: digits only, the F/M/H/K shortcuts (500, 1000, hundreds, thousands), arrow steps
// within a range, optional thousands grouping.
#pragma once
#include "gui/controls/Notify.h"
#include "gui/controls/TvlEdit.h"

class CQtyEdit : public CTvlEdit {
    Q_OBJECT
public:
    explicit CQtyEdit(QWidget* parent = nullptr);

    void SetIncAmt(int v) { m_nIncAmt = v; }
    int GetIncAmt() const { return m_nIncAmt; }
    void SetMaxAmt(int v) { m_nMaxAmt = v; }
    int GetMaxAmt() const { return m_nMaxAmt; }
    void SetMinAmt(int v) { m_nMinAmt = v; }
    int GetMinAmt() const { return m_nMinAmt; }
    void SetCommas(bool v) { m_bCommas = v; }
    bool GetCommas() const { return m_bCommas; }
    void SetArrows(bool v) { m_bArrows = v; }
    bool GetArrows() const { return m_bArrows; }

    int QtyToNum(const QString& text) const;
    void IncrementQty(int direction, int step, int fallbackStep);
    void GoToNextCtrl() { TvlGoToNextCtrl(this); }
    // The format-quantity message (0x820B): 0 keeps the selection, otherwise selects everything.
    void FormatQuantity(int keepSelection);

protected:
    void OnChar(int ch, QKeyEvent* e) override;
    void OnKeyDown(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void Regroup();
    void PostFormatQuantity(int param);

    int m_nIncAmt = 100;
    int m_nMaxAmt = 2147483647;
    int m_nMinAmt = 100;
    bool m_bCommas = false;
    bool m_bArrows = false;
    QString m_strThousands;
};
