// ecrreport hourgrid --chart: the chart of the day as a file, without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "ToolOnSample.h"

namespace ecr {
namespace {

class ChartOption : public test::ToolOnSample {
  protected:
    // The contents of the SVG file's elements `name` ("text", "title"), in order.
    static std::vector<std::string> SvgElements(const std::string& path, const std::string& name) {
        std::ifstream file(path);
        std::stringstream svg;
        svg << file.rdbuf();
        const std::regex element("<" + name + "[^>]*>\\s*([^<]*?)\\s*</" + name + ">");
        std::vector<std::string> texts;
        const std::string all = svg.str();
        for (std::sregex_iterator it(all.begin(), all.end(), element), end; it != end; ++it) {
            texts.push_back((*it)[1].str());
        }
        return texts;
    }
    // The first line of every title: the whole time of each period the chart shows.
    static std::vector<std::string> SvgPeriodTimes(const std::string& path) {
        std::vector<std::string> times;
        for (const std::string& title : SvgElements(path, "title")) {
            times.push_back(title.substr(0, title.find('\n')));
        }
        return times;
    }

    // The period times of the report's lines.
    std::vector<std::string> PeriodTimes(const std::string& lines) const {
        // A time counts only at the start of a line and before a space. The match takes the line
        // feed before it but not the one that ends its line, so neighbouring lines both match.
        static const std::regex period(R"((^|\n)(\d\d:\d\d - \d\d:\d\d) )");
        std::vector<std::string> times;
        for (std::sregex_iterator it(lines.begin(), lines.end(), period), end; it != end; ++it) {
            times.push_back((*it)[2].str());
        }
        return times;
    }

    test::TempFolder out;
};

TEST_F(ChartOption, WritesTheChartOfTheReportsPeriodsAndNothingElse) {
    const std::vector<std::string> times = PeriodTimes(Run({"hourgrid"}).output);
    ASSERT_EQ(times.size(), 15u);
    for (const char* name : {"day.svg", "day.png"}) {
        SCOPED_TRACE(name);
        const test::ProgramResult result = Run({"hourgrid", "--chart", out.File(name)});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors, "");
        EXPECT_GT(std::filesystem::file_size(out.File(name)), 1000u);
    }
    EXPECT_EQ(SvgElements(out.File("day.svg"), "text").front(),
              "GROUP BY TIME PERIOD : GR_TM001.REP");
    EXPECT_EQ(SvgPeriodTimes(out.File("day.svg")), times);
}

TEST_F(ChartOption, AMissingGroupProgramExitsWithOneAfterTheChartOfThePeriodsMade) {
    const test::ProgramResult result =
        Run({"hourgrid", "--groups", File("nothing.pgm"), "--chart", out.File("day.svg")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("FILE OPEN ERROR"), std::string::npos);
    EXPECT_EQ(SvgPeriodTimes(out.File("day.svg")), std::vector<std::string>{"07:00 - 07:59"});
}

TEST_F(ChartOption, TakesAPictureNameAndNoOtherOutput) {
    const struct {
        std::vector<std::string> options;
        // Looked for as a part of the error output, so "excludes" need not be the whole message.
        const char* error;
    } cases[] = {
        {{"--chart", "day.txt"}, "ecrreport: --chart: names a .svg or .png file\n"},
        {{"--chart", "day"}, "ecrreport: --chart: names a .svg or .png file\n"},
        {{"--chart", "day.svg", "--format", "text"}, "excludes"},
        {{"--chart", "day.svg", "-o", "day.txt"}, "excludes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.back());
        std::vector<std::string> argv = {"hourgrid"};
        for (const std::string& option : c.options) {
            // An argument with a dot is taken as a file name and placed in `out`; the switches,
            // "text" and the bare "day" go as they are.
            argv.push_back(option.find('.') != std::string::npos ? out.File(option) : option);
        }
        const test::ProgramResult result = Run(argv);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.errors.find(c.error), std::string::npos) << result.errors;
        // Even the acceptable name day.svg must leave no file behind when another option is
        // refused.
        EXPECT_EQ(test::FileNamesIn(out.Path()), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace ecr
