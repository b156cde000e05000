// The file dialogs are Qt's own, opened without blocking, so a test can answer them like a trader.
#include "addons/Bundlex/dialogs/frmBasketFiles.h"

#include "addons/Bundlex/dialogs/DialogSupport.h"
#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/Bundlex/dialogs/frmBaskets.h"
#include "addons/shared/clsIniFile.h"
#include "platform/core/Paths.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvl::bundlex {

namespace {
// Builds the export and import windows of the basket manager and carries out their main buttons.
// The Open functions create a window, place it, make it modal to the manager and return while it
// is still open. The handlers pass the box contents to the basket file rules, and a refusal leaves
// the window open for correction. Both windows delete themselves on closing, so a returned pointer
// must not be used after that.
QPushButton* Button(const char* text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would press whichever
    // has the focus; this leaves Enter to the button made default.
    b->setAutoDefault(false);
    return b;
}
QFileDialog* FileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    auto* d = new QFileDialog(parent, title, folder, filter);
    d->setObjectName(QStringLiteral("fileDialog"));
    // Qt's own widget dialog is used on every platform, so it can be found by its object name and
    // driven like any other window.
    d->setOption(QFileDialog::DontUseNativeDialog);
    // Each browse click makes a new dialog, which would otherwise stay with its parent until that
    // one closes.
    d->setAttribute(Qt::WA_DeleteOnClose);
    return d;
}
} // namespace

