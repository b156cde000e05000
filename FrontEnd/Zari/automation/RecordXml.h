// The XML form of the automation records: one line, the declaration, the record's root element and
// one element per field that has a value, in the record's own element order. Numbers are written
// locale-free; the markup characters of texts are escaped.
#pragma once
#include "platform/automation/Records.h"

#include <string>
#include <vector>

namespace tvl::automation {

#define TVL_DECLARE_TOXML(Rec) std::string ToXml(const Rec& record);
TVL_ALL_RECORDS(TVL_DECLARE_TOXML)
#undef TVL_DECLARE_TOXML

// A level 2 reply list: every line as a structTVLL2Update element inside one TVLL2Reply root.
std::string ToXml(const std::vector<structTVLL2Update>& lines);

// The element order of a record's XML form (field names).
template <class R>
const std::vector<const char*>& XmlOrder();

} // namespace tvl::automation
