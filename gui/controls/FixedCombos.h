// Fixed-list combos (sides, executed sides, time in force, stop types, currencies) where one key
// selects an entry, and the destination combo with its one-second type-ahead (platform clock).
#pragma once
#include "gui/controls/BaseCombo.h"
#include "gui/controls/KeyTables.h"

#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A combo whose characters select through a key table.
class CKeyTableCombo : public CBaseCombo {
    Q_OBJECT
public:
    CKeyTableCombo(const TvlItemText* keys, int count, bool missSelectsFirst, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    const TvlItemText* m_keys;
    int m_count;
    bool m_missSelectsFirst;
};

class CBuySellCombo : public CKeyTableCombo {
    Q_OBJECT
public:
    explicit CBuySellCombo(QWidget* parent = nullptr);
    void Fill(bool extended);
};

class CBotSoldCombo : public CKeyTableCombo {
    Q_OBJECT
public:
    explicit CBotSoldCombo(QWidget* parent = nullptr);
    void Fill(bool extended);
};

class CTifCombo : public CKeyTableCombo {
    Q_OBJECT
public:
    explicit CTifCombo(QWidget* parent = nullptr);
    void Fill();
};

class CTypeCombo : public CKeyTableCombo {
    Q_OBJECT
public:
    explicit CTypeCombo(QWidget* parent = nullptr);
    void Fill(bool first, bool second, bool third, bool fourth);
};

class CCurrencyCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CCurrencyCombo(QWidget* parent = nullptr) : CBaseCombo(parent) {}
    void Fill();
};

class CDestCombo : public CBaseCombo {
    Q_OBJECT
public:
    explicit CDestCombo(QWidget* parent = nullptr);
    // Destinations up to the first empty one, then the non-empty bullet destinations, then
    // "[MULTI]" when asked.
    void Fill(const std::vector<std::string>& dests, const std::vector<std::string>& bullets, bool multi);
    QString GetTypedText() const { return m_strTyped; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::int64_t m_nLastKey = 0; // monotonic milliseconds of the platform clock
    QString m_strTyped;
};

// Draws the side list: selected entries white on the selection blue.
class CBuySellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
};
