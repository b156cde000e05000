// CFeedListOptions: the list options both feed windows' settings dialogs offer: the refresh period,
// how unread items stand out, and how many days items are kept (0 to 14; another is refused).
#pragma once
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QSpinBox>

namespace tvl::feeds {

struct CFeedListOptions {
    // The refresh choice (0 to 4) and the unread style (1 italics, else bold) as rows of form.
    void AddRefreshAndUnread(QWidget& dialog, QFormLayout& form, int refresh, int unreadStyle);
    // The cache limit's box; it takes any number so that one out of range is refused, not clamped.
    void AddCacheLimit(QWidget& dialog, QFormLayout& form, int cacheLimit);
    int UnreadStyle() const;
    // False after a warning under caption when the cache limit is outside 0 to 14.
    bool CheckCacheLimit(QWidget& dialog, unsigned caption) const;

    // The boxes, made by the Add calls.
    QComboBox* Refresh = nullptr;
    QRadioButton *Bold = nullptr, *Italic = nullptr;
    QSpinBox* CacheLimit = nullptr;
};

} // namespace tvl::feeds
