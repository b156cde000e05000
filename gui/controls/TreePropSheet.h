// The tree property sheet kit: pages picked from a tree at the left and shown at the right; the
// active page validates before another page is shown and before the sheet closes with OK.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// A page of the sheet. Captions with "::" place the page below tree nodes of those names.
class CTreePropPage : public QWidget {
    Q_OBJECT
public:
    explicit CTreePropPage(const QString& caption, QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    // Whether the page has been shown at least once (its controls hold its values).
    bool WasShown() const { return m_shown; }

    // The first showing: fill the lists, then transfer the values to the controls.
    virtual void OnInitDialog() {}
    virtual void OnSetActive() {}
    // Transfer the controls to the values and validate; false keeps the page.
    virtual bool OnKillActive() { return true; }
    // Enabling rules, run at every idle update of the sheet while the page is active.
    virtual void OnUpdateControls() {}

private:
    friend class CTreePropSheet;
    QString m_caption;
    bool m_shown = false;
};

class CTreePropSheet : public QDialog {
    Q_OBJECT
public:
    explicit CTreePropSheet(const QString& caption, QWidget* parent = nullptr);

    // The text a tree node shows for a name of the caption paths (a translation); the paths keep
    // their names. Set before the pages are added; without it a node shows its name.
    void SetNodeNames(std::function<QString(const QString&)> names) { m_names = std::move(names); }
    void AddPage(CTreePropPage* page);
    void SetEmptyPageText(const QString& text);
    QString EmptyPageText() const;

    CTreePropPage* GetActivePage() const { return m_active; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CTreePropPage* GetPage(int index) const;
    // Shows a page; false when the active page refuses to be left.
    bool SetActivePage(CTreePropPage* page);
    // Selects the tree node of a caption path ("A::B"); a node without a page shows the empty text.
    bool SelectNode(const QString& path);

    // OK: the active page validates first; the sheet closes with IDOK only when it agrees.
    void OnOK();
    // The idle update (run by a timer while the sheet is shown; tests call it directly).
    virtual void OnKickIdle();

    QTreeWidget* Tree() const { return m_tree; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void OnTreeSelection(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    QTreeWidgetItem* NodeFor(const QStringList& path, bool create);
    void ShowEmpty();

    QTreeWidget* m_tree;
    QStackedWidget* m_stack;
    QLabel* m_empty;
    std::vector<CTreePropPage*> m_pages;
    CTreePropPage* m_active = nullptr;
    bool m_reverting = false;
    std::function<QString(const QString&)> m_names;
};
