// The field conversions that the factory's rows apply: symbols and times between the servers' and the
// local form, trimming, and the two split forms of a key text.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/factory/MsgFactory.h"

namespace tvl::zari::conv {

using Host = CMsgConversionHost;

inline void Sym(std::string& f, const Host& h) { f = h.ToLocalSymbol(f); }
inline void Time(std::string& f, const Host& h) { f = h.ToLocalTime(f); }
inline void SymOut(std::string& f, const Host& h) { f = h.NormalizeSymbol(f); }
inline void TimeOut(std::string& f, const Host& h) { f = h.ToServerTime(f); }
// White space removed from both ends.
void Trim(std::string& f);

inline void EachSym(std::vector<std::string>& list, const Host& h) {
    for (auto& s : list)
        Sym(s, h);
}
inline void EachSymOut(std::vector<std::string>& list, const Host& h) {
    for (auto& s : list)
        SymOut(s, h);
}

// Object of a quote or book update: the part before the first '@' in the local form, the '@' and
// the rest unchanged. An Object without '@' is kept as it is.
void SplitObjectToLocal(std::string& object, const Host& h);
// SplitObjectToLocal and Sym together: a symbol that is the object's part before '@' (as in every
// streamed quote and book update) is converted once for both.
void SplitObjectAndSymToLocal(std::string& object, std::string& sym, const Host& h);
// "first,second rest": the second part (up to the first white space) converted, the rest dropped.
// A text without a comma is kept as it is.
void SplitValue(std::string& value, const Host& h, bool toServer);
// "root@rest more": the root in the server form, "@", the rest up to the first white space. A text
// without '@' is kept as it is.
void SplitAtToServer(std::string& sym, const Host& h);

// The order and trade sets of the order and trade records (messages and items alike).
template <class T>
void OrderSet(T& o, const Host& h) {
    Sym(o.Sym, h);
    Sym(o.Underlying, h);
    Trim(o.Maturity);
    Time(o.UpdateTime, h);
    Time(o.OrderTime, h);
    Time(o.OrderRcvdTime, h);
    Time(o.StartTime, h);
    Time(o.EndTime, h);
}
template <class T>
void TradeSet(T& t, const Host& h) {
    Sym(t.Sym, h);
    Sym(t.Underlying, h);
    Trim(t.Maturity);
    Time(t.UpdateTime, h);
    Time(t.OrderTime, h);
    Time(t.TradeTime, h);
}

template <class List, class Fn>
void EachItem(List& list, Fn fn) {
    for (const auto& item : list)
        fn(*item);
}

} // namespace tvl::zari::conv
