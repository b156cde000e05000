// The server information box of the main window (command 32809): the order server, the trader id
// and the quote servers the station uses.
#pragma once
#include "FrontEnd/Zari/dialogs/ServerInfoRules.h"

#include <QDialog>

class QTreeWidget;

namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class CServerInfoDlg : public QDialog {
    Q_OBJECT
public:
    CServerInfoDlg(QWidget* parent, const std::string& orderServer, const std::string& trader,
                   const std::vector<std::string>& quoteServerLines);
};

// The connected satellite programs and the open windows (command 32814).
class CClientSocketListDlg : public QDialog {
    Q_OBJECT
public:
    CClientSocketListDlg(QWidget* parent, const std::vector<ClientRow>& rows);

protected:
    // The columns share the list's width once it is laid out.
    void showEvent(QShowEvent* e) override;

private:
    QTreeWidget* m_pList = nullptr;
};

int RunServerInfoDlg(tvl::frames::CFrameList* frames, QWidget* owner, const std::string& orderHost, unsigned orderPort,
                     const std::string& trader, const std::vector<QuoteServerEntry>& quoteServers);

int RunClientSocketListDlg(tvl::frames::CFrameList* frames, QWidget* owner,
                           const std::vector<std::pair<std::string, int>>& satellites,
                           const std::vector<std::string>& windowTypeNames);

} // namespace tvl::dialogs
