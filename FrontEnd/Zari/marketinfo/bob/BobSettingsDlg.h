// CBobSettingsDlg: the book of brokers' settings (template 759): back and text colours, the grid
// font and which of the twelve columns show, in the window's column order. It edits copies.
#pragma once
#include <QDialog>
#include <QFont>

#include <cstdint>
#include <optional>
#include <vector>

class CColourButton;
class QLabel;
class QListWidget;

namespace tvl::marketinfo {

struct BobSettingsData {
    std::uint32_t Back = 0x181818, Text = 0xE6E6E6;
    std::optional<QFont> Font, DefaultFont;
    // Grid order: each column's kind, heading and current width (0 hidden); after OK a ticked
    // column keeps its width (70 when it had none) and an unticked one gets 0.
    std::vector<int> Kinds;
    std::vector<QString> Headings;
    std::vector<int> Widths;
};

class CBobSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CBobSettingsDlg(const BobSettingsData& data, QWidget* parent);
    const BobSettingsData& Data() const { return m_Data; }
    QListWidget* Columns() const { return m_pColumns; }
    void TakeFont(const QFont& font);
    void BackToDefaults();
    void accept() override;

private:
    BobSettingsData m_Data;
    QLabel* m_pFontText = nullptr;
    QListWidget* m_pColumns = nullptr;
    CColourButton* m_pText = nullptr;
    CColourButton* m_pBack = nullptr;
};

} // namespace tvl::marketinfo
