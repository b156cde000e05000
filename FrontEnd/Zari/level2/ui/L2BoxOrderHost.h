// The order-entry host's boxes shown as the application's message boxes, with texts from a loader;
// the window uses it as is when the shell hands it no host of its own.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Zari/level2/model/L2OrderHost.h"

class QWidget;

namespace tvl::level2 {

// The window's fallback only: Zari always hands it the shell's order host, so the order operations
// keep their empty answers here (no account, no destination, nothing sent).
class CL2BoxOrderHost : public IL2OrderHost {  // by design: never Zari's order host
public:
    explicit CL2BoxOrderHost(std::function<std::string(int)> texts, QWidget* owner = nullptr)
        : texts_(std::move(texts)), owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }
    std::string Text(int id) const override { return texts_ ? texts_(id) : std::string(); }
    // A warning box (warning icon, OK).
    void Warn(const std::string& text, const std::string& caption) override;
    // A Yes/No question box with No as the default; true for Yes only.
    bool Ask(const std::string& text, const std::string& caption) override;

private:
    std::function<std::string(int)> texts_;
    QWidget* owner_ = nullptr;
};

} // namespace tvl::level2
