// The windows' own texts beside the register's, in every language: none missing, each with the
// access key, the placeholders and the file types of its English form, and the rows that the
// register fills with English or with its first Spanish the same as those.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "viewer/AccessibleTexts.h"
#include "viewer/ConfirmationTexts.h"
#include "viewer/DayChartTexts.h"
#include "viewer/FindBarTexts.h"
#include "viewer/MenuTexts.h"
#include "viewer/ProgramMenuTexts.h"
#include "viewer/WorkCancelText.h"

namespace ecr {
namespace {

struct TextColumns {
    const char* table;
    int columns;
    std::function<const std::string&(int column, int languageIndex)> text;
};

const TextColumns kTables[] = {
    {"MenuTexts", 6,
     [](int column, int language) -> const std::string& {
         return MenuTextFor(static_cast<MenuText>(column), language);
     }},
    {"ProgramMenuTexts", kProgramMenuTextCount,
     [](int column, int language) -> const std::string& {
         return ProgramMenuTextFor(static_cast<ProgramMenuText>(column), language);
     }},
    {"FindBarTexts", kFindBarTextCount,
     [](int column, int language) -> const std::string& {
         return FindBarTextFor(static_cast<FindBarText>(column), language);
     }},
    {"DayChartTexts", kDayChartTextCount,
     [](int column, int language) -> const std::string& {
         return DayChartTextFor(static_cast<DayChartText>(column), language);
     }},
    {"WorkCancelText", 1,
     [](int, int language) -> const std::string& { return WorkCancelText(language); }},
    {"AccessibleTexts", static_cast<int>(kAccessibleTextCount),
     [](int column, int language) -> const std::string& {
         return AccessibleTextFor(static_cast<AccessibleText>(column), language);
     }},
    {"ConfirmationTexts", static_cast<int>(Confirmation::OneProgramAtATime) + 1,
     [](int column, int language) -> const std::string& {
         return ConfirmationText(static_cast<Confirmation>(column), language);
     }},
};

// The English rows, and the second Spanish.
constexpr int kEnglishRows[] = {3, 4, 7};
constexpr int kSpanish = 1;
constexpr int kSecondSpanish = 6;

// The access keys: each "&" and the character after it.
std::vector<std::string> AccessKeys(const std::string& text) {
    std::vector<std::string> keys;
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 2)) {
        keys.push_back(text.substr(at, 2));
    }
    return keys;
}

// The parts of a save dialog's file types that no language changes: the patterns, and each
// name's "(*.ext)" end; the empty part that closes the list.
std::vector<std::string> FileTypePatterns(const std::string& filter) {
    std::vector<std::string> patterns;
    for (std::size_t start = 0, at = filter.find('|'); at != std::string::npos;
         start = at + 1, at = filter.find('|', start)) {
        const std::string part = filter.substr(start, at - start);
        const std::size_t open = part.rfind('(');
        patterns.push_back(patterns.size() % 2 == 0 && open != std::string::npos ? part.substr(open)
                                                                                 : part);
    }
    return patterns;
}

TEST(WindowTexts, EveryTextIsThereInEveryLanguageInTheShapeOfItsEnglish) {
    for (const TextColumns& table : kTables) {
        for (int column = 0; column < table.columns; ++column) {
            const std::string& english = table.text(column, 0);
            SCOPED_TRACE(std::string(table.table) + ": " + english);
            for (int language = 0; language < 12; ++language) {
                SCOPED_TRACE(language);
                const std::string& text = table.text(column, language);
                EXPECT_FALSE(text.empty());
                EXPECT_EQ(AccessKeys(text).size(), AccessKeys(english).size());
                for (const std::string& key : AccessKeys(text)) {
                    EXPECT_NE(key[1], '&');
                    EXPECT_NE(key[1], ' ');
                }
                for (const char* placeholder : {"%1", "%2"}) {
                    EXPECT_EQ(text.find(placeholder) == std::string::npos,
                              english.find(placeholder) == std::string::npos)
                        << placeholder;
                }
                if (english.find('|') != std::string::npos) {
                    EXPECT_EQ(FileTypePatterns(text), FileTypePatterns(english));
                }
            }
            for (const int row : kEnglishRows) {
                EXPECT_EQ(table.text(column, row), english) << row;
            }
            EXPECT_EQ(table.text(column, kSecondSpanish), table.text(column, kSpanish));
        }
    }
}

TEST(WindowTexts, TextsAreWindows1252BytesInTheirLanguage) {
    EXPECT_EQ(ProgramMenuTextFor(ProgramMenuText::ChartOfTheDay, 8), "&Tagesdiagramm");
    EXPECT_EQ(ProgramMenuTextFor(ProgramMenuText::RegistersOrder, 9),
              "Kasseapparatets r\xE6kkef\xF8lge");
    EXPECT_EQ(FindBarTextFor(FindBarText::CountOf, 8), "%1 von %2");
    EXPECT_EQ(FindBarTextFor(FindBarText::Placeholder, 10), "S\xF6k");
    EXPECT_EQ(DayChartTextFor(DayChartText::ChartTab, 5),
              "Gr\xE1"
              "fico");
    EXPECT_EQ(WorkCancelText(11), "Peruuta");
    // An index outside 0-11 reads the English.
    EXPECT_EQ(DayChartTextFor(DayChartText::Save, 12), "SAVE");
}

}  // namespace
}  // namespace ecr
