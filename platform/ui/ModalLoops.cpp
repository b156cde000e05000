// Modal dialogs and popup menus noted by the loop level they were shown at; a window's deferred
// deletion held while one of them may still run its loop under the code that asked for it.
#include "platform/ui/ModalLoops.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tvl::ui {

namespace {

// How often a held deletion looks again whether the loops have returned.
constexpr int kLookAgainMs = 20;

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// A modal dialog (exec runs one) or a popup menu (exec runs one too).
bool MayRunLoop(QWidget* w)
{
    if (!w->isWindow())
        return false;
    if (qobject_cast<QMenu*>(w))
        return true;
    auto* dialog = qobject_cast<QDialog*>(w);
    return dialog && dialog->isModal();
}

class CModalWatch : public QObject {
public:
    struct Shown {
        QPointer<QWidget> window;
        int level = 0;
    };

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show && watched->isWidgetType() && MayRunLoop(static_cast<QWidget*>(watched)))
            Note(static_cast<QWidget*>(watched));
        return false;
    }

    // The lowest level a window still up (or not seen to return) was shown at below the current
    // level; -1 when there is none.
    int LowestBelow()
    {
        Prune();
        const int level = LoopLevel();
        int lowest = -1;
        for (const Shown& s : m_Shown)
            if (s.level < level && (lowest < 0 || s.level < lowest))
                lowest = s.level;
        return lowest;
    }

    void Forget() { Prune(); }

    int LevelOf(const QWidget* w) const
    {
        for (const Shown& s : m_Shown)
            if (s.window == w)
                return s.level;
        return -1;
    }

private:
    void Note(QWidget* w)
    {
        Prune();
        const int level = LoopLevel();
        for (Shown& s : m_Shown)
            if (s.window == w) {
                s.level = level;
                return;
            }
        m_Shown.push_back({w, level});
    }

    // A loop running under the current code was started by a window shown at a lower level: the
    // others run none under it now. A window shown below may have been closed and its loop not yet
    // returned, so it stays until the code is seen at its level again.
    void Prune()
    {
        const int level = LoopLevel();
        std::erase_if(m_Shown, [level](const Shown& s) { return s.level >= level; });
    }

    std::vector<Shown> m_Shown;
};

CModalWatch* g_Watch = nullptr;
// Windows whose deletion waits for a loop to return.
int g_Held = 0;

CModalWatch* Watch()
{
    if (!g_Watch && qApp) {
        g_Watch = new CModalWatch;
        // Gone with the application; a later application starts a watch of its own.
        g_Watch->setParent(qApp);
        QObject::connect(g_Watch, &QObject::destroyed, [] { g_Watch = nullptr; });
        qApp->installEventFilter(g_Watch);
    }
    return g_Watch;
}

class CDeletionHold : public QObject {
public:
    explicit CDeletionHold(QWidget* window) : QObject(window), m_Window(window)
    {
        window->installEventFilter(this);
        m_Look.setInterval(kLookAgainMs);
        connect(&m_Look, &QTimer::timeout, this, [this] { LookAgain(); });
    }
    ~CDeletionHold() override
    {
        if (m_Look.isActive())
            --g_Held;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != m_Window || e->type() != QEvent::DeferredDelete)
            return false;
        CModalWatch* watch = Watch();
        if (!watch || watch->LowestBelow() < 0)
            return false;
        if (!m_Look.isActive()) {
            ++g_Held;
            m_Look.start();
        }
        return true;
    }

private:
    void LookAgain()
    {
        CModalWatch* watch = Watch();
        if (watch && watch->LowestBelow() >= 0)
            return;
        m_Look.stop();
        --g_Held;
        // Asked for again from a loop that runs nothing modal under it: it goes at once.
        m_Window->deleteLater();
    }

    QWidget* m_Window;
    QTimer m_Look;
};

} // namespace

void WatchModalLoops() { (void)Watch(); }

void ForgetEndedLoops()
{
    if (CModalWatch* watch = Watch())
        watch->Forget();
}

bool ModalLoopsRunning()
{
    CModalWatch* watch = Watch();
    return watch && watch->LowestBelow() >= 0;
}

bool DeletionsHeld() { return g_Held > 0; }

int EndModalWindows()
{
    std::vector<QPointer<QWidget>> up;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && MayRunLoop(w))
            up.emplace_back(w);
    // The innermost first: the one shown at the deepest level.
    CModalWatch* watch = Watch();
    std::stable_sort(up.begin(), up.end(), [watch](const QPointer<QWidget>& a, const QPointer<QWidget>& b) {
        return watch && watch->LevelOf(a) > watch->LevelOf(b);
    });
    int ended = 0;
    for (const QPointer<QWidget>& w : up) {
        if (!w || !w->isVisible())
            continue;
        ++ended;
        if (auto* menu = qobject_cast<QMenu*>(w.data())) {
            menu->close();
            continue;
        }
        auto* dialog = static_cast<QDialog*>(w.data());
        dialog->reject();
        if (w && w->isVisible())
            static_cast<QDialog*>(w.data())->done(QDialog::Rejected);
    }
    return ended;
}

void HoldDeletionUnderModalLoops(QWidget* window)
{
    if (!window || !Watch())
        return;
    new CDeletionHold(window);
}

} // namespace tvl::ui
