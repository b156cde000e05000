// Moving one row of the options risk list by an Alt drag: the row's picture follows the pointer,
// the row it would land before carries the drop mark, and the release puts the row there. Escape
// ends it, and also drops a band of rows being selected by a drag.
#pragma once
#include <QObject>
#include <QPoint>

#include <functional>

class QLabel;
class QTableView;
class QWidget;

namespace tvl::positions {

class CRiskTableModel;

class CRiskRowDrag : public QObject {
    Q_OBJECT
public:
    CRiskRowDrag(QTableView* list, CRiskTableModel* rows);
    ~CRiskRowDrag() override;
    // The row goes before the row at `to` (the end for the count).
    std::function<void(int from, int to)> moveRow;
    bool Active() const { return m_from >= 0; }
    // The picture of the dragged row, shown at the pointer while a drag runs (null otherwise).
    QLabel* Image() const { return m_image; }
    // Ends a drag without moving anything (Escape, a right-button press, a new context menu).
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start(int row, QPoint global);
    void Track(QPoint local, QPoint global);
    // The row the pointer points at, looked for 10 pixels lower; none: after the last row.
    int TargetAt(QPoint local) const;
    void End();

    QTableView* m_list;
    QWidget* m_viewport;
    CRiskTableModel* m_rows;
    QLabel* m_image = nullptr;
    QPoint m_press;
    bool m_altPress = false;
    bool m_leftDown = false;
    bool m_bandCancelled = false;
    int m_from = -1;
    int m_target = -1;
};

} // namespace tvl::positions
