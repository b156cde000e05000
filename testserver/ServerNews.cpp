// Stories of the headlines the quote servers pushed: the headline, then a body; every third story
// in UTF-8 text marked so, every fifth with a link; a story of an unknown headline comes back empty.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

bool TestServer::Impl::OnStory(Conn& c, CBaseMsg& base)
{
    CNewsStoryRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CNewsStoryRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Service = rq.Service;
    reply.Date = rq.Date;
    reply.SeqNo = rq.SeqNo;
    for (const auto& h : headlines) {
        if (h.SeqNo != rq.SeqNo)
            continue;
        const int n = std::atoi(h.SeqNo.c_str());
        reply.Time = h.Time;
        reply.Key = h.Key;
        reply.Hot = h.Hot;
        reply.HeadlineLen = static_cast<int>(h.Text.size());
        // Text fields carry no control characters: the body follows the headline after a blank.
        std::string body = " " + (h.Key.empty() ? std::string("The market") : h.Key.front()) +
                           " traded in the server's synthetic session; story " + h.SeqNo + ".";
        if (n % 3 == 0) {
            reply.Flags = 2;
            body += " Z\xC3\xBCrich desks quote it at 3\xE2\x80\xAF%.";
        }
        if (n % 5 == 0)
            body += " More at https://news.example.com/story/" + h.SeqNo + " .";
        reply.Text = h.Text + body;
        break;
    }
    Send(c, reply);
    return true;
}

} // namespace tvl::testserver
