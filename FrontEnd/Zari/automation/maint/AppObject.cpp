// The application object's reads of the session and the cache, its link-group symbol and its mail.
#include "FrontEnd/Zari/automation/maint/AppObject.h"

#include "FrontEnd/Zari/automation/EventsHandler.h"
#include "msg/base/FieldWriter.h"
#include "msg/mail/MailMsgs.h"
#include "platform/automation/ResultCodes.h"

#include <ctime>
#include <set>

namespace tvl::automation {

std::string CutMailText(const std::string& text) {
    if (text.size() <= kMailTextLimit)
        return text;
    // Never inside a character: back off over the continuation bytes of the one the cut meets.
    std::size_t cut = kMailTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::string LocalTimeDigits(std::int64_t seconds) {
    if (seconds == 0)
        return {};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

int CTVLApp::SetLinkedSymbol(int group, const std::string& root, const std::string& cls) {
    host_.PostLinkedSymbol(group, host_.JoinSymbol(root, cls.empty() ? '\0' : cls[0]));
    return 0;
}

int CTVLApp::GetTraderId(std::string& id) const {
    id = host_.TraderId();
    return 0;
}

int CTVLApp::GetDestinations(std::vector<std::string>& names) const {
    names.clear();
    std::set<std::string> seen;
    for (const std::string& name : host_.DestinationNames())
        if (name != "*" && seen.insert(name).second)
            names.push_back(name);
    return 0;
}

int CTVLApp::put_XmlEvents(bool on) {
    if (events_)
        events_->SetXmlEvents(on);
    return 0;
}

int CTVLApp::GetServerTime(std::string& text) const {
    text = LocalTimeDigits(host_.NowSeconds() + host_.ServerTimeOffset());
    return 0;
}

int CTVLApp::SendMail(const std::string& station, const std::string& text, int& result) {
    if (!host_.IsApiEnabled())
        result = -15;
    else if (!host_.HasOrderConnection())
        result = -1;
    else if (host_.StationType() == 'T')
        result = -2;
    else {
        CNewMailMsg mail;
        mail.StationList.push_back(station);
        mail.Text = CutMailText(text);
        mail.StationType = 'T';
        mail.OriginPid = host_.TraderId();
        // A mail that did not go is not reported as sent: a text or station the mail line cannot
        // carry ('~', a line break) is refused before the send, one that was not written after it.
        if (!tvl::msg::IsValidFieldValue(station) || !tvl::msg::IsValidFieldValue(mail.Text))
            result = kSubmitUnwritableText;
        else
            result = host_.SendMail(mail) ? 0 : -16;
    }
    return result < 0 ? 1 : 0;
}

int CTVLApp::GetStationList(const std::string& name, std::vector<std::string>& ids) const {
    if (!host_.IsApiEnabled())
        return 1;
    ids.clear();
    std::set<std::string> seen;
    for (const auto& [list, stations] : host_.StationLists()) {
        if (!name.empty() && list != name)
            continue;
        for (const std::string& id : stations)
            if (!id.empty() && seen.insert(id).second)
                ids.push_back(id);
        if (!name.empty())
            break;
    }
    return 0;
}

} // namespace tvl::automation
