// CLoginProgressDlg: the modeless list of the login's steps, each time-stamped, with a button that
// opens the day log. Enter and the window's close request do nothing; only Cancel (Escape) closes
// it, and that ends the program.
#pragma once
#include <QDialog>
#include <QFont>
#include <functional>
#include <string>

class QListWidget;

class CLoginProgressDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdcHeading = 1137, kIdcSteps = 2306, kIdcShowLog = 2314;

    // Hooks of the owner: exit is asked for (the main window posts its exit command without the
    // confirmation) when the trader cancelled; destroyed always runs last, so the owner can drop
    // its reference. openFile shows a file; by default the desktop's viewer opens it.
    struct Hooks {
        std::function<void()> exit;
        std::function<void()> destroyed;
        std::function<void(const std::string& path)> openFile;
    };

    // Shown modeless; the dialog deletes itself once closed.
    CLoginProgressDlg(QWidget* mainWnd, const std::string& heading, Hooks hooks = {});
    ~CLoginProgressDlg() override;

    // Appends "[date time]  text"; highlighted rows stand out. Shown at once.
    void AddStep(const std::string& text, bool highlight);
    bool Cancelled() const { return m_bCancelled; }
    QListWidget* Steps() const { return m_pSteps; }

    void reject() override;
    void OnShowLog();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CentreOnWorkArea();

    QListWidget* m_pSteps;
    QFont m_NormalFont, m_BoldFont;
    bool m_bCancelled = false;
    Hooks m_Hooks;
};
