// Fuzz target of the bridge's intake: any bytes as a frame from Zari go through the engine's
// dispatch and routing to the scripted service and its answers; the same bytes as a date text
// must convert or give the invalid date, never read past the text.
#include "FrontEnd/Brindlow/BridgeEngine.h"
#include "FrontEnd/Brindlow/ScriptedInfoLink.h"
#include "msg/base/BaseMsg.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)brindlow::infolink::CInfoValue::Text(bytes).ToDate().FormatDate("%Y%m%d%H%M%S");

    brindlow::CBridgeContext ctx;
    brindlow::CTvCmdLineInfo cmd;
    brindlow::infolink::CScriptedInfoLink service;
    service.autoConnect = false;
    std::size_t sent = 0;
    ctx.SendBytes = [&](const char*, int n, bool) {
        sent += static_cast<std::size_t>(n);
        return true;
    };
    {
        brindlow::CBridgeEngine engine(ctx, cmd);
        engine.ConnectSunGard(&service);
        auto msg = std::make_unique<CBaseMsg>();
        if (BaseMsgFromFrame(bytes, *msg)) engine.OnBaseMessage(msg.release());
        service.Pump();
    }
    return sent > (1u << 30) ? 1 : 0;
}
