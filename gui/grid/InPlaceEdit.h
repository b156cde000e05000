// The single-line in-place editor of text cells, with integer, decimal and quantity-shortcut input
// modes; it reports its final text to the grid in the end-of-edit record and then deletes itself.
#pragma once
#include <string>

#include <QLineEdit>
#include <QPointer>

#include "gui/grid/GridDefs.h"

enum : unsigned { ES_LEFT = 0, ES_CENTER = 1, ES_RIGHT = 2, ES_UPPERCASE = 8, ES_NUMBER = 0x2000 };
enum : unsigned { INPLACE_QTY = 0x1, INPLACE_DECIMAL = 0x2, INPLACE_INTEGER = 0x4 };

class CInPlaceEdit : public QLineEdit {
    Q_OBJECT
public:
    CInPlaceEdit(CGridCtrl* parent, QRect rect, unsigned dwStyle, int nID, int nRow, int nColumn,
                 const std::string& initText, int nFirstChar, unsigned nInputMode = 0);
    void EndEdit();
    void SetDecimals(int n) { m_nDecimals = n; }
    void SetNegative(bool b) { m_bNegative = b; }
    int GetLastChar() const { return m_nLastChar; }
    // Handles one typed character as the editor's rules say; true when it was taken.
    bool HandleChar(int ch);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    bool AcceptDecimal(int ch) const;
    bool AcceptInteger(int ch) const;
    void GrowToText();
    void TypeChar(int ch);

    CGridCtrl* m_pGrid;
    int m_nRow, m_nColumn;
    std::string m_sInitText;
    int m_nLastChar = 0;
    bool m_bExitOnArrows = false;
    QRect m_Rect;
    bool m_bKeySeen = false;
    unsigned m_nInputMode;
    int m_nDecimals = 99;
    bool m_bNegative = false;
    bool m_bUpper = false;
    bool m_bDigitsOnly = false;
};
