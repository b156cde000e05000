// The heading row of a market window's grid: a filtered column's heading is tinted so the filter
// shows even when its text is cut, and columns can be widened to fit their heading text.
#pragma once
#include <QHeaderView>

#include <functional>

namespace tvl::marketinfo {

class CFilterMarkHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CFilterMarkHeader(QWidget* parent = nullptr);
    // Whether a column (logical index) has a filter condition.
    std::function<bool(int)> Filtered;
    // Widens every shown column narrower than its heading text; narrower is never made.
    void FitHeadings();
    // The width a column's heading text needs.
    int HeadingWidth(int logical) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override;
};

} // namespace tvl::marketinfo
