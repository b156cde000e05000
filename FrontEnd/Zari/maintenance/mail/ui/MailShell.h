// What the messenger needs of the running program: the trader and his station type, the settings
// file, the mail and history requests on the order connection, its boxes and the new-mail blink.
#pragma once
#include "msg/mail/MailMsgs.h"

class CHotKeyRow;
class CHotKeyTable;

#include <cstdint>
#include <string>

namespace tvl::mail {

class IMailShell {
public:
    virtual ~IMailShell() = default;
    // The document title: trader id with the caption label and the test and demo marks.
    virtual std::string Title() const = 0;
    virtual std::string TraderId() const = 0;
    // Who a sent message is from: the trader, or in manager mode the id he first logged in with.
    virtual std::string SenderId() const = 0;
    // The station type of the login reply.
    virtual char StationType() const = 0;
    virtual std::string SettingsFile() const = 0;
    virtual bool OpenedByRestore() const = 0;
    // Stamped and sent on the order connection; false (nothing sent) without one.
    virtual bool SendMail(CNewMailMsg& mail) = 0;
    virtual bool RequestMailList(std::uint32_t window, CMailListRqstMsg& request) = 0;
    virtual void Warn(const std::string& text, const std::string& caption) = 0;
    // Ends the main window's new-mail blinking and every window's blink phase.
    virtual void StopBlink() = 0;
    // A command of the main window (leaving the application, 57665).
    virtual void RunMainCommand(unsigned id) = 0;
    virtual void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) = 0;
    // The station's hotkey table while hotkeys are on (looked up at each key), and the
    // application-wide action of one of its rows, run for this window.
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(std::uint32_t window, const CHotKeyRow& row) = 0;
};

} // namespace tvl::mail
