// CDomeConfirmDlg: shows one ladder order in a bold line coloured by its side and sends it as
// it is, sends it on the opposite side (1268), or cancels.
#pragma once
#include <QDialog>

class COrderMsg;
class QLabel;

namespace tvl::ladder {

class IDomeServices;

class CDomeConfirmDlg : public QDialog {
    Q_OBJECT
public:
    CDomeConfirmDlg(COrderMsg* order, IDomeServices& services, QWidget* parent = nullptr);
    QString LineText() const;

private:
    COrderMsg* order_;
    QLabel* line_ = nullptr;
};

} // namespace tvl::ladder
