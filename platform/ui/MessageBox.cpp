// The message box over QMessageBox: maps the style's buttons, icon and default button onto Qt and the
// pressed button back onto IDOK ... IDNO, unless a hook answers in its place.
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex g_lock;
std::atomic<bool> g_boxesUnshown{false};
std::string g_defaultCaption;
MessageBoxHook g_hook;

struct ButtonDef {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonDef> ButtonsOf(unsigned style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The answer of a box that went with its owner: Cancel, else No (the refusing answer), else its
// only button.
int GoneAnswer(const std::vector<ButtonDef>& buttons) {
    for (int wanted : {IDCANCEL, IDNO})
        for (const ButtonDef& def : buttons)
            if (def.result == wanted)
                return wanted;
    return buttons.size() == 1 ? buttons.front().result : IDCANCEL;
}

// Holds off the deferred deletion of the window a box runs under until the box's own loop has
// ended: a window closed from inside that loop (an exit, a signal) goes once the box is gone, so the
// code that opened the box never returns into a deleted window.
class CHoldDeletion : public QObject {
public:
    explicit CHoldDeletion(QWidget* window) : m_Window(window)
    {
        if (window)
            window->installEventFilter(this);
    }
    ~CHoldDeletion() override
    {
        if (!m_Window)
            return;
        m_Window->removeEventFilter(this);
        if (m_bDeletePending)
            m_Window->deleteLater();
    }
    CHoldDeletion(const CHoldDeletion&) = delete;
    CHoldDeletion& operator=(const CHoldDeletion&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_Window && e->type() == QEvent::DeferredDelete) {
            m_bDeletePending = true;
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_Window;
    bool m_bDeletePending = false;
};

} // namespace

void SetMessageBoxDefaultCaption(const std::string& caption) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_defaultCaption = caption;
}

std::string MessageBoxDefaultCaption() {
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_defaultCaption.empty())
        return g_defaultCaption;
    return QCoreApplication::applicationName().toStdString();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard<std::mutex> lock(g_lock);
    return std::exchange(g_hook, std::move(hook));
}

void SetBoxesUnshown(bool on) { g_boxesUnshown.store(on); }
bool BoxesUnshown() { return g_boxesUnshown.load(); }

int XMessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned style) {
    if (g_boxesUnshown.load())
        return GoneAnswer(ButtonsOf(style));
    MessageBoxRequest request{owner, text, caption.empty() ? MessageBoxDefaultCaption() : caption, style};
    MessageBoxHook hook;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        hook = g_hook;
    }
    if (hook)
        return hook(request);

    // The box lives on the heap and is watched: when its owner goes while it is up, Qt deletes it
    // with the owner, and the answer is the one of a box closed without a button.
    QPointer<QMessageBox> box = new QMessageBox(IconOf(style), QString::fromStdString(request.caption),
                                                QString::fromStdString(text), QMessageBox::NoButton, owner);
    std::vector<ButtonDef> buttons = ButtonsOf(style);
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (const ButtonDef& def : buttons)
        results.emplace_back(box->addButton(def.button), def.result);
    std::size_t defIndex = (style & MB_DEFMASK) >> 8;
    if (defIndex < results.size())
        box->setDefaultButton(static_cast<QPushButton*>(results[defIndex].first));
    for (const ButtonDef& def : buttons)
        if (def.result == IDCANCEL)
            box->setEscapeButton(def.button);
    if (style & (MB_TOPMOST | MB_SYSTEMMODAL))
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    {
        CHoldDeletion hold(owner ? owner->window() : nullptr);
        box->exec();
    }
    const int fallback = buttons.size() == 1 ? buttons.front().result : IDCANCEL;
    if (!box)
        return GoneAnswer(buttons);

    QAbstractButton* clicked = box->clickedButton();
    int answer = fallback;
    bool mapped = false;
    for (const auto& [button, result] : results)
        if (button == clicked) {
            answer = result;
            mapped = true;
        }
    // Closed without a button the box could map: the same answer as its escape button, else Cancel.
    if (!mapped)
        if (QAbstractButton* escape = box->escapeButton())
            for (const auto& [button, result] : results)
                if (button == escape)
                    answer = result;
    delete box.data();
    return answer;
}
