// Message-id dispatch for window messages: the handler map and the event filter that applies one to
// an existing object.
#include "platform/ui/MessageMap.h"

void MessageMap::On(unsigned msg, Handler handler) {
    if (handler)
        handlers_[msg] = std::move(handler);
    else
        handlers_.erase(msg);
}

void MessageMap::Remove(unsigned msg) { handlers_.erase(msg); }

bool MessageMap::Handles(unsigned msg) const { return handlers_.count(msg) != 0; }

bool MessageMap::Dispatch(QEvent* event) const {
    const WindowMessageEvent* message = WindowMessageEvent::From(event);
    if (!message)
        return false;
    auto it = handlers_.find(message->message());
    if (it == handlers_.end())
        return false;
    // Copy first: a handler may replace itself (or close the window that owns the map).
    Handler handler = it->second;
    handler(message->wParam(), message->lParam());
    return true;
}

WindowMessageFilter::WindowMessageFilter(QObject* target) : QObject(target), target_(target) {
    if (target_)
        target_->installEventFilter(this);
}

bool WindowMessageFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && map_.Dispatch(event))
        return true;
    return QObject::eventFilter(watched, event);
}
