// A figure of the ladder's quote strip, drawn in the colours its tick gives: its ground, its box and
// its centred text, laid out and measured once for every ladder that shows the same figure.
#pragma once
#include <QColor>
#include <cstdint>

#include "gui/controls/LineLabel.h"

namespace tvl::ladder {

class CDomeStripLabel : public CLineLabel {
public:
    explicit CDomeStripLabel(QWidget* parent);

    // Ground and text colours (COLORREF); the label is drawn again only when one changed.
    void SetColours(std::uint32_t back, std::uint32_t text);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    QColor back_{45, 45, 45}, fore_{230, 230, 230};
};

} // namespace tvl::ladder
