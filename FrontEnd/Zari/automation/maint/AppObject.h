// CTVLApp: the application object: the trader id, the automation permission, the server time,
// destinations and station lists, a symbol passed to a link group, and mail to another station.
#pragma once
#include "FrontEnd/Zari/automation/maint/MaintHost.h"

#include <string>
#include <vector>

namespace tvl::automation {

class CAXEventsEventHandler;

// The most of a mail text that goes to the server.
inline constexpr std::size_t kMailTextLimit = 250;
// The mail text as sent: at most kMailTextLimit bytes, cut between UTF-8 characters.
std::string CutMailText(const std::string& text);

class CTVLApp {
public:
    // events: the handler whose XML switch holds for every handler (null: the switch is not kept).
    CTVLApp(IAxMaintHost& host, CAXEventsEventHandler* events) : host_(host), events_(events) {}

    // A class of "*" or none passes the root itself.
    int SetLinkedSymbol(int group, const std::string& root, const std::string& cls);
    int GetTraderId(std::string& id) const;
    // Every destination name once, in list order, without "*".
    int GetDestinations(std::vector<std::string>& names) const;
    bool get_ApiEnabled() const { return host_.IsApiEnabled(); }
    int put_XmlEvents(bool on);
    // The server's clock in local time as 14 digits ("%Y%m%d%H%M%S"); empty for a time of 0.
    int GetServerTime(std::string& text) const;
    // -15, -1, -2; -16 when the connection went before the send (nothing sent); 0 sent.
    int SendMail(const std::string& station, const std::string& text, int& result);
    // The station ids of the named list (in its order), or of every list once each for an empty
    // name; 1 without the automation permission (outputs untouched).
    int GetStationList(const std::string& name, std::vector<std::string>& ids) const;

private:
    IAxMaintHost& host_;
    CAXEventsEventHandler* events_;
};

// Seconds since the epoch as local time, "%Y%m%d%H%M%S"; empty for 0.
std::string LocalTimeDigits(std::int64_t seconds);

} // namespace tvl::automation
