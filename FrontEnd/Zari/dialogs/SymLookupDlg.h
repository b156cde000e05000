// The modeless symbol lookup: a search by symbol or company name sent to the quote servers, the
// rows of the replies, and results that drag into any window taking dropped symbols.
#pragma once
#include "FrontEnd/Zari/dialogs/SymLookupRules.h"

#include <QDialog>
#include <QPointer>
#include <QTreeWidget>
#include <functional>

class CBaseMsg;
class CSymbolEdit;
class QComboBox;
class QMimeData;
class QPushButton;

namespace tvl::dialogs {

// The results list: starts a drag of the marked symbol.
class CSymResultsList : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    // The drag data of the first selected row ("1=SYM~" as text); null with nothing selected.
    QMimeData* DragData() const;

protected:
    void startDrag(Qt::DropActions actions) override;
};

class CSymLookupDlg : public QDialog {
    Q_OBJECT
public:
    using Sender = std::function<void(CBaseMsg&)>;
    CSymLookupDlg(QWidget* parent, Sender send);

    void OnSearch();
    void StopSearch();
    void OnClear();
    void ShowReply(CSymLookupRplyMsg& reply);
    const CSymLookupModel& Model() const { return m_model; }

    void reject() override;

signals:
    // Cancel or the close box: the owner destroys the dialog.
    void closeRequested(int how);

protected:
    void closeEvent(QCloseEvent* e) override;
    // The columns share the list's width once it has one.
    void showEvent(QShowEvent* e) override;

private:
    void Pull();
    void EndWait();
    void FillRows();

    Sender m_send;
    bool m_bColumnsSet = false;
    CSymLookupModel m_model;
    CSymbolEdit* m_edit;
    QComboBox* m_kind;
    CSymResultsList* m_list;
    QPushButton* m_search;
    QPushButton* m_clear;
};

// What the main view keeps: at most one lookup, opened by command 32858, fed by replies (129).
class CSymLookupOwner {
public:
    CSymLookupOwner(QWidget* view, CSymLookupDlg::Sender send) : m_view(view), m_send(std::move(send)) {}
    ~CSymLookupOwner();
    // Focuses the open lookup, or creates and shows one.
    CSymLookupDlg* Open();
    // A lookup reply: dropped when no lookup is open.
    void OnReply(CSymLookupRplyMsg& reply);
    CSymLookupDlg* Dialog() const { return m_dlg; }

private:
    QWidget* m_view;
    CSymLookupDlg::Sender m_send;
    QPointer<CSymLookupDlg> m_dlg;
};

} // namespace tvl::dialogs
