#pragma once
// The per-language words of the reports, as Windows-1252 bytes. Every function takes any language
// index; one outside 0-11 selects row 0.
#include <string>

namespace ecr {

// Hourgrid: period, group, count, amount, date, time.
enum class ColumnWord { Period, Group, Count, Amount, Date, Time };
const std::string& ColumnWords(int languageIndex, ColumnWord word);

// "REPORT", "INFORME", ... (Hourgrid, Shelfcount, Tapescope).
const std::string& ReportWord(int languageIndex);

// Hourgrid: the 40-column heading of the report body and the heading above the group lines.
const std::string& PeriodHeading(int languageIndex);
const std::string& DescriptorHeading(int languageIndex);

// Shelfcount: the 49-column heading, and the sheet's column words (number, descriptor, count)
// with the date and time words of its header.
const std::string& StockHeading(int languageIndex);
enum class StockColumnWord { Number, Descriptor, Count, Date, Time };
const std::string& StockColumnWords(int languageIndex, StockColumnWord word);

// Report titles ("GROUP BY TIME PERIOD", "PLU STOCK") and the window titles of Tapescope and
// Keytrail ("ELECTRONIC JOURNAL", "KEYTRAIL").
const std::string& HourgridTitle(int languageIndex);
const std::string& ShelfcountTitle(int languageIndex);
const std::string& JournalTitle(int languageIndex);
const std::string& KeytrailTitle(int languageIndex);

// Keytrail: the clerk word of the sign-on line, and the seven mode and event names (entry 0
// "ERROR" to 6 "S MODE"; an entry outside 0-6 gives an empty text).
inline constexpr int kModeNameCount = 7;
const std::string& ClerkLabel(int languageIndex);
const std::string& ModeName(int languageIndex, int entry);

}  // namespace ecr
