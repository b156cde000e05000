// A row layout that runs again only when something it lays out by has changed: a label whose text
// changes at every quote but keeps its size no longer lays out its bar and the window above it.
#pragma once
#include <QHBoxLayout>
#include <QMargins>
#include <QSize>
#include <vector>

class CSteadyHBoxLayout : public QHBoxLayout {
public:
    using QHBoxLayout::QHBoxLayout;
    // Marks the layout for a new pass unless every item's sizes, policy, stretch and alignment and
    // the layout's own spacing, margins and direction are what its last pass laid out by.
    void invalidate() override;
    // Lays the items out and keeps what it laid them out by.
    void setGeometry(const QRect& rect) override;
    // How many calls of invalidate were let through (for tests).
    int Invalidations() const { return m_nInvalidations; }
    // Between Hold and its Release the calls of invalidate only mark that one came; the release
    // makes the check once (a bar setting all its labels at a quote checks its items once).
    void Hold() { ++m_nHeld; }
    void Release();

private:
    struct ItemState {
        QSize hint, min, max;
        int expanding = 0, alignment = 0, stretch = 0;
        bool empty = false, heightForWidth = false;
        bool operator==(const ItemState&) const = default;
    };
    struct OwnState {
        QMargins margins;
        int spacing = 0, direction = 0, constraint = 0, alignment = 0, widgetDirection = 0;
        bool operator==(const OwnState&) const = default;
    };
    struct State {
        std::vector<ItemState> items;
        OwnState own;
        bool valid = false;
    };
    ItemState ItemAt(int i) const;
    bool SameItem(int i, const ItemState& last) const;
    OwnState Own() const;
    State Snapshot() const;
    // What the last pass laid out by is still so: compared item by item as read, with nothing
    // built, since a label's new text is checked at every quote and most change nothing here.
    bool SameAsLast() const;

    State m_Last;  // what the last pass laid out by; not valid while a pass is due
    int m_nInvalidations = 0;
    int m_nHeld = 0;
    bool m_bInvalidatedWhileHeld = false;
};

// Holds a layout's checks for the scope when it is a steady one.
class CSteadyLayoutHold {
public:
    explicit CSteadyLayoutHold(QLayout* layout) : m_pLayout(dynamic_cast<CSteadyHBoxLayout*>(layout))
    {
        if (m_pLayout != nullptr)
            m_pLayout->Hold();
    }
    ~CSteadyLayoutHold()
    {
        if (m_pLayout != nullptr)
            m_pLayout->Release();
    }
    CSteadyLayoutHold(const CSteadyLayoutHold&) = delete;
    CSteadyLayoutHold& operator=(const CSteadyLayoutHold&) = delete;

private:
    CSteadyHBoxLayout* m_pLayout;
};
