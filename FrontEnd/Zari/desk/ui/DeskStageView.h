// CDeskStageView: the desk's stage pane: the staged desk orders the trader cut from desk orders,
// with their side, quantity, symbol, price, account, destination and batch.
#pragma once
#include <QWidget>

class CDeskFrame;
class QTableWidget;

class CDeskStageView : public QWidget {
    Q_OBJECT
public:
    explicit CDeskStageView(CDeskFrame& frame, QWidget* parent = nullptr);
    QTableWidget* Grid() const { return m_pGrid; }
    void Reload();

private:
    CDeskFrame& m_frame;
    QTableWidget* m_pGrid = nullptr;
};
