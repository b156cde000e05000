// COcCustomSpreadDlg: the dialog that opens when a spread is made from the chain: its name, and for
// a CUSTOM spread the number of option legs and whether a stock leg follows.
#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace tvl::optchain {

class COcCustomSpreadDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { IDD = 11102, IDC_LEGS = 1020, IDC_STOCK = 1022, IDC_NAME = 1670 };
    using TextFn = std::function<std::string(int, const char*)>;
    // `warn` shows a refusal (caption, text).
    COcCustomSpreadDlg(const std::string& typeName, int optionLegs, bool stockLeg, bool custom, char separator,
                       TextFn text, std::function<void(const std::string&)> warn, QWidget* parent = nullptr);

    std::string Name() const;
    int OptionLegs() const;
    bool StockLeg() const;

    void accept() override;

private:
    QLineEdit* m_pName = nullptr;
    QSpinBox* m_pLegs = nullptr;
    QCheckBox* m_pStock = nullptr;
    char m_cSeparator = ',';
    TextFn m_Text;
    std::function<void(const std::string&)> m_Warn;
};

} // namespace tvl::optchain
