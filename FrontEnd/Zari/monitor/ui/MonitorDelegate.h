// Paints the monitor's cells by the cell-colour rule: theme and row colours, side, status and date
// colours, italic and bold fonts, the cancel button, the expand box and leg connectors, grid lines.
#pragma once
#include <QFont>
#include <QStyledItemDelegate>
#include <ctime>
#include <functional>

namespace tvl::monitor {

class CSingleMonitorModel;
struct MonitorSettings;

class CMonitorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CMonitorDelegate(CSingleMonitorModel& model, const MonitorSettings& settings, QObject* parent = nullptr);

    // The server's time for the cancel cell's age; the frame's activity for the highlight.
    std::function<std::time_t()> ServerNow;
    std::function<bool()> FrameActive;
    std::string Today;
    char StationType = 0;
    // The row and column under the mouse (-1 when none).
    int HoverRow = -1;
    int HoverColumn = -1;
    void SetListFont(const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CSingleMonitorModel& model_;
    const MonitorSettings& settings_;
    QFont font_, italic_, bold_;
};

} // namespace tvl::monitor
