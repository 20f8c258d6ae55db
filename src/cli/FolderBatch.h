#pragma once
// Many register folders in one run: each folder is read by a process of its own, up to `jobs`
// at a time (on Windows one after another, in this process), and what each writes comes out in
// the order the folders were given. With "csv" and
// "jsonl" (and no --output-dir) the rows of every folder go into one stream under one header;
// otherwise each folder's report goes to a file of --output-dir named after the folder. A folder
// that fails is named on standard error with each of its messages; the others still come out.
#include <string>
#include <vector>

#include "cli/CliOptions.h"

namespace ecr::cli {

// The file of --output-dir for `folder`: its last name and the format's extension
// ("/srv/shop1/" with csv gives "shop1.csv"; lines and text give ".txt").
std::string OutputDirFile(const std::string& outputDir, const std::string& folder,
                          const OutputFormat& format);

// Runs the report of `options` for every folder; the exit status is 0 when every folder gave 0,
// 1 when any failed, 2 for a usage error found before any folder ran.
int RunFolderBatch(const CliOptions& options, const std::vector<std::string>& folders);

}  // namespace ecr::cli
