// A modal dialog on the heap, parented to its window: a window deleted inside the modal loop (a
// layout switch) takes the dialog with it once, and the caller learns that nothing is left.
#pragma once
#include <QDialog>
#include <QPointer>

#include <utility>

template <class Dialog>
class CHeldDialog {
public:
    template <class... Args>
    explicit CHeldDialog(Args&&... args) : m_p(new Dialog(std::forward<Args>(args)...))
    {
    }
    ~CHeldDialog() { delete m_p.data(); }
    CHeldDialog(const CHeldDialog&) = delete;
    CHeldDialog& operator=(const CHeldDialog&) = delete;

    // Runs the dialog with run(QDialog&); Rejected when it (and so its window) was deleted meanwhile:
    // the caller then returns at once, touching nothing of the window.
    template <class Run>
    int Exec(Run&& run)
    {
        const int result = run(*m_p);
        return m_p ? result : QDialog::Rejected;
    }
    Dialog* operator->() const { return m_p.data(); }
    Dialog& operator*() const { return *m_p; }

private:
    QPointer<Dialog> m_p;
};
