// A figure of the ladder's quote strip, drawn in the colours its tick gives: its ground, its box and
// its centred text, with the text's glyphs laid out once for every ladder that shows the same figure.
#pragma once
#include <QColor>
#include <QLabel>
#include <cstdint>
#include <memory>

struct CTextLine;

namespace tvl::ladder {

class CDomeStripLabel : public QLabel {
public:
    explicit CDomeStripLabel(QWidget* parent);

    // Ground and text colours (COLORREF); the label is drawn again only when one changed.
    void SetColours(std::uint32_t back, std::uint32_t text);
    QColor Back() const { return back_; }
    QColor Fore() const { return fore_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    const CTextLine* LaidOut(const QString& shown) const;

    QColor back_{45, 45, 45}, fore_{230, 230, 230};
    mutable std::shared_ptr<const CTextLine> line_;
};

} // namespace tvl::ladder
