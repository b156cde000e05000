// CMdxSettingsDlg: the market status window's settings (template 138): the four list colours with
// their defaults, the list font, the visible columns, LiveSort, and Defaults, which puts all of
// them back. It edits copies; the window takes them after OK.
#pragma once
#include <QDialog>
#include <QFont>

#include <cstdint>
#include <vector>

class CColourButton;
class QCheckBox;
class QLabel;
class QListWidget;

namespace tvl::marketinfo {

struct MdxSettingsData {
    std::uint32_t Colours[4] = {}; // back, text, buy, sell
    bool LiveSort = false;
    QFont Font;
    QFont DefaultFont;
    std::vector<QString> Headings; // columns 0-9 by id
    std::vector<bool> Ticks;
};

class CMdxSettingsDlg : public QDialog {
    Q_OBJECT
public:
    static const std::uint32_t kDefaults[4];

    CMdxSettingsDlg(const MdxSettingsData& data, QWidget* parent);
    const MdxSettingsData& Data() const { return m_Data; }
    // The font chooser's result (tests call it in place of the chooser).
    void TakeFont(const QFont& font);
    void OnDefaults();

    void accept() override;

private:
    MdxSettingsData m_Data;
    QLabel* m_pFontText = nullptr;
    QListWidget* m_pColumns = nullptr;
    CColourButton* m_pColours[4] = {};
    QCheckBox* m_pLiveSort = nullptr;
};

} // namespace tvl::marketinfo
