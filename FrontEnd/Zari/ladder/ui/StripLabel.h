// A label of the ladder's quote strip that draws its figure from a shared one-line layout: the strip
// changes at every tick and every ladder of a contract shows the same prices, so a text is shaped once.
#pragma once
#include <QLabel>
#include <memory>

struct CTextLine;

namespace tvl::ladder {

class CStripLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Which drawing the last paint used: the label's own (true) or the plain label's (for tests).
    bool LastPaintOwn() const { return lastOwn_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // A plain, enabled, one-line text standing at no edge: what the own drawing draws as the plain
    // label's does. Anything else the plain label draws.
    bool DrawsItself(const QString& shown) const;
    std::shared_ptr<const CTextLine> line_;
    bool lastOwn_ = false;
};

} // namespace tvl::ladder
