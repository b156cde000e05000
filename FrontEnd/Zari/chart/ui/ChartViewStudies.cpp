// The chart view's studies, drawings and line alerts: adding studies under free names, the study
// dialog's events, removing and colouring series and objects, and the fired-alert windows.
#include "FrontEnd/Zari/chart/ui/ChartView.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/control/Studies.h"
#include "FrontEnd/Zari/chart/core/ChartStudyRules.h"
#include "FrontEnd/Zari/chart/ui/ChartAlertDlgs.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"

namespace tvl::chart {

namespace {
// Runs the chart view's study commands, its drawings and colours, and the windows of fired line
// alerts. AddStudy records a pending study and asks the control to create it; the handlers set up
// by ConnectStudyEvents then keep or delete it as the control's dialog ends, through shared flags
// and the pending name. OnObjectCommand acts on the control's selection or on the object last
// right-clicked, which another handler stores. Fired alerts get one window per line, held in a map
// of guarded pointers that the closing methods empty before they delete.
QColor ToQColor(Colour c) { return QColor(static_cast<int>(c & 255), static_cast<int>(c >> 8 & 255), static_cast<int>(c >> 16 & 255)); }
// ToQColor reads red from the low byte, then green, then blue, so 255 is pure red and 65280 pure
// green. Alpha is not carried over on the way back.
Colour FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }
}  // namespace

// Call it once per control: a second call would connect every lambda again, and each event would
// be handled twice. With the view as context object, Qt drops the connections when the view goes.
void CChartView::ConnectStudyEvents() {
    IChartControl& c = *m_pChart;
    connect(&c, &IChartControl::StudyOffered, this, [this](const QString& name, int type) {
        m_StudyNames[type] = name.toStdString();
        emit StudyOffered(name, type);
    });
    connect(&c, &IChartControl::StudyDialogOpened, this, [this] { m_bControlBusy = true; });
    // The cancel has to arrive before the close, which reads the flag set here. With no study
    // being added there is nothing to delete, so just the scroll position is put back.
    connect(&c, &IChartControl::StudyDialogCancelled, this, [this] {
        if (m_bAddingStudy)
            m_bStudyCancelled = true;
        else
            RestoreLastVisible();
    });
    // The pending name is copied into the timer's lambda, and the delete runs from the event loop
    // after the flags below are reset. It must therefore not depend on them.
    connect(&c, &IChartControl::StudyDialogClosed, this, [this] {
        if (m_bStudyCancelled) {
            // Taken away once the control is done with its dialog.
            QTimer::singleShot(0, this, [this, name = m_strPendingStudy] {
                m_pChart->DeleteSeries(name);
                m_pChart->Repaint();
                m_strPendingStudy.clear();
            });
        } else {
            RestoreLastVisible();
            m_strPendingStudy.clear();
        }
        m_bAddingStudy = m_bStudyCancelled = m_bControlBusy = false;
    });
    // The name is kept for every kind of object, even where no menu opens, because the study
    // commands later read it from m_strClickedObject.
    connect(&c, &IChartControl::ObjectRightClick, this, [this](int kind, const QString& name, int, int) {
        m_strClickedObject = name.toStdString();
        if (OnObjectMenu && (kind == kSeriesEvent || kind == kDrawnObjectEvent || kind == kTextOrMarkEvent))
            OnObjectMenu(kind, QCursor::pos());
    });
    connect(&c, &IChartControl::ObjectClosed, this, [this](int kind, const QString&, int, int) {
        if (kind == kPanelClosedEvent)
            RemovePanelSeries();
    });
    // OnAlertTriggered names these differently: the source arrives as its text, the direction as
    // its value, then the line's level and the source's value.
    connect(&c, &IChartControl::LineAlertTriggered, this,
            [this](const QString& line, const QString& source, short direction, double level, double value) {
                OnAlertTriggered(line.toStdString(), source.toStdString(), direction, level, value);
            });
}

std::string CChartView::UniqueSeriesName(const std::string& base) const {
    // A drawn object's name counts as taken too: a second line of the same name would replace the first.
    const IChartControl& c = *m_pChart;
    // The qualified name reaches the free function, as the plain one would find this member. Panel
    // 0 and kind 0 are valid answers, so the tests are for zero and above.
    return tvl::chart::UniqueSeriesName(
        base, [&c](const std::string& name) { return c.SeriesPanel(name) >= 0 || c.ObjectKind(name) >= 0; },
        [this] { return m_pChart->SeriesCount() + static_cast<int>(m_pChart->Model().Objects().size()); });
}

bool CChartView::IsOverlayStudy(int type) { return IsOverlayStudyType(type); }

bool CChartView::HasStudyType(int type) const { return m_pChart->StudyCount(type) > 0; }

