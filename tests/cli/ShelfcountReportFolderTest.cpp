// ecrreport shelfcount in a working folder without "SMODE_OPT.PGM" and "1000.dat", on a report in
// another folder: those beside the report stand in.
#include <gtest/gtest.h>

#include <string>

#include "sample/Sample.h"
#include "stock/StockLayoutCases.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

class ShelfcountReportFolder : public ::testing::Test {
  protected:
    // ecrreport shelfcount in the empty working folder, on the report and PLU program given.
    test::ProgramResult RunOn(const std::string& report, const std::string& descriptors) const {
        return test::RunProgram({ECRREPORT, "shelfcount", "-C", working_.Path().string(),
                                 "--report", report, "--descriptor-file", descriptors});
    }

    test::TempFolder working_;
};

TEST_F(ShelfcountReportFolder, TheFileListBesideTheReportGivesTheDescriptors) {
    test::TempFolder sample;
    sample::WriteSample(sample.Path(), {});
    const test::ProgramResult named = RunOn(sample.File("STOCK001.REP"), sample.File("plu.pgm"));
    EXPECT_EQ(named.status, 0);
    const test::ProgramResult inside =
        test::RunProgram({ECRREPORT, "shelfcount", "-C", sample.Path().string()});
    EXPECT_EQ(named.output, inside.output);
}

TEST_F(ShelfcountReportFolder, TheOptionFileBesideTheReportChoosesBetweenLayoutsThatFit) {
    const test::TempFolder other;
    other.Write("SMODE_OPT.PGM", sample::Bytes{test::kWithoutDescriptors});
    const std::string report = other.Write("STOCK001.REP", test::TwoLayoutsAlike());
    // A PLU program named on the command line must open; this one names no PLU.
    const test::ProgramResult alike = RunOn(report, other.Write("plu.pgm", sample::Bytes{}));
    EXPECT_EQ(alike.status, 0);
    EXPECT_EQ(alike.output, test::kStockHeading + "\n" + test::kStockRule + "\n" +
                                test::StockLineText("1", "", "1.00") + "\n");
}

}  // namespace
}  // namespace ecr
