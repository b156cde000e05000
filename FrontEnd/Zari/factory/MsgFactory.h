// The front end's message factory: turns a received CBaseMsg into its typed, decoded class in the
// local symbol and time form, and converts outgoing messages back into the servers' form.
#pragma once
#include <functional>
#include <string>
#include <typeinfo>

#include "msg/base/BaseMsg.h"

namespace tvl::zari {

// What the conversions need of the application object: the symbol and time forms (which depend on
// the country code, the server-time offset and the currency table) and the decode-error report.
// CGlobal implements it; the factory keeps no state of its own.
class CMsgConversionHost {
public:
    virtual ~CMsgConversionHost() = default;
    // Server form to local form, and back.
    virtual std::string ToLocalSymbol(const std::string& symbol) const = 0;
    virtual std::string NormalizeSymbol(const std::string& symbol) const = 0;
    virtual std::string ToLocalTime(const std::string& text) const = 0;
    virtual std::string ToServerTime(const std::string& text) const = 0;
    virtual bool IsCurrencyPair(const std::string& symbol) const = 0;
    // Root and one-character code after the symbol's last dot; false when it has no such code.
    virtual bool SplitSymbol(const std::string& symbol, std::string& root, std::string& code) const = 0;
    // A received body failed to decode on `connection` (the opaque connection it came on: the
    // order server's, a quote server's or a satellite's), so the connection that sent it answers
    // for it and a bad quote never ends the order session.
    virtual void ReportDecodeError(void* connection, CBaseMsg* received) = 0;
};

// One row of the factory: how a type's class is made, decoded and converted.
struct IncomingRow {
    CBaseMsg* (*make)(CBaseMsg* received) = nullptr;
    std::function<bool(CBaseMsg&)> decode;
    std::function<void(CBaseMsg&, const CMsgConversionHost&)> toLocal;
    const std::type_info* cls = nullptr;
};
struct OutgoingRow {
    std::function<void(CBaseMsg&, const CMsgConversionHost&)> toServer;
    const std::type_info* cls = nullptr;
};

// The rows by message type, a direct index. Each family of message classes that is built registers
// its rows (factory/families/*.cpp).
class CMsgTypeTable {
public:
    static constexpr int kSize = 256;

    template <class T>
    void In(MsgTypes type, void (*toLocal)(T&, const CMsgConversionHost&) = nullptr,
            bool (*decode)(T&) = nullptr) {
        IncomingRow r;
        r.make = [](CBaseMsg* received) -> CBaseMsg* { return new T(received); };
        if (decode != nullptr)
            r.decode = [decode](CBaseMsg& m) { return decode(static_cast<T&>(m)); };
        else
            r.decode = [](CBaseMsg& m) { return static_cast<T&>(m).TvlDecode(nullptr); };
        if (toLocal != nullptr)
            r.toLocal = [toLocal](CBaseMsg& m, const CMsgConversionHost& h) { toLocal(static_cast<T&>(m), h); };
        r.cls = &typeid(T);
        in_[Index(type)] = std::move(r);
    }
    // An outgoing conversion runs only on an object of the class the senders use for the type.
    template <class T>
    void Out(MsgTypes type, void (*toServer)(T&, const CMsgConversionHost&)) {
        OutgoingRow r;
        r.toServer = [toServer](CBaseMsg& m, const CMsgConversionHost& h) {
            if (auto* t = dynamic_cast<T*>(&m))
                toServer(*t, h);
        };
        r.cls = &typeid(T);
        out_[Index(type)] = std::move(r);
    }

    // Null when the type has no row.
    const IncomingRow* Incoming(int type) const;
    const OutgoingRow* Outgoing(int type) const;

private:
    // A type beyond the table is a registration mistake, refused at start.
    static std::size_t Index(MsgTypes t);
    IncomingRow in_[kSize];
    OutgoingRow out_[kSize];
};

// The table with the rows of every family that is built (made once, on first use).
const CMsgTypeTable& MsgTypeTable();

// What the factory made of a received message.
struct TypedMsg {
    // The typed object, or the received message itself when its type has no class; null only for
    // a null message. A typed object belongs to the caller, as the received message does.
    CBaseMsg* msg = nullptr;
    // False when the body failed to decode: the failure has been reported on the connection, the
    // object is partly filled and unconverted, and the caller must not dispatch it.
    bool decoded = true;
};

// The typed, decoded, converted object for a message received on `connection`; the received
// message itself (decoded stays true) when its type is below 1, above 194 or has no class.
TypedMsg CreateTypedMsg(CBaseMsg* received, void* connection, CMsgConversionHost& host);

// What a connection that reads its frames on this thread needs to make each one into its class at
// once, without a bare message handed over: a new, empty object of the class of the type (null when
// the type has none), and then, once the frame's header and routing are in it, its body decoded by
// that class's rule (false when it is not of its type's class or its body does not decode).
// CreateTypedMsg then takes the object as made and only converts it.
CBaseMsg* NewOfReceivedType(int type);
bool DecodeAsReceivedType(CBaseMsg& msg);

// Rewrites an outgoing message's symbols and times into the servers' form, in place, by MsgType.
// Types outside 2 to 191, types without a row and objects of another class are left untouched.
void ConvertForServer(CBaseMsg* msg, const CMsgConversionHost& host);

} // namespace tvl::zari
