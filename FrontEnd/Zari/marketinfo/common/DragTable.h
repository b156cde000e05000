// The grid of a market information window: a drag of its selected rows carries the payload the
// window makes of them (nothing when it makes none), and Shift+Tab can hand the focus back.
#pragma once
#include <QTableView>

#include <functional>
#include <string>

namespace tvl::marketinfo {

class CDragTable : public QTableView {
    Q_OBJECT
public:
    explicit CDragTable(QWidget* parent = nullptr);
    std::function<std::string()> DragText;
    // Shift+Tab in the grid, when set.
    std::function<void()> BackTab;

protected:
    void startDrag(Qt::DropActions) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace tvl::marketinfo
