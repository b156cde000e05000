// "Export Basket" and "Import Basket": modal over the basket manager, the file chosen through the
// file dialog, the work done by BasketFile.
#pragma once
#include "addons/Bundlex/dialogs/BasketFile.h"
#include "addons/Bundlex/dialogs/BundlexHost.h"

#include <QDialog>

class QComboBox;
class QFileDialog;
class QLineEdit;
class QPushButton;

namespace tvl::bundlex {

class frmBaskets;

class frmExportBasket : public QDialog {
    Q_OBJECT
public:
    frmExportBasket(QWidget* parent, const std::string& fileName, std::vector<ManagerStock> stocks);
    QLineEdit* ebFilename = nullptr;
    QPushButton *butBrowse = nullptr, *butExport = nullptr, *butCancel = nullptr;

private:
    void OnExport();
    std::string m_strFilename;
    std::vector<ManagerStock> stocks_;
};

class frmImportBasket : public QDialog {
    Q_OBJECT
public:
    frmImportBasket(BundlexHost& host, QWidget* parent);
    QLineEdit *txtBasketName = nullptr, *txtButtonName = nullptr, *txtFileName = nullptr;
    QComboBox *cboListed = nullptr, *cboOTC = nullptr;
    QPushButton *cmdOpenFile = nullptr, *cmdImport = nullptr, *cndCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void OnImport();
    BundlexHost& host_;
};

frmExportBasket* OpenExportBasket(frmBaskets* manager, const std::string& fileName, const std::vector<ManagerStock>& stocks);
frmImportBasket* OpenImportBasket(frmBaskets* manager, BundlexHost& host);

} // namespace tvl::bundlex
