// A combo box that tells its owner when its list is about to drop down, so that the owner can
// refill it first (the maintenance windows' station lists).
#pragma once
#include <QComboBox>
#include <functional>

namespace tvl::maintenance {

class CDropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> OnDropDown;
    void showPopup() override {
        if (OnDropDown)
            OnDropDown();
        QComboBox::showPopup();
    }
};

} // namespace tvl::maintenance
