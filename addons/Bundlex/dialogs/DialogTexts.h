// Texts of Bundlex's dialogs that the program adds to those it always had (ids 63700 on): the
// refusals that keep a bad value out of the database and basket.ini, and failures told.
#pragma once

namespace tvl::bundlex {

// Holds the refusal and failure messages as constants shared by the dialogs and their rules. Some
// end in a space because the caller adds the detail, as frmExportBasket does with kTextExportComma
// and kTextExportFailed. The limits are written out as plain text: the 99999 and 9999 here are
// also passed to SetSeq in ReferenceData.cpp, so a changed limit has to be changed in both places.
inline constexpr const char* kTextBadBasketSeq = "The basket sequence number must be a number from 1 to 99999.";
inline constexpr const char* kTextBadTradeSeq = "The trade sequence number must be a number from 1 to 9999.";
inline constexpr const char* kTextAccountsNotSaved = "The accounts could not be saved; the stored accounts were kept. ";
inline constexpr const char* kTextBasketNotDeleted = "The basket could not be deleted; it was kept. ";
inline constexpr const char* kTextStockNotDeleted = "The stock could not be deleted; it was kept. ";
inline constexpr const char* kTextTicksNotSaved = "The quick-load buttons could not be saved. ";
inline constexpr const char* kTextBadDivisor = "Please enter a number for the divisor.";
inline constexpr const char* kTextBadIndexShares = "Please enter a whole number of index shares.";
inline constexpr const char* kTextStockChanged =
    "The stock was not saved: it was changed or deleted since the basket was shown.";
// ReserveRefusal also returns this for a whole number too large for ToLong.
inline constexpr const char* kTextBadReserve = "The reserve quantity must be a whole number of 0 or more.";
// OnExport appends what ExportText put in its refusal text.
inline constexpr const char* kTextExportComma = "A symbol or destination holding a comma cannot be exported: ";
inline constexpr const char* kTextExportFailed = "The basket file could not be written: ";
inline constexpr const char* kTextImportUnreadable = "The import file could not be read: ";
inline constexpr const char* kTextImportLineRefused = "The basket was not imported; nothing was stored. Line ";
inline constexpr const char* kTextBasketNotStored = "The basket could not be stored; nothing was stored. ";
inline constexpr const char* kTextCreateDataFailed = "The initial data could not be created. ";

} // namespace tvl::bundlex
