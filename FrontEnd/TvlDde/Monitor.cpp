// The monitor dialog: the heading, two group boxes with three labelled indicators each, and the
// timers that whiten an indicator 500 ms after its last flash.
#include "FrontEnd/TvlDde/Monitor.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowMessage.h"

using tvldde::CMonitorModel;

CMonitor::CMonitor(QWidget* parent) : QDialog(parent) {
    setWindowTitle("DDE Server Monitor");
    setProperty("dialogId", 133);
    resize(476, 155);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel("DDE Server Transactions", this));
    auto* row = new QHBoxLayout;
    top->addLayout(row);
    // The array positions match the group numbers in the model's table, so ind.group picks the
    // box, the grid and the row counter alike.
    QGroupBox* boxes[2] = {new QGroupBox("Messages", this), new QGroupBox("Request Queue", this)};
    QGridLayout* grids[2] = {new QGridLayout(boxes[0]), new QGridLayout(boxes[1])};
    row->addWidget(boxes[0]);
    row->addWidget(boxes[1], 2);
    int rows[2] = {0, 0};
    for (const auto& ind : CMonitorModel::Indicators()) {
        auto* light = new QFrame(boxes[ind.group]);
        light->setFixedSize(16, 12);
        light->setFrameShape(QFrame::Box);
        light->setAutoFillBackground(true);
        // Paint looks the light up by this id, so the id has to be set before the first Paint
        // below.
        SetCtrlId(light, ind.ctrlId);
        QGridLayout* g = grids[ind.group];
        g->addWidget(light, rows[ind.group], 0);
        // The row advances only here, after the light has used it, which keeps light and label
        // side by side; 1009 starts again at row 0 of the second grid.
        g->addWidget(new QLabel(ind.label, boxes[ind.group]), rows[ind.group]++, 1);
        Paint(ind.ctrlId, false);
    }
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // The lambda shares ownership of the timer, which therefore outlives the constructor. Flash
    // and event must read the same clock, since one sets the deadline that the other compares.
    clock_ = [started] { return static_cast<std::int64_t>(started->elapsed()); };
    // Every indicator is painted white once, half a second after the dialog opens.
    for (const auto& ind : CMonitorModel::Indicators()) SetTimer(this, ind.timerId, CMonitorModel::kFlashMs);
}

void CMonitor::Paint(int ctrlId, bool green) {
    QWidget* w = FindCtrl(this, ctrlId);
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, green ? QColor(0, 255, 0) : QColor(255, 255, 255));
    w->setPalette(p);
}

// The model gets the new deadline before the timer is set and the light painted. A flash at 0 ms
// and another at 300 ms leave the light green until a tick at 800 ms or later. An id outside the
// table does nothing.
void CMonitor::Flash(int ctrlId) {
    const tvldde::MonitorIndicator* ind = CMonitorModel::ByCtrl(ctrlId);
    if (!ind) return;
    model_.Flash(ctrlId, clock_());
    SetTimer(this, ind->timerId, CMonitorModel::kFlashMs);
    Paint(ctrlId, true);
}

bool CMonitor::event(QEvent* e) {
    const WindowMessageEvent* wm = WindowMessageEvent::From(e);
    if (!wm || wm->message() != WM_TIMER) return QDialog::event(e);
    const auto id = static_cast<unsigned>(wm->wParam());
    // A tick that comes before the deadline leaves both the colour and the timer alone, so a later
    // tick tries again.
    if (const tvldde::MonitorIndicator* ind = CMonitorModel::ByTimer(id); ind && model_.OnTimer(id, clock_())) {
        Paint(ind->ctrlId, false);
        KillTimer(this, id);
    }
    // Timer messages end here even when their id belongs to no indicator.
    return true;
}
