// The drop-down list editor of combo cells (plain, price and quantity modes) and the edit field
// inside it, which steps prices with the arrows and takes quantity shortcuts.
#pragma once
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>

#include "gui/grid/GridDefs.h"

enum : unsigned { CBS_DROPDOWN = 2, CBS_DROPDOWNLIST = 3 };
enum : int { INPLACELIST_PLAIN = 0, INPLACELIST_PRICE = 1, INPLACELIST_QTY = 2 };

class CInPlaceList;

class CComboEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CComboEdit(CInPlaceList* list);
    double m_dIncAmt = 0.01, m_dIncAmtLR = 0, m_dShiftIncAmt = 0, m_dShiftIncAmtLR = 0;
    bool m_bAllowEdit = true, m_bNegative = false;
    // Steps the price by one increment (direction +1 or -1); the step is chosen by the flags.
    void IncrementPrice(int direction, bool upDown, bool shift);
    // Applies one typed character by the mode's rules; true when it was typed.
    bool HandleChar(int ch);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool AcceptPriceChar(int ch) const;
    CInPlaceList* m_pList;
};

class CInPlaceList : public QComboBox {
    Q_OBJECT
public:
    CInPlaceList(CGridCtrl* parent, QRect rect, unsigned dwStyle, int nID, int nRow, int nColumn, COLORREF crFore,
                 COLORREF crBack, const std::vector<std::string>& items, const std::string& initText, int nFirstChar,
                 int nMode);
    void EndEdit();
    CComboEdit* GetEdit() const { return m_edit; }
    int GetMode() const { return m_nMode; }
    void SetKeySeen() { m_bKeySeen = true; }
    // Ends editing with `key` as the last key (Tab, Enter, Escape, Ctrl+arrows).
    void EndWithKey(int key);
    void SelectPriceChoice(int ch);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    CGridCtrl* m_pGrid;
    CComboEdit* m_edit = nullptr;
    std::string m_sInitText;
    int m_nRow, m_nCol;
    int m_nLastChar = 0;
    bool m_bExitOnArrows = false;
    bool m_bKeySeen = false;
    int m_nMode;
    unsigned m_dwStyle;
    bool m_bEnded = false;
};
