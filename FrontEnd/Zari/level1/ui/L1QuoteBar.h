// The one-row quote bar of the Level 1 window: 26 quote columns and a filler, texts from the
// Qt-free column rules; a click on the last, bid or ask price hands it to the frame.
#pragma once
#include <QTableWidget>

#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"

class CSwRow;

class CL1QuoteBar : public QTableWidget {
    Q_OBJECT
public:
    explicit CL1QuoteBar(QWidget* parent = nullptr);
    void SetupColumns(const CL1WindowSettings& settings);
    // Saved order and widths of the 26 quote columns into the settings.
    void SaveColumnState(CL1WindowSettings& settings) const;
    void Repaint(const CSwRow& row, const CL1QuoteFormat& fmt);

    // The symbol a drag carries ("1=" symbol "~" in the drag-and-drop encoding).
    static QString DragText(const std::string& symbol);
    std::string DragSymbol;

signals:
    void cellPicked(int column);

protected:
    void startDrag(Qt::DropActions actions) override;
};
