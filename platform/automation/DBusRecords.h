// The automation records on the bus: each record is a struct of its fields in field order, a list
// of records an array of such structs; marshalled from the records' one field table.
#pragma once
#include "platform/automation/Records.h"

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

namespace tvl::automation {

template <class R>
concept AutomationRecord = requires { R::Fields(); R::kName; };

template <AutomationRecord R>
QDBusArgument& operator<<(QDBusArgument& arg, const R& rec) {
    arg.beginStructure();
    for (const auto& f : R::Fields()) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(rec.*member)>;
                if constexpr (std::is_same_v<T, std::string>)
                    // A bus string ends at its first NUL, so a 0 character goes as an empty text.
                    arg << QString::fromUtf8((rec.*member).c_str());
                else if constexpr (std::is_same_v<T, VariantBool>)
                    arg << static_cast<short>(rec.*member);
                else
                    arg << rec.*member;
            },
            f.Member);
    }
    arg.endStructure();
    return arg;
}

template <AutomationRecord R>
const QDBusArgument& operator>>(const QDBusArgument& arg, R& rec) {
    arg.beginStructure();
    for (const auto& f : R::Fields()) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(rec.*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    QString s;
                    arg >> s;
                    rec.*member = s.toStdString();
                } else if constexpr (std::is_same_v<T, VariantBool>) {
                    short v = 0;
                    arg >> v;
                    rec.*member = v;
                } else {
                    T v{};
                    arg >> v;
                    rec.*member = v;
                }
            },
            f.Member);
    }
    arg.endStructure();
    return arg;
}

// Registers every record and its list with the bus's type system; safe to call more than once.
void RegisterRecordTypes();

} // namespace tvl::automation

#define TVL_RECORD_METATYPE(Rec) Q_DECLARE_METATYPE(tvl::automation::Rec)
TVL_ALL_RECORDS(TVL_RECORD_METATYPE)
#undef TVL_RECORD_METATYPE
Q_DECLARE_METATYPE(tvl::automation::structTVLListFilter)
Q_DECLARE_METATYPE(tvl::automation::structTVLMarginAdj)
