// The translate call of the order windows: a Qt key press through the hotkey table's accelerators,
// made before the window's controls see the key.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class CHotKeyTable;
class QKeyEvent;

// The command the accelerators give a key press; 0 for none, for releases and for auto-repeats.
unsigned TranslateHotKey(const CHotKeyTable& table, const QKeyEvent* e);

// Made by a frame: key presses aimed at the frame or any widget inside it that translate are
// consumed and their command handed to the frame's handler, before any control sees them. The table
// may be looked up at each key: hotkeys switched on or edited while the window is open then reach it.
// Every such filter is asked through one filter of the application, newest first, so that the
// program's other events pass one filter however many windows take hotkeys.
class CHotKeyFilter : public QObject {
    Q_OBJECT
public:
    using TableSource = std::function<const CHotKeyTable*()>;
    CHotKeyFilter(QWidget* frame, const CHotKeyTable& table, std::function<void(unsigned)> onCommand);
    // `table` answers the table in force at key time, null while hotkeys are off.
    CHotKeyFilter(QWidget* frame, TableSource table, std::function<void(unsigned)> onCommand);
    ~CHotKeyFilter() override;

    // True when the key press e aimed at watched is this frame's hotkey: its command has run.
    bool TakeKey(QObject* watched, QEvent* e);

private:
    QPointer<QWidget> m_frame;
    TableSource m_table;
    std::function<void(unsigned)> m_onCommand;
};
