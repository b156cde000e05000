// A second command brings the open window forward and places it again beside its opener.
#include "addons/Bundlex/dialogs/BundlexDialogs.h"

#include "addons/Bundlex/dialogs/DialogSupport.h"
#include "addons/Bundlex/dialogs/Utilities.h"
#include "addons/Bundlex/dialogs/frmBaskets.h"
#include "addons/Bundlex/dialogs/frmGeneralSettings.h"
#include "addons/Bundlex/dialogs/frmReferenceData.h"
#include "addons/Bundlex/dialogs/frmUtils.h"
#include "addons/Bundlex/ui/BoxMessages.h"
#include "addons/shared/ui/frmAbout.h"
#include "addons/shared/ui/frmDest.h"

#include <QLabel>

namespace tvl::bundlex {

namespace {

template <class D, class Make>
D* Single(QWidget* opener, const char* name, bool place, Make make) {
    D* d = static_cast<D*>(OpenDialogOf(opener, name));
    if (!d) {
        d = make();
        d->setObjectName(QString::fromLatin1(name));
        d->setAttribute(Qt::WA_DeleteOnClose);
        if (!d->windowFlags().testFlag(Qt::Tool))
            d->setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
    }
    if (place)
        PlaceBesideOpener(d, opener);
    d->show();
    d->raise();
    d->activateWindow();
    return d;
}

} // namespace

frmSetup* OpenAccountSetup(QWidget* opener, BundlexHost& host) {
    return Single<frmSetup>(opener, "frmSetup", true, [&] { return new frmSetup(host, opener); });
}

QDialog* OpenDestinations(QWidget* opener, BundlexHost& host) {
    return Single<addons::frmDest>(opener, "frmDest", true, [&] {
        return new addons::frmDest(QString::fromStdString(host.Core().m_DB.ConnectionName()), opener);
    });
}

frmBaskets* OpenBasketSetup(QWidget* opener, BundlexHost& host) {
    return Single<frmBaskets>(opener, "frmBaskets", true, [&] { return new frmBaskets(host, opener); });
}

frmGeneralSettings* OpenGeneralSettings(QWidget* opener, BundlexHost& host) {
    host.Settings().SaveBeforeSettingsDialog();
    return Single<frmGeneralSettings>(opener, "frmGeneralSettings", true,
                                      [&] { return new frmGeneralSettings(host, opener); });
}

frmUtils* OpenUtilities(QWidget* opener, BundlexHost& host) {
    return Single<frmUtils>(opener, "frmUtils", true, [&] { return new frmUtils(host, opener); });
}

frmResetSeq* OpenResetSeq(QWidget* opener, BundlexHost& host) {
    return Single<frmResetSeq>(opener, "frmResetSeq", false, [&] { return new frmResetSeq(host, opener); });
}

QDialog* OpenAbout(QWidget* opener, BundlexHost& host) {
    return Single<addons::frmAbout>(opener, "frmAbout", false, [&] {
        // The database version is read before the box shows, so its error box comes first.
        BoxMessages messages(opener);
        const std::string dbLine = DatabaseVersionLine(host.Core().m_DB, messages);
        addons::AboutTexts t;
        t.title = "Tarvelle Basket Add-On";
        t.major = kBundlexMajor;
        t.minor = kBundlexMinor;
        t.revision = kBundlexRevision;
        t.description = "Baskets of orders kept in their own database and sent through Zari.";
        auto* about = new addons::frmAbout(t, opener);
        about->setWindowTitle(QStringLiteral("About Tarvelle Basket Add-on"));
        // Both version lines stand in the box's version label, one under the other; the second
        // also has a label of its own for whoever reads it alone.
        about->lblVersion->setText(QString::fromStdString(SoftwareVersionLine() + "\n" + dbLine));
        auto* db = new QLabel(QString::fromStdString(dbLine), about);
        db->setObjectName(QStringLiteral("lblVersion1"));
        db->hide();
        return about;
    });
}

} // namespace tvl::bundlex
