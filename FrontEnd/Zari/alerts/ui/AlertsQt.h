// What the alert windows share in Qt: colours and fonts between their settings form and Qt, the
// column layout of a list (widths, display order, the filler kept last and widened to the edge) and
// the header that moves the alerts window with the right button.
#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

#include "FrontEnd/Zari/alerts/model/AlertsLook.h"

class QHeaderView;
class QTableView;
class QWidget;

namespace tvl::alerts {

inline QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Colour FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }
QFont ToQFont(const AlertFont& f);
AlertFont FromQFont(const QFont& f);
// The description of a font in the settings dialog (resource 2603, then bold and italic words).
QString FontDescription(const QFont& f);

// Widths and display order onto a list's header (the last column is the filler); and back.
void ApplyColumnLayout(QTableView* list, const int* widths, const int* order, int count);
void ReadColumnLayout(const QTableView* list, int* widths, int* order, int count);
// Widens the filler column so that the columns fill the list.
void ResizeLastColumn(QTableView* list);
// A list as the alert windows show theirs: full rows, single selection, movable columns, no
// vertical header, text from the model.
void SetUpLogList(QTableView* list);

// The right button on a list's header moves the window; a release in place opens the menu.
class CHeaderHandle : public QObject {
public:
    CHeaderHandle(QHeaderView* header, QWidget* window, std::function<void(const QPoint&)> openMenu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHeaderView* m_pHeader;
    QPointer<QWidget> m_pWindow;
    std::function<void(const QPoint&)> m_OpenMenu;
    bool m_bDragging = false;
    QPoint m_Offset, m_Press;
};

} // namespace tvl::alerts
