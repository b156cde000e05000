// Tabs that can be disabled (drawn embossed, skipped by the keys, refused by the mouse), and a frame
// window whose client is a tab control holding one view per tab.
#pragma once
#include <QMainWindow>
#include <QTabBar>
#include <functional>
#include <vector>

class QStackedWidget;

class CTvlTabCtrl : public QTabBar {
    Q_OBJECT
public:
    explicit CTvlTabCtrl(QWidget* parent = nullptr);

    virtual bool IsTabSelectable(int tab) const = 0;
    virtual bool CanLeaveTab(int tab) const = 0;

    // After the tabs are added: when tab 0 cannot be selected, the next selectable one is shown.
    void Init();
    // Asks the owner (tabChanging may veto) and selects the tab.
    bool SetActiveTab(int tab);
    int NextEnabledTab(int from, bool wrap) const;
    int PrevEnabledTab(int from, bool wrap) const;
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Up/Down for the owning dialog; true when handled.
    bool TranslatePropSheetKey(QKeyEvent* e);

signals:
    // TCN_SELCHANGING: set *allow to false to keep the current tab.
    void tabChanging(int current, bool* allow);
    void tabChanged(int tab); // TCN_SELCHANGE

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    virtual void OnDrawText(QPainter& p, const QRect& r, const QString& text, bool disabled, bool selected);
};

class CTabbedFrameWnd : public QMainWindow {
    Q_OBJECT
public:
    explicit CTabbedFrameWnd(QWidget* parent = nullptr);
    // Creates a view with the factory and shows it; false when the factory gives none.
    bool AddView(const std::function<QWidget*(QWidget* parent)>& factory);
    void SetActiveView(int index);
    int GetActiveIndex() const { return m_nActiveIndex; }
    QWidget* GetCurrentView() const { return m_pCurrentView; }
    QTabBar* GetTabCtrl() const { return m_tabs; }
    QRect DisplayArea() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void RecalcLayout();
    QWidget* m_client;
    QTabBar* m_tabs;
    QWidget* m_pCurrentView = nullptr;
    int m_nActiveIndex = -1;
    std::vector<QWidget*> m_views;
};
