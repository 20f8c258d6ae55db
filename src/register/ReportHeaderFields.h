#pragma once
// A report's header file as data fields: when the report was taken, its kind and its counter,
// as the header lines print them. Every field is empty when the header file cannot be opened.
#include <array>
#include <string>
#include <string_view>

#include "core/DataRows.h"
#include "register/ReportHeader.h"

namespace ecr {

struct ReportHeaderFields {
    std::string dateTime;  // ISO 8601, "2026-12-18T09:30"; empty where a digit is no digit
    std::string kind;      // the kind letter and level + 1, "Z1"
    std::string counter;   // counter + 1, "42"
};

// The file of the report and its header fields: the first columns of Hourgrid's and
// Shelfcount's rows.
inline constexpr std::array<DataColumn, 4> kReportHeaderColumns =
    JoinColumns(kFileColumn,
                std::array<DataColumn, 3>{{
                    {"report_datetime", FieldType::Text,
                     "when the report was taken, ISO 8601 (2025-11-21T23:04); "
                     "empty without the header file"},
                    {"report_kind", FieldType::Text, "the report's kind letter and level (Z1)"},
                    {"report_counter", FieldType::Number, "the report's counter, as printed", true},
                }});

ReportHeaderFields HeaderFieldsOf(const ReportHeader& header);
// The fields of the header file of `reportFile`.
ReportHeaderFields ReadReportHeaderFields(std::string_view reportFile);

}  // namespace ecr
