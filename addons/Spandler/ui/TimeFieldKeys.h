// Time fields typed as a trader types a time ("10:25:00 AM"): a click selects the part of the time
// under it, so the digits typed replace it, and each separator typed lands where it stands.
#pragma once
class QDateTimeEdit;

namespace tvl::spandler {

// Fits field with the typing rules; the rules live as long as the field.
void TypeTimesWhole(QDateTimeEdit* field);

} // namespace tvl::spandler
