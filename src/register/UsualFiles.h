#pragma once
// The register's usual names for its files in a register folder, taken where no option or
// profile names a file: the program files by their names, the one report that the register's
// patterns for its kind find (whatever the case of the names). The register's files come from a
// Windows tool, so every name is matched without regard to case.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DialogSettings.h"

namespace ecr {

inline constexpr std::array<const char*, 2> kFileTableNames = {"file_tab.pgm", "filetab.dat"};
inline constexpr std::array<const char*, 1> kTimePeriodNames = {"time_per.pgm"};
inline constexpr std::array<const char*, 1> kGroupNames = {"group.pgm"};
inline constexpr std::array<const char*, 1> kDescriptorNames = {"plu.pgm"};
inline constexpr char kDescriptorOptionName[] = "SMODE_OPT.PGM";
// The key log: the first of the two that opens.
inline constexpr std::array<const char*, 2> kKeyTrailNames = {"keytrail.pgm", "keytrail_.rep"};
inline constexpr char kFunctionKeyName[] = "funckey.pgm";
inline constexpr char kNluName[] = "nlu.pgm";
inline constexpr char kRkbdNluName[] = "RKBDNLU.pgm";

inline const std::vector<std::string> kGroupReportPatterns = {"gr_tm*.re?", "gr_tm*.frt"};
inline const std::vector<std::string> kStockReportPatterns = {"stock*.re?", "stock*.frt"};
inline const std::vector<std::string> kJournalPatterns = {"ej_*.rep"};

// Whether the register would take a file of a register folder named `name` for one of its own:
// a program or option file by its name, a report, journal or report header file by the patterns.
bool IsRegisterFileName(const std::string& name);

// The first of `names` that `folder` ("" for the current one, else ending in a separator) holds;
// nothing when it holds none.
std::optional<std::string> FirstPresentName(const std::string& folder,
                                            std::span<const char* const> names);

// The files of Hourgrid's and of Shelfcount's file-association dialog that `folder` holds under
// the usual names, as paths in it; empty where it holds none (or, for the report, several).
AssociatedFiles UsualHourgridFiles(const std::string& folder);
AssociatedFiles UsualShelfcountFiles(const std::string& folder);

}  // namespace ecr
