// The settings store's view of the running program: texts, boxes, the log, the main window, the
// start switches and the cache's tables that the side files feed, all reached through CGlobal.
#pragma once
#include "FrontEnd/Zari/settings/SettingsHost.h"

class CGlobal;

namespace tvl::shell::hosts {

class CGlobalSettingsHost final : public tvl::settings::ISettingsHost {
public:
    explicit CGlobalSettingsHost(CGlobal& global) : m_Global(global) {}

    std::string LoadResString(int id) const override;
    // Stored English choices shown in the display language, and stored back in English.
    std::string ToDisplayText(const std::string& stored) const override;
    std::string ToStoredText(const std::string& shown) const override;
    std::string DestDisplayName(const std::string& dest, char instrument) const override;
    std::string InstrumentText(char instrument) const override;

    void MessageBox(const std::string& text, const std::string& caption, tvl::settings::BoxIcon icon) override;
    void WriteLog(const std::string& line) override;
    void AddLoginProgress(const std::string& text) override;
    void CloseWithoutSaving() override;
    void MoveMainWindow(int left, int top, int width, int height) override;
    void ApplyMainFrameSettings() override;
    void GeneralLoaded() override;
    std::uint32_t SystemCaptionColor(bool active) const override;

    // The global object's hotkey table: its mode and override modifier, and its rebuild.
    void SetHotKeyMode(int mode) override;
    void SetHotKeyModifierType(int type) override;
    void ResetHotKeyAccelerators(bool build) override;

    bool ServerParamsSwitch() const override;
    bool KelvarnSwitch() const override;
    std::string LabelText() const override;
    bool LabelProfileFlag() const override;
    std::vector<std::string>& DirectorList() override;
    int RandomBelow(int n) override;

    tvl::settings::IntRateTable& IntRates() override;
    tvl::settings::ListExchTable& ListExchInfo() override;
    tvl::settings::PropDestList& PropDests() override;

private:
    CGlobal& m_Global;
    // Used until the cache exists (the settings store is built first and reads no side file then).
    tvl::settings::IntRateTable m_SpareRates{7};
    tvl::settings::PropDestList m_SpareDests;
};

} // namespace tvl::shell::hosts
