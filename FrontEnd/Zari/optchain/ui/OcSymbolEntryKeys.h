// The chain's symbol entry takes what the trader typed when it loses the focus (Tab, a click
// elsewhere), as Enter does, and Backspace first empties the whole entry.
#pragma once
#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;

class COcSymbolEntryKeys : public QObject {
public:
    // left runs when the trader moves the focus out of the entry (a combo and its edit) with a key
    // or a click.
    COcSymbolEntryKeys(QWidget* entry, QLineEdit* edit, std::function<void()> left);

    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* m_pEntry;
    QLineEdit* m_pEdit;
    std::function<void()> m_left;
};
