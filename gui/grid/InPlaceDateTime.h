// The time picker editor of date-time cells: always edits "HH:mm:ss", stores the picked time into
// the cell's time and reports the text with the ending key to the grid.
#pragma once
#include <ctime>
#include <string>

#include <QDateTimeEdit>

#include "gui/grid/GridDefs.h"

class CInPlaceDateTime : public QDateTimeEdit {
    Q_OBJECT
public:
    CInPlaceDateTime(CGridCtrl* parent, QRect rect, unsigned dwStyle, int nID, int nRow, int nColumn, COLORREF crFore,
                     COLORREF crBack, std::time_t* pcTime, int nFirstChar, const std::string& initText);
    void EndEdit();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    void EndWithKey(int key);
    CGridCtrl* m_pGrid;
    int m_nRow, m_nCol;
    std::time_t* m_pcTime;
    std::time_t m_cInitTime;
    std::string m_sInitText;
    int m_nLastChar = 0;
    bool m_bExitOnArrows = false;
    bool m_bKeySeen = false;
    bool m_bEnded = false;
};