// The stocks are taken by value and moved in, so the export works on the list as it was when the
// window opened.
frmExportBasket::frmExportBasket(QWidget* parent, const std::string& fileName, std::vector<ManagerStock> stocks)
    : QDialog(parent), m_strFilename(fileName), stocks_(std::move(stocks)) {
    setObjectName(QStringLiteral("frmExportBasket"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Export Basket"));
    ebFilename = new QLineEdit(Q(BasketsFolderPath(m_strFilename)), this);
    ebFilename->setObjectName(QStringLiteral("ebFilename"));
    ebFilename->setMinimumWidth(380);
    butBrowse = Button("...", "butBrowse", this);
    butExport = Button("Export", "butExport", this);
    butExport->setDefault(true);
    butCancel = Button("Cancel", "butCancel", this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("File name:"), this));
    row->addWidget(ebFilename, 1);
    row->addWidget(butBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butExport);
    buttons->addWidget(butCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(row);
    all->addLayout(buttons);
    // Comes after the layouts are filled because it fixes the size from the size hint.
    MakeToolWindow(this);
    connect(butBrowse, &QPushButton::clicked, this, [this] {
        QFileDialog* d = FileDialog(this, QStringLiteral("Export"), Q(tvl::MapPathAbsolute(".")),
                                    QStringLiteral("Text Files (*.txt)"));
        d->setAcceptMode(QFileDialog::AcceptSave);
        // Choosing a name only fills the box and writes nothing, so the file dialog does not ask
        // about an existing file.
        d->setOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(Q(m_strFilename));
        // Cancelling the file dialog sends no fileSelected, so the name in the box stays.
        connect(d, &QFileDialog::fileSelected, this, [this](const QString& f) { ebFilename->setText(f); });
        d->open();
    });
    connect(butExport, &QPushButton::clicked, this, &frmExportBasket::OnExport);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmExportBasket::OnExport() {
    std::string refused, why;
    // The text is built before the file is touched, so a refused symbol or destination leaves an
    // existing file as it was.
    const std::string text = ExportText(stocks_, &refused);
    if (!refused.empty()) {
        XMessageBox(this, kTextExportComma + refused, "Export Basket", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!WriteBasketFile(S(ebFilename->text()), text, &why)) {
        XMessageBox(this, kTextExportFailed + why, "Export Basket", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Reached only once the file is written; after either failure the window stays open with its
    // name.
    accept();
}

frmImportBasket::frmImportBasket(BundlexHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmImportBasket"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Import Basket"));
    const auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    txtBasketName = box("txtBasketName");
    txtButtonName = box("txtButtonName");
    txtFileName = box("txtFileName");
    txtFileName->setMinimumWidth(300);
    cmdOpenFile = Button("...", "cmdOpenFile", this);
    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        // A destination typed by hand is used for this import but does not join the list when
        // Enter is pressed.
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    cboListed = combo("cboListed");
    cboOTC = combo("cboOTC");
    cmdImport = Button("Import", "cmdImport", this);
    cmdImport->setDefault(true);
    cndCancel = Button("Cancel", "cndCancel", this);
    auto* file = new QHBoxLayout;
    file->addWidget(txtFileName, 1);
    file->addWidget(cmdOpenFile);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Basket Name:"), txtBasketName);
    form->addRow(QStringLiteral("Button Name:"), txtButtonName);
    form->addRow(QStringLiteral("Import File:"), file);
    form->addRow(QStringLiteral("Default Listed Destination:"), cboListed);
    form->addRow(QStringLiteral("Default OTC Destination:"), cboOTC);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cndCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttons);
    MakeToolWindow(this);

    addons::clsIniFile ini;
    ini.Path = BasketIniPath();
    ini.Section = "Import";
    ini.Key = "DefaultListed";
    ini.Default = "NYSE";
    const QString listed = Q(ini.Value());
    ini.Key = "DefaultOTC";
    ini.Default = "ARCA";
    const QString otc = Q(ini.Value());
    // Both boxes offer the same choices; only the preset text differs.
    for (const std::string& d : ImportDestChoices(host_.Core().m_DB)) {
        cboListed->addItem(Q(d));
        cboOTC->addItem(Q(d));
    }
    // Set after the items are added, because the first item added to an empty combo box becomes
    // current and would replace the text. An editable box also takes a default that is not among
    // the choices.
    cboListed->setEditText(listed);
    cboOTC->setEditText(otc);

    connect(cmdOpenFile, &QPushButton::clicked, this, [this] {
        QFileDialog* d = FileDialog(this, QString(), Q(tvl::MapPathAbsolute(".")), QString());
        d->setFileMode(QFileDialog::ExistingFile);
        connect(d, &QFileDialog::fileSelected, this, [this](const QString& f) { txtFileName->setText(f); });
        d->open();
    });
    connect(cmdImport, &QPushButton::clicked, this, &frmImportBasket::OnImport);
    connect(cndCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// QDialog closes on Escape; taking the key here keeps the window and the typed entries, so it is
// left through Cancel, the close button or a finished import.
void frmImportBasket::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Collects the five entries as they stand and leaves the checking to ImportBasket, whose outcome
// decides between staying open and closing.
void frmImportBasket::OnImport() {
    ImportRequest r{S(txtBasketName->text()), S(txtButtonName->text()), S(txtFileName->text()),
                    S(cboListed->currentText()), S(cboOTC->currentText())};
    const ImportOutcome out = ImportBasket(host_.Core(), r);
    if (!out.ok()) {
        XMessageBox(this, out.text, out.title, MB_OK);
        // The outcome numbers the boxes from 1, so focus 2 leads to txtButtonName; the empty first
        // place fills index 0, and a number outside 1 to 3 leaves the focus alone.
        QLineEdit* focus[4] = {nullptr, txtBasketName, txtButtonName, txtFileName};
        if (out.focus >= 1 && out.focus <= 3)
            focus[out.focus]->setFocus();
        return;
    }
    // Unknown destinations do not fail the import: they are listed one to a line as a warning, and
    // the window then closes as for any success.
    if (!out.invalidDests.empty()) {
        std::string list;
        for (const std::string& d : out.invalidDests)
            list += d + "\n";
        XMessageBox(this, list, "Invalid Destination", MB_OK | MB_ICONWARNING);
    }
    accept();
}

frmExportBasket* OpenExportBasket(frmBaskets* manager, const std::string& fileName,
                                  const std::vector<ManagerStock>& stocks) {
    auto* d = new frmExportBasket(manager, fileName, stocks);
    PlaceBesideOpener(d, manager);
    // Blocks the manager while the window is open, yet show returns at once, so the caller gets
    // the pointer before anything is exported.
    d->setWindowModality(Qt::WindowModal);
    d->show();
    d->ebFilename->setFocus();
    return d;
}

frmImportBasket* OpenImportBasket(frmBaskets* manager, BundlexHost& host) {
    auto* d = new frmImportBasket(host, manager);
    // finished is sent on Cancel as well as after an import, so the manager reloads its list
    // either way. Naming the manager as context drops the connection if it is destroyed first.
    QObject::connect(d, &QDialog::finished, manager, [manager] { manager->LoadBasketList(); });
    PlaceBesideOpener(d, manager);
    d->setWindowModality(Qt::WindowModal);
    d->show();
    d->txtBasketName->setFocus();
    return d;
}

} // namespace tvl::bundlex
