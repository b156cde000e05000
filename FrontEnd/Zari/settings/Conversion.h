// Brings settings written by older versions of the front end up to the current key layout, once
// per installation: the version recorded in ".\$TvlValues.ini" says which conversions are due.
#pragma once
#include <string>

namespace tvl::settings {
class ISettingsHost;
}

class CConversion {
public:
    explicit CConversion(tvl::settings::ISettingsHost& host) : host_(host) {}
    virtual ~CConversion() = default;

    // Reads the recorded version, records the current one (10.12.0) and runs every step that the
    // recorded version calls for, on the current settings file and the chart files.
    void Run();

    void ConvertOrderEntry();
    void ConvertCharts();
    void ConvertChartFiles();
    void ConvertLevelTwoRouting();

    // The version recorded before Run wrote the current one.
    int m_nMajor = 0;
    int m_nMinor = 0;
    int m_nMini = 0;

private:
    bool Below(int major, int minor, int mini) const;
    void ConvertChartSection(const std::string& file, const char* section);
    void ConvertPrice(const char* priceKey, const char* incKey, const char* stpKey, const char* limitKey,
                      bool translate);

    tvl::settings::ISettingsHost& host_;
};
