// Dispatch of window messages to handlers by message id: a map that a receiver calls from its event()
// override, and a filter that gives any QObject such a map without subclassing it.
#pragma once
#include "platform/ui/WindowMessage.h"

#include <QObject>
#include <functional>
#include <unordered_map>

class MessageMap {
public:
    using Handler = std::function<void(WPARAM wParam, LPARAM lParam)>;

    // One handler per message id; a second registration replaces the first.
    void On(unsigned msg, Handler handler);
    void Remove(unsigned msg);
    bool Handles(unsigned msg) const;

    // Runs the handler of the event's message; false when the event is no window message or its
    // message has no handler, so the caller passes it on.
    bool Dispatch(QEvent* event) const;

private:
    std::unordered_map<unsigned, Handler> handlers_;
};

// Installed on a target (and owned by it), it takes the messages of its map out of the target's event
// stream and runs their handlers on the target's thread; other events go on to the target.
class WindowMessageFilter : public QObject {
    Q_OBJECT
public:
    explicit WindowMessageFilter(QObject* target);

    MessageMap& Messages() { return map_; }
    void On(unsigned msg, MessageMap::Handler handler) { map_.On(msg, std::move(handler)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* target_;
    MessageMap map_;
};
