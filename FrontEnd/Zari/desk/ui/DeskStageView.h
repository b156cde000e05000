// CDeskStageView: the desk's stage pane: the staged desk orders the trader cut from desk orders,
// whose destination the trader chooses in place, then the live orders sent on from the stage.
#pragma once
#include <QPoint>
#include <QWidget>

#include <vector>

class CDeskFrame;
class QMenu;
class QMimeData;
class QTableWidget;
class QTableWidgetItem;

class CDeskStageView : public QWidget {
    Q_OBJECT
public:
    enum : unsigned { ID_SEND = 1002 };
    static constexpr int kDestColumn = 5;

    explicit CDeskStageView(CDeskFrame& frame, QWidget* parent = nullptr);
    QTableWidget* Grid() const { return m_pGrid; }
    QMenu* ShownRowMenu() const { return m_pRowMenu; }
    void Reload();
    // Sends the selected staged rows; a row leaves the stage only when the gate sent its order.
    // The number of rows that could not be sent.
    int SendSelected();
    // A staged row's stage id, 0 for a live row.
    int StageIdAt(int row) const;
    // The drag of the selected staged rows: their lines, and the part that names this window and
    // their stage ids; null when no staged row is selected.
    QMimeData* DragMimeData() const;
    // Removes the staged orders of these ids (those still staged); the number removed.
    int DeleteStageOrders(const std::vector<int>& stageIds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCellChanged(QTableWidgetItem* item);
    CDeskFrame& m_frame;
    QTableWidget* m_pGrid = nullptr;
    QMenu* m_pRowMenu = nullptr;
    bool m_bFilling = false;
    bool m_bSending = false;
    QPoint m_pressAt{-1, -1};
};
