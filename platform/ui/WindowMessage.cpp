// Window messages as Qt events: one lazily registered event type per message id, and the process-wide
// table of named messages.
#include "platform/ui/WindowMessage.h"

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <unordered_map>

namespace {

// Guards both type tables. It is not recursive, so code holding it must not call IsMessageType or
// TypeFor.
std::mutex g_typesLock;
std::unordered_map<unsigned, QEvent::Type>& TypesByMessage() {
    static std::unordered_map<unsigned, QEvent::Type> types;
    return types;
}
// Reverse table, indexed by event type, so From() needs no lock-free guessing.
std::unordered_map<int, unsigned>& MessagesByType() {
    static std::unordered_map<int, unsigned> messages;
    return messages;
}

std::mutex g_namesLock;
std::map<std::string, unsigned>& NamedMessages() {
    static std::map<std::string, unsigned> names;
    return names;
}

bool IsMessageType(int type) {
    std::lock_guard<std::mutex> lock(g_typesLock);
    return MessagesByType().count(type) != 0;
}

} // namespace

WindowMessageEvent::WindowMessageEvent(unsigned msg, WPARAM wParam, LPARAM lParam, Release release)
    : QEvent(TypeFor(msg)), msg_(msg), wParam_(wParam), lParam_(lParam), release_(release) {}

// An event destroyed without having been read through From(), such as one still queued when its
// receiver dies, gives lParam to release here.
WindowMessageEvent::~WindowMessageEvent() {
    if (release_ && !read_)
        release_(lParam_);
}

// Registers a type on the first use of msg and fills both tables under one lock, so threads agree
// on the type and From() recognises it.
QEvent::Type WindowMessageEvent::TypeFor(unsigned msg) {
    std::lock_guard<std::mutex> lock(g_typesLock);
    auto& types = TypesByMessage();
    auto it = types.find(msg);
    if (it != types.end())
        return it->second;
    auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    types.emplace(msg, type);
    MessagesByType().emplace(static_cast<int>(type), msg);
    return type;
}

const WindowMessageEvent* WindowMessageEvent::From(const QEvent* event) {
    // The toolkit's own types, below User, are turned away without taking the lock; the table
    // check is what justifies the cast below.
    if (!event || event->type() < QEvent::User || !IsMessageType(event->type()))
        return nullptr;
    const auto* message = static_cast<const WindowMessageEvent*>(event);
    // From here on the reader answers for lParam, as the destructor no longer releases it.
    message->read_ = true;
    return message;
}

bool PostMessage(QObject* target, unsigned msg, WPARAM wParam, LPARAM lParam) {
    if (!target)
        return false;
    QCoreApplication::postEvent(target, new WindowMessageEvent(msg, wParam, lParam));
    return true;
}

bool PostOwnedMessage(QObject* target, unsigned msg, WPARAM wParam, LPARAM lParam,
                      WindowMessageEvent::Release release) {
    // No event will exist to release lParam, so it happens here: the caller gives it up whatever
    // the result.
    if (!target) {
        if (release)
            release(lParam);
        return false;
    }
    QCoreApplication::postEvent(target, new WindowMessageEvent(msg, wParam, lParam, release));
    return true;
}

bool SendMessage(QObject* target, unsigned msg, WPARAM wParam, LPARAM lParam) {
    if (!target)
        return false;
    // Lives on the stack because sendEvent runs the receiver before returning and takes no
    // ownership; true means only that there was a target.
    WindowMessageEvent event(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &event);
    return true;
}

unsigned RegisterWindowMessage(const std::string& name) {
    if (name.empty())
        return 0;
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::lock_guard<std::mutex> lock(g_namesLock);
    auto& names = NamedMessages();
    auto it = names.find(key);
    if (it != names.end())
        return it->second;
    // Names are never removed, so the count is the next free offset: the third distinct name gets
    // kFirstRegisteredMessage + 2. Once the range is used up, new names get 0 and known ones still
    // resolve.
    unsigned next = kFirstRegisteredMessage + static_cast<unsigned>(names.size());
    if (next > kLastRegisteredMessage)
        return 0;
    names.emplace(key, next);
    return next;
}
