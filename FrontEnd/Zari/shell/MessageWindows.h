// The windows a local program opens with a general message: each request becomes the opener's
// operation for that kind, with the values the message carried and defaults for the rest.
#pragma once
#include "FrontEnd/Zari/dispatch/IDispatchHost.h"
#include "FrontEnd/Zari/shell/windows/WindowOpener.h"

namespace tvl::shell {

// Returns the window opened (or brought forward), or null when the opener refused.
inline void* OpenFromMessage(tvl::windows::CWindowOpener& o, tvl::dispatch::OpenOp op, const tvl::dispatch::CallArgs& a)
{
    using tvl::dispatch::OpenOp;
    switch (op) {
    case OpenOp::LevelOne:
        return o.OpenLevelOne(false, a.Text1, "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false);
    case OpenOp::LevelTwo: return o.OpenLevelTwo(false, a.Text1, "", nullptr, 0, "", "", "");
    case OpenOp::News: return o.OpenNews(a.Text1);
    case OpenOp::Mdx: return o.OpenMdx(a.Text1);
    case OpenOp::Tas: return o.OpenTas(false, a.Text1);
    case OpenOp::OptionsOe: return o.OpenOptionsOe(false, a.Text1, "", 0, 0.0, 0, "", 0, nullptr, 0, "", "", "", "");
    case OpenOp::Locate: return o.OpenLocate("", "");
    case OpenOp::Mail: return o.OpenMail(false);
    case OpenOp::TradeMaint: return o.OpenTradeMaint(a.Number1, a.Text1, a.Char1);
    case OpenOp::OrderHistory: return o.OpenOrderHistory(a.Number1, 0, a.Char1);
    case OpenOp::Loe: {
        // The two numbers place the window, which starts with the listed symbols; it comes
        // forward once it exists.
        void* w = o.OpenLoe(a.Text1, 0, a.Number1, a.Number2, a.List);
        if (w != nullptr)
            o.Host().BringToFront(w);
        return w;
    }
    }
    return nullptr;
}

} // namespace tvl::shell
