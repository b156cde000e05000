// List box whose entries carry check boxes: entries can be checked, unchecked or disabled (shown
// grey and not checkable), and found by their text without regard to case.
#pragma once
#include <QListWidget>

class CCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CCheckListBox(QWidget* parent = nullptr);

    // Appends an unchecked, enabled entry and returns its index.
    int AddString(const QString& text);
    int GetCount() const { return count(); }
    QString GetText(int index) const;
    void SetCheck(int index, bool checked);
    bool GetCheck(int index) const;
    // A disabled entry keeps its check mark but cannot be toggled.
    void Enable(int index, bool enabled);
    bool IsEnabled(int index) const;
    // The first entry after `start` (-1: from the top) whose whole text equals `text`, ignoring
    // case; -1 when none.
    int FindStringExact(int start, const QString& text) const;
    void ResetContent() { clear(); }
    void CheckAll(bool checked);
    int CountChecked() const;
};
