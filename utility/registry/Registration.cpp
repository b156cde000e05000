// The subscription registry: registering and deregistering, distribution (to all or round robin),
// the withdrawals built when the last subscriber of a key goes, and the quote-key iteration.
#include "utility/registry/Registration.h"

#include <algorithm>

#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "utility/enums/GroupedMsgType.h"

namespace {

// The registry holds many symbols; the table is sized for them from the start.
constexpr std::size_t kBuckets = 6007;

bool IsQuoteKey(std::string_view key) { return key.find('@') != std::string_view::npos; }

template <class C, class V>
bool Contains(const C& c, const V& v) {
    return std::find(c.begin(), c.end(), v) != c.end();
}

} // namespace

CRegistration::CRegistration() : quotePos_(nodes_.end()) { index_.rehash(kBuckets); }

CRegistration::~CRegistration() = default;

void CRegistration::Unlink(CMsgTypeList& list) {
    for (auto& entry : list) {
        for (CRegConnection* conn : entry->SocketList) {
            if (conn != nullptr)
                std::erase(conn->RegList, entry.get());
        }
    }
}

bool CRegistration::Register(std::string_view object, MsgTypes type, CRegConnection* conn) {
    bool added = false;
    auto it = index_.find(object);
    NodeList::iterator node;
    if (it == index_.end()) {
        nodes_.push_back(Node{std::string(object), std::make_unique<CMsgTypeList>()});
        node = std::prev(nodes_.end());
        index_.emplace(node->Object, node);
        added = true;
    } else {
        node = it->second;
    }
    CMsgType* entry = nullptr;
    for (auto& e : *node->List) {
        if (e->MsgType == type) {
            entry = e.get();
            break;
        }
    }
    if (entry == nullptr) {
        node->List->push_back(std::make_unique<CMsgType>(type, node->Object));
        entry = node->List->back().get();
        added = true;
    }
    if (Contains(entry->SocketList, conn))
        return added;
    entry->SocketList.push_back(conn);
    if (conn != nullptr)
        conn->RegList.push_back(entry);
    return added;
}

bool CRegistration::Deregister(std::string_view object, MsgTypes type, CRegConnection* conn) {
    auto it = index_.find(object);
    if (it == index_.end())
        return false;
    NodeList::iterator node = it->second;
    CMsgType* entry = FindEntry(object, type);
    if (entry == nullptr || !Contains(entry->SocketList, conn))
        return false;
    std::erase(entry->SocketList, conn);
    if (conn != nullptr)
        std::erase(conn->RegList, entry);
    if (!entry->SocketList.empty())
        return false;
    EraseEntry(node, entry);
    return true;
}

bool CRegistration::Deregister(CRegConnection* conn, bool notify) {
    if (conn == nullptr)
        return false;
    bool withdrew = false;
    std::unique_ptr<CQuoteRqstMsg> quoteRqst;
    while (!conn->RegList.empty()) {
        CMsgType* entry = conn->RegList.front();
        conn->RegList.erase(conn->RegList.begin());
        if (!Contains(entry->SocketList, conn))
            continue;
        std::erase(entry->SocketList, conn);
        if (!entry->SocketList.empty())
            continue;
        if (notify) {
            withdrew = true;
            if (!IsQuoteKey(entry->Object)) {
                auto reg = std::make_unique<CRegisterMsg>();
                reg->Registering = false;
                reg->AddMsgType(entry->MsgType);
                reg->AddObject(entry->Object, false);
                Post(std::move(reg));
            } else {
                if (!quoteRqst) {
                    quoteRqst = std::make_unique<CQuoteRqstMsg>();
                    quoteRqst->Registering = false;
                    quoteRqst->SnapQuote = false;
                }
                quoteRqst->AddSym(entry->Object, "");
            }
        }
        auto it = index_.find(entry->Object);
        if (it != index_.end())
            EraseEntry(it->second, entry);
    }
    if (quoteRqst)
        Post(std::move(quoteRqst));
    return withdrew;
}

void CRegistration::Post(std::unique_ptr<CBaseMsg> msg) {
    if (sink_)
        sink_(std::move(msg));
}

CMsgType* CRegistration::FindEntry(std::string_view object, MsgTypes type) const {
    const CMsgTypeList* list = Lookup(object);
    if (list == nullptr)
        return nullptr;
    for (const auto& e : *list) {
        if (e->MsgType == type)
            return e.get();
    }
    return nullptr;
}

