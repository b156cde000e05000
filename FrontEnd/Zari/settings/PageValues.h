// What one page of the settings sheet holds: a value per setting, by section and key, copied from the
// store before the sheet opens and written back after OK, so that Cancel changes nothing.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace tvl::settings {

using PageValue = std::variant<bool, int, double, std::string, std::uint32_t>;

class PageValues {
public:
    void Set(const std::string& section, const std::string& key, PageValue v) { m_values[Name(section, key)] = std::move(v); }
    bool Has(const std::string& section, const std::string& key) const { return m_values.count(Name(section, key)) != 0; }
    const PageValue* Find(const std::string& section, const std::string& key) const
    {
        auto it = m_values.find(Name(section, key));
        return it == m_values.end() ? nullptr : &it->second;
    }
    // A missing value or one of another kind reads as the kind's zero.
    bool Bool(const std::string& section, const std::string& key) const { return Get<bool>(section, key); }
    int Int(const std::string& section, const std::string& key) const { return Get<int>(section, key); }
    double Double(const std::string& section, const std::string& key) const { return Get<double>(section, key); }
    std::string Text(const std::string& section, const std::string& key) const { return Get<std::string>(section, key); }
    std::uint32_t Color(const std::string& section, const std::string& key) const { return Get<std::uint32_t>(section, key); }
    bool operator==(const PageValues& o) const { return m_values == o.m_values; }
    const std::map<std::string, PageValue>& All() const { return m_values; }

private:
    static std::string Name(const std::string& section, const std::string& key) { return section + '|' + key; }
    template <class T>
    T Get(const std::string& section, const std::string& key) const
    {
        const PageValue* v = Find(section, key);
        if (!v)
            return T{};
        if (const T* t = std::get_if<T>(v))
            return *t;
        return T{};
    }
    std::map<std::string, PageValue> m_values;
};

} // namespace tvl::settings
