// CChartToolbar (3333): the chart window's toolbar, a flat bar closed off at its bottom by a
// two-pixel line of the grid's dark grey, its button captions in the skin's caption colour.
#pragma once

#include <QToolBar>

namespace tvl::chart {

class CChartToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit CChartToolbar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace tvl::chart
