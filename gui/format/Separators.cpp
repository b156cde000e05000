// Reads the user's separators and date order from QLocale once, so formatting stays locale-aware
// without ever calling setlocale.
#include "gui/format/Separators.h"

#include <QLocale>
#include <optional>

namespace tvlgui {
namespace {

std::optional<UserSeparators>& Stored()
{
    static std::optional<UserSeparators> s;
    return s;
}

DateOrder OrderOf(const QString& fmt)
{
    const qsizetype d = fmt.indexOf(QLatin1Char('d'));
    const qsizetype m = fmt.indexOf(QLatin1Char('M'));
    const qsizetype y = fmt.indexOf(QLatin1Char('y'));
    if (d < 0 || m < 0 || y < 0)
        return DateOrder::MonthDayYear;
    if (d < m && m < y)
        return DateOrder::DayMonthYear;
    if (y < m && m < d)
        return DateOrder::YearMonthDay;
    if (y < d && d < m)
        return DateOrder::YearDayMonth;
    return DateOrder::MonthDayYear;
}

UserSeparators FromLocale()
{
    const QLocale loc;
    UserSeparators s;
    const QString group = loc.groupSeparator();
    const QString dec = loc.decimalPoint();
    s.Thousands = group.left(4).toStdString();
    s.Decimal = dec.isEmpty() ? std::string(".") : dec.left(4).toStdString();
    s.Dates = OrderOf(loc.dateFormat(QLocale::ShortFormat));
    return s;
}

} // namespace

const UserSeparators& GetUserSeparators()
{
    auto& s = Stored();
    if (!s)
        s = FromLocale();
    return *s;
}

void SetUserSeparators(const UserSeparators& seps) { Stored() = seps; }

} // namespace tvlgui
