// The basket core's messages shown in the application's message box: the text and title given, an
// OK button, owned by the main window when it has one.
#pragma once
#include "addons/Bundlex/core/BasketMessages.h"

class QWidget;

namespace tvl::bundlex {

class BoxMessages : public BasketMessages {
public:
    explicit BoxMessages(QWidget* owner = nullptr) : owner_(owner) {}
    void Show(const std::string& text, const std::string& title) override;

private:
    QWidget* owner_;
};

} // namespace tvl::bundlex
