// "Destination Setup": the whole list of destinations of tblDest, edited and written back in one
// go; it runs over the add-on's one database connection (a Qt SQL connection name).
#pragma once
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace tvl::addons {

class frmDest : public QDialog {
    Q_OBJECT
public:
    frmDest(const QString& connectionName, QWidget* parent = nullptr);
    QListWidget* lvDest = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    std::vector<std::string> Entries() const;
    void Append(const std::string& dest);
    // Rewrites tblDest with the list (every row enabled) in one transaction, so a failure midway
    // leaves the table as it was; false with the database's words.
    bool Save(QString* error);

private:
    void OnOK();
    QString connection_;
};

} // namespace tvl::addons
