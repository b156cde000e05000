// Window messages between objects of the UI: a message id with two integer parameters, posted to a
// QObject from any thread and delivered on that object's thread as an event of the message's own type.
#pragma once
#include <QEvent>
#include <cstdint>
#include <string>

class QObject;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Commands posted as WM_COMMAND carry the command id in wParam.
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_HSCROLL = 0x0114;
constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_APP = 0x8000;
// Ids handed out by RegisterWindowMessage lie in this range.
constexpr unsigned kFirstRegisteredMessage = 0xC000;
constexpr unsigned kLastRegisteredMessage = 0xFFFF;

// The event that carries one window message. Every message id has its own event type, so a receiver
// can also filter on the type alone.
class WindowMessageEvent : public QEvent {
public:
    // Frees a payload that travels in lParam.
    using Release = void (*)(LPARAM lParam);

    WindowMessageEvent(unsigned msg, WPARAM wParam, LPARAM lParam, Release release = nullptr);
    // A payload no receiver read is released with the event: a target destroyed or an application
    // ended with the message still queued would otherwise lose it for good.
    ~WindowMessageEvent() override;

    unsigned message() const { return msg_; }
    WPARAM wParam() const { return wParam_; }
    LPARAM lParam() const { return lParam_; }

    // The event type of a message id, registered with Qt on first use (thread-safe).
    static QEvent::Type TypeFor(unsigned msg);
    // The message carried by an event, or null when the event is no window message. Reading an
    // event as a window message hands its payload over to the reader.
    static const WindowMessageEvent* From(const QEvent* event);

private:
    unsigned msg_;
    WPARAM wParam_;
    LPARAM lParam_;
    Release release_;
    mutable bool read_ = false;
};

// Queues the message for the target and returns at once; safe from any thread while the target
// exists. False when there is no target.
bool PostMessage(QObject* target, unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);
// As PostMessage, for a message whose lParam is a payload the receiver takes over: release frees it
// when the message is never read (and at once when there is no target, returning false).
bool PostOwnedMessage(QObject* target, unsigned msg, WPARAM wParam, LPARAM lParam,
                      WindowMessageEvent::Release release);
// Delivers the message to the target at once on the calling thread (which must be the target's).
bool SendMessage(QObject* target, unsigned msg, WPARAM wParam = 0, LPARAM lParam = 0);

// The process-wide id of a named message: the same name (ignoring case) always gives the same id in
// kFirstRegisteredMessage..kLastRegisteredMessage; 0 for an empty name or when the range is used up.
unsigned RegisterWindowMessage(const std::string& name);