// The scroll position is saved before a panel or series is added, for RestoreLastVisible to use.
// Volume takes a path of its own: a fixed name, one series per symbol, no pending study, and a
// reload of the chart.
void CChartView::AddStudy(int type, const std::string& name) {
    IChartControl& c = *m_pChart;
    m_nStudySavedLast = c.LastVisible();
    m_bStudyWasAtEnd = c.LastVisible() == c.RecordCount();
    if (type == kVolume) {
        if (c.SeriesPanel(m_strSymbol + ".volume") >= 0)
            return;
        const int panel = c.AddPanel();
        m_bVolumePresent = true;
        c.AddSeries(m_strSymbol + ".volume", kVolume, panel);
        ReloadChart();
        return;
    }
    const int panel = IsOverlayStudy(type) ? m_nPricePanel : c.AddPanel();
    // Both the flag and the name are set before CreateStudy, so that a dialog signal sent from
    // inside that call would already find them.
    m_bAddingStudy = true;
    m_strPendingStudy = UniqueSeriesName(name);
    c.CreateStudy(type, m_strPendingStudy, panel, true);
    c.Refresh();
}

// A chart that stood at its end stays at its end even if bars came meanwhile: saved at 500 of 500
// with 502 now, it goes to 502. Saved at 400 of 500, it goes back to 400.
void CChartView::RestoreLastVisible() {
    IChartControl& c = *m_pChart;
    c.SetLastVisible(m_bStudyWasAtEnd ? c.RecordCount() : m_nStudySavedLast);
    c.Refresh();
}

void CChartView::RemoveSeriesNamed(const std::string& name, int panel) {
    IChartControl& c = *m_pChart;
    // Counting down keeps the indexes still to be visited valid when a deletion shortens the list.
    for (int i = c.SeriesCount() - 1; i >= 0; --i) {
        const std::string s = c.SeriesName(i);
        if (s == name && c.SeriesPanel(s) == panel) {
            c.DeleteSeries(s);
            c.Repaint();
        }
    }
    AfterSeriesRemoved();
}

void CChartView::RemovePanelSeries() {
    IChartControl& c = *m_pChart;
    // Read once before the deletions, so the whole loop compares against the same panel.
    const int panel = c.CurrentPanel();
    // While a study of type 83 exists, series with ".volume" in their name stay, even in the panel
    // being emptied.
    const bool keepVolume = HasStudyType(83);
    for (int i = c.SeriesCount() - 1; i >= 0; --i) {
        // If one deletion at index 5 shrinks the list from 6 series to 3, indexes 4 and 3 are
        // passed over and the loop goes on at 2.
        if (i >= c.SeriesCount())
            continue;  // a study's other outputs went with it
        const std::string s = c.SeriesName(i);
        if (c.SeriesPanel(s) != panel || (keepVolume && s.find(".volume") != std::string::npos))
            continue;
        c.DeleteSeries(s);
        c.Repaint();
    }
    AfterSeriesRemoved();
}

// The volume flag follows the control's real series: it is cleared when the symbol's volume series
// is gone and otherwise left as it was.
void CChartView::AfterSeriesRemoved() {
    m_pChart->Refresh();
    if (m_pChart->SeriesPanel(m_strSymbol + ".volume") < 0)
        m_bVolumePresent = false;
}

// True means the id belongs here, even if there was nothing to act on; false leaves the command to
// the caller.
bool CChartView::OnObjectCommand(unsigned id) {
    IChartControl& c = *m_pChart;
    if (const DrawingTool* tool = DrawingToolOfCommand(id)) {
        const std::string name = UniqueSeriesName(tool->name);
        if (tool->kind == kHorizontalLine)
            c.DrawHorizontalLine(name);
        else if (tool->kind == kTrendLine)
            c.DrawTrendLine(name);
        else
            c.DrawObject(tool->kind, name);
        return true;
    }
    const std::string selected = c.SelectedObject();
    // The selection's kind: the control's, or for a drawing of kind 0 (the ellipse) its own.
    const int kind = c.SelectedKind() > 0 && c.SelectedKind() < kSeriesEvent ? c.SelectedKind() : c.ObjectKind(selected);
    const bool isLine = !selected.empty() && c.ObjectKind(selected) == kHorizontalLine;
    switch (id) {
    case ID_REMOVE_STUDY:
        RemoveSeriesNamed(m_strClickedObject, c.CurrentPanel());
        return true;
    case ID_STUDY_COLOR: {
        // The callback keeps its own copy of the name, so a later right click, which changes
        // m_strClickedObject, cannot redirect the colour to another series.
        const std::string name = m_strClickedObject;
        if (c.SeriesPanel(name) != c.CurrentPanel() || (c.SeriesType(name) != kLine && c.SeriesType(name) != 497))
            return true;
        auto* dialog = new QColorDialog(ToQColor(c.SeriesColor(name)), this);
        OpenDialog(dialog, [this, dialog, name] {
            m_pChart->SetSeriesColor(name, FromQColor(dialog->selectedColor()));
            m_pChart->Repaint();
        });
        return true;
    }
    case ID_OBJECT_COLOR: {
        if (selected.empty() || kind < 0)
            return true;
        auto* dialog = new QColorDialog(ToQColor(c.ObjectColor(kind, selected)), this);
        OpenDialog(dialog, [this, dialog, kind, selected] {
            m_pChart->SetObjectColor(kind, selected, FromQColor(dialog->selectedColor()));
            m_pChart->Repaint();
        });
        return true;
    }
    case ID_DELETE_OBJECT:
        if (!selected.empty() && kind >= 0) {
            c.DeleteObject(kind, selected);
            c.Repaint();
        }
        return true;
    case ID_ALERT_SETTINGS: {
        if (isLine) {
            // Bits 1, 2 and 4 are separate switches for the dialog: flags of 5 turn on the first
            // and the third.
            const int flags = c.LineAlertFlags(selected);
            auto* dialog = new CChartAlertDlg(this, m_Host, c, c.LineAlertSource(selected), flags & 1, flags & 2, flags & 4);
            OpenDialog(dialog, [this, dialog, selected] {
                m_pChart->SetLineAlert(selected, dialog->Source(), dialog->OnRise(), dialog->OnFall(), dialog->Repeat());
                m_pChart->CancelDrawing();
                m_pChart->Repaint();
            });
        }
        // Whatever the object, a drawing the command interrupted ends here.
        c.CancelDrawing();
        c.Repaint();
        return true;
    }
    case ID_REMOVE_ALERT:
        // The source text doubles as the sign that the line has an alert, and it is also needed to
        // remove it. The line's fired window closes along with the alert.
        if (isLine && !c.LineAlertSource(selected).empty()) {
            c.RemoveLineAlert(selected, c.LineAlertSource(selected));
            CloseAlertWindow(selected);
        }
        c.CancelDrawing();
        c.Repaint();
        return true;
    default:
        return false;
    }
}

