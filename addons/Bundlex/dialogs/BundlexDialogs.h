// The entries through which Bundlex's main window opens its dialogs, one a menu command; each gives
// the window it opened (or brought forward) so a caller can follow it.
#pragma once
#include "addons/Bundlex/dialogs/BundlexHost.h"

class QDialog;
class QWidget;

namespace tvl::bundlex {

class frmSetup;
class frmResetSeq;
class frmBaskets;
class frmGeneralSettings;
class frmUtils;

// View "&Accounts...": " Account Setup", single, 100 window units from the opener's corner.
frmSetup* OpenAccountSetup(QWidget* opener, BundlexHost& host);
// View "&Destinations...": "Destination Setup" over the core's connection, single, placed the same.
QDialog* OpenDestinations(QWidget* opener, BundlexHost& host);
// View "&Baskets...": "Basket Setup", single, placed the same.
frmBaskets* OpenBasketSetup(QWidget* opener, BundlexHost& host);
// View "General Settings...": the main window's column widths, positions and button flags saved,
// then "Basket Info Columns", single, placed the same.
frmGeneralSettings* OpenGeneralSettings(QWidget* opener, BundlexHost& host);
// Tools "&Utilities...": "Basket Utilities", single, placed the same.
frmUtils* OpenUtilities(QWidget* opener, BundlexHost& host);
// "Set Basket/Trade Seq." of the utilities: "Reset Basket/Trade Sequence Number", single.
frmResetSeq* OpenResetSeq(QWidget* opener, BundlexHost& host);
// Help "&About...": the about box with the software and database versions.
QDialog* OpenAbout(QWidget* opener, BundlexHost& host);

} // namespace tvl::bundlex
