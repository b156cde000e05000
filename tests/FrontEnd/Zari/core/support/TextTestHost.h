// A test owner of the text services: resource strings "#<id>" unless a test gives a text, a language
// code, a server-time offset, settings and entitlements the test sets.
#pragma once
#include <map>
#include <set>
#include <string>

#include "FrontEnd/Zari/core/TextServices.h"

namespace texttest {

class TextHost : public CGlobalTexts {
public:
    std::string LoadResString(int id) const override {
        const auto it = strings.find(id);
        return it != strings.end() ? it->second : "#" + std::to_string(id);
    }
    std::string GetLanguageCode() const override { return language; }
    std::int64_t GetServerTimeOffset() const override { return offset; }
    CTextSettings GetTextSettings() const override { return settings; }
    bool IsMarketDataEntitled(int id) const override { return entitled.count(id) != 0; }
    bool FindMdxOpenPrices(const std::string& key, CMdxOpenPrices& out) const override {
        const auto it = mdx.find(key);
        if (it == mdx.end())
            return false;
        out = it->second;
        return true;
    }

    std::map<int, std::string> strings;
    std::string language = "ENG";
    std::int64_t offset = 0;
    CTextSettings settings;
    std::set<int> entitled;
    std::map<std::string, CMdxOpenPrices> mdx;
};

} // namespace texttest