// Null means either that the line has no entry or that its window is already destroyed and the
// guard is empty.
CChartTriggeredDlg* CChartView::AlertWindow(const std::string& line) const {
    const auto it = m_AlertWindows.find(line);
    return it == m_AlertWindows.end() ? nullptr : it->second.data();
}

void CChartView::OnAlertTriggered(const std::string& line, const std::string& text, short value, double lineValue,
                                  double sourceValue) {
    if (CChartTriggeredDlg* open = AlertWindow(line)) {
        // A further firing of the same line stacks up in its open window.
        if (QApplication::activePopupWidget() != open && QApplication::activeWindow() != open) {
            open->raise();
            m_pLastAlert = open;
        }
        open->SetOccurrence(value, lineValue, sourceValue);
        open->AddOccurrence();
        return;
    }
    auto* dialog = new CChartTriggeredDlg(this, m_Host, line, text, value, lineValue, sourceValue,
                                          [this](const std::string& l, const std::string& source) {
                                              m_pChart->RemoveLineAlert(l, source);
                                              m_pChart->Repaint();
                                          });
    dialog->setModal(false);
    // The size has to be settled before the move, since centring uses the dialog's width and
    // height while it is still hidden.
    dialog->adjustSize();
    // Cascaded from the last one while that leaves room on a screen, else centred on the chart.
    QPoint at;
    const CChartTriggeredDlg* last = m_pLastAlert.data();
    // The probe lies 10 pixels beyond the last window's lower right corner. If it is on a screen,
    // a last window at (100, 100) puts the new one at (130, 130).
    if (last != nullptr && !m_AlertWindows.empty() &&
        QGuiApplication::screenAt(last->frameGeometry().bottomRight() + QPoint(10, 10)) != nullptr) {
        at = last->frameGeometry().topLeft() + QPoint(30, 30);
    } else {
        at = mapToGlobal(rect().center()) - QPoint(dialog->width() / 2, dialog->height() / 2);
    }
    dialog->move(at);
    m_AlertWindows[line] = dialog;
    m_pLastAlert = dialog;
    // After CloseAlertWindow the entry is already gone and this does nothing. The line is captured
    // by value because the reference parameter ends with the call.
    connect(dialog, &QObject::destroyed, this, [this, line] {
        // Its guard is already empty here; a newer window of the line would not be.
        const auto it = m_AlertWindows.find(line);
        if (it != m_AlertWindows.end() && it->second.isNull())
            m_AlertWindows.erase(it);
    });
    dialog->show();
}

void CChartView::CloseAlertWindow(const std::string& line) {
    const auto it = m_AlertWindows.find(line);
    if (it == m_AlertWindows.end())
        return;
    CChartTriggeredDlg* dialog = it->second.data();
    // The entry goes before the window does: deleting first would run the destroyed handler, which
    // would erase the entry and leave this iterator dangling.
    m_AlertWindows.erase(it);
    if (dialog != nullptr) {
        if (m_pLastAlert == dialog)
            m_pLastAlert = nullptr;
        delete dialog;
    }
}

void CChartView::CloseAlertWindows() {
    // The map is moved aside because each delete runs the destroyed handler, which looks in
    // m_AlertWindows and must not erase from the map being walked. Deleting an empty guard's null
    // pointer does nothing.
    auto windows = std::move(m_AlertWindows);
    m_AlertWindows.clear();
    m_pLastAlert = nullptr;
    for (auto& [line, dialog] : windows)
        delete dialog.data();
}

}  // namespace tvl::chart