const CMsgTypeList* CRegistration::Lookup(std::string_view object) const {
    auto it = index_.find(object);
    return it == index_.end() ? nullptr : it->second->List.get();
}

void CRegistration::EraseEntry(NodeList::iterator node, CMsgType* entry) {
    auto& list = *node->List;
    std::erase_if(list, [entry](const std::unique_ptr<CMsgType>& e) { return e.get() == entry; });
    if (list.empty())
        EraseNode(node);
}

void CRegistration::EraseNode(NodeList::iterator node) {
    if (quoteIterating_ && quotePos_ == node)
        quoteIterating_ = false;
    index_.erase(node->Object);
    nodes_.erase(node);
}

void CRegistration::SetAt(const std::string& object, std::unique_ptr<CMsgTypeList> list) {
    if (!list)
        list = std::make_unique<CMsgTypeList>();
    auto it = index_.find(object);
    if (it != index_.end()) {
        Unlink(*it->second->List);
        it->second->List = std::move(list);
        return;
    }
    nodes_.push_back(Node{object, std::move(list)});
    auto node = std::prev(nodes_.end());
    index_.emplace(node->Object, node);
}

int CRegistration::Send(CMsgType* entry, std::string_view text, bool roundRobin) {
    auto& subs = entry->SocketList;
    const int len = static_cast<int>(text.size());
    if (roundRobin) {
        if (subs.empty())
            return 0;
        CRegConnection* first = subs.front();
        subs.pop_front();
        if (first == nullptr)
            return 0;
        subs.push_back(first);
        first->Send(text.data(), len, true);
        return 1;
    }
    // A copy: a send error reported synchronously may change the subscriber list.
    std::vector<CRegConnection*> targets(subs.begin(), subs.end());
    int sent = 0;
    for (CRegConnection* conn : targets) {
        if (conn == nullptr)
            continue;
        conn->Send(text.data(), len, true);
        ++sent;
    }
    return sent;
}

int CRegistration::DistributeText(std::string_view text, const std::string& object, MsgTypes type, bool roundRobin) {
    CMsgType* entry = FindEntry(object, type);
    return entry == nullptr ? 0 : Send(entry, text, roundRobin);
}

namespace {

// The wire text of a message: a class without its own encoder leaves the base part's placeholder
// header, which must be finished before the text goes to any subscriber.
bool EncodeForSend(CBaseMsg& msg, std::string& text) {
    text.reserve(1024);
    if (!msg.TvlEncode(text))
        return false;
    return text.empty() || text[0] != ' ' || msg.TvlFinalEncode(text);
}

} // namespace

int CRegistration::DistributeMsg(CBaseMsg& msg, const char* object, bool roundRobin) {
    std::string text;
    if (!EncodeForSend(msg, text))
        return 0;
    std::string key = object != nullptr ? std::string(object) : msg.Object;
    return DistributeText(text, key, static_cast<MsgTypes>(msg.MsgType), roundRobin);
}

int CRegistration::DistributeMsg(const char* text, int len, const char* object, MsgTypes type, bool roundRobin) {
    if (text == nullptr || object == nullptr || *object == '\0')
        return 0;
    std::string_view bytes = len < 1 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(len));
    return DistributeText(bytes, object, type, roundRobin);
}

int CRegistration::DistributeMsgByGroup(CBaseMsg& msg, const char* object, bool roundRobin) {
    std::string text;
    if (!EncodeForSend(msg, text))
        return 0;
    std::string key = object != nullptr ? std::string(object) : msg.Object;
    return DistributeText(text, key, GetGroupedMsgType(static_cast<MsgTypes>(msg.MsgType)), roundRobin);
}

int CRegistration::DistributeMsgByGroup(const char* text, int len, const char* object, MsgTypes type,
                                        bool roundRobin) {
    return DistributeMsg(text, len, object, GetGroupedMsgType(type), roundRobin);
}

bool CRegistration::IsRegistered(std::string_view object, MsgTypes type) const {
    return !object.empty() && FindEntry(object, type) != nullptr;
}

std::string CRegistration::GetFirstQuoteSym() {
    quotePos_ = nodes_.begin();
    quoteIterating_ = true;
    return GetNextQuoteSym();
}

std::string CRegistration::GetNextQuoteSym() {
    if (!quoteIterating_)
        return {};
    while (quotePos_ != nodes_.end()) {
        auto node = quotePos_++;
        if (IsQuoteKey(node->Object))
            return node->Object;
    }
    quoteIterating_ = false;
    return {};
}
