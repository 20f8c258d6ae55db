// The PDF pages as the lines come: the page tree of any page count, what goes out before the
// end, the document information, the same bytes for the same report and time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/PrintLayout.h"
#include "output/pdf/PdfPages.h"
#include "support/PdfBytesInMemory.h"
#include "support/PdfReader.h"
#include "support/ScopedEnv.h"
#include "support/StatusAssertion.h"

namespace ecr {
namespace {

struct WrittenPdf {
    std::string bytes;
    std::size_t beforeFinish = 0;  // the bytes handed on before Finish
};

// `lines` lines "LINE <n>" (n from 1) under "  HEADER", captioned `caption`.
WrittenPdf Pages(std::size_t lines, const std::string& caption = "CAPTION",
                 const PdfLimits& limits = {}) {
    WrittenPdf written;
    PdfPages pages(1, test::AppendTo(written.bytes), limits);
    pages.SetCaption(caption);
    for (std::size_t i = 1; i <= lines; ++i) {
        pages.AppendLine("LINE " + std::to_string(i));
    }
    written.beforeFinish = written.bytes.size();
    EXPECT_TRUE(test::Succeeded(pages.Finish("  HEADER")));
    return written;
}

test::PdfDocument Read(const std::string& bytes) {
    std::string error;
    std::optional<test::PdfDocument> pdf = test::ReadPdf(bytes, &error);
    EXPECT_TRUE(pdf) << error;
    return pdf ? std::move(*pdf) : test::PdfDocument{};
}

// The reader checks every node's parent and count; each page shows the header, then its lines.
TEST(PdfPageTree, HoldsEveryPageInOrderUnderNodesOfAtMost32) {
    for (const std::size_t pages : {1, 2, 32, 33, 1024, 1025, 1057}) {
        SCOPED_TRACE(pages);
        const std::size_t lines = pages * kLinesPerPage - 3;
        const test::PdfDocument pdf = Read(Pages(lines).bytes);
        ASSERT_EQ(pdf.pages.size(), pages);
        for (std::size_t page = 0; page < pages; ++page) {
            const std::vector<std::string>& shown = pdf.pageStrings[page];
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), "  HEADER");
            const std::size_t first = page * kLinesPerPage + 1;
            EXPECT_EQ(shown.size(), 1 + std::min<std::size_t>(kLinesPerPage, lines + 1 - first));
            EXPECT_EQ(shown.at(1), "LINE " + std::to_string(first)) << page;
        }
        for (const auto& [number, object] : pdf.objects) {
            const test::PdfValue* kids = object.value.Find("Kids");
            EXPECT_LE(kids == nullptr ? 0 : kids->items.size(), 32u) << number;
        }
    }
}

TEST(PdfPageTree, PagesGoOutAsTheLinesCome) {
    const WrittenPdf written = Pages(1000 * kLinesPerPage);
    // All but the last block of 64 KiB, the page tree and the cross-reference table.
    EXPECT_GT(written.beforeFinish, written.bytes.size() * 3 / 4) << written.bytes.size();
}

TEST(PdfPageTree, PastTheClassicLimitTheFileEndsWithAReferenceStream) {
    const test::PdfDocument pdf =
        Read(Pages(40 * kLinesPerPage, "CAPTION", {.classicTable = 5'000}).bytes);
    EXPECT_TRUE(pdf.referenceStream);
    EXPECT_EQ(pdf.pages.size(), 40u);
    EXPECT_EQ(pdf.pageStrings.back().at(1), "LINE " + std::to_string(39 * kLinesPerPage + 1));
}

// Past the offsets kept in memory the first go to a scratch file, the page tree nodes' among
// them, which are written last: the file is the same.
TEST(PdfPageTree, OffsetsInAScratchFileGiveTheSameFile) {
    const test::ScopedEnv epoch("SOURCE_DATE_EPOCH", "0");
    for (const std::int64_t classicTable : {PdfLimits::kClassicTable, std::int64_t{0}}) {
        SCOPED_TRACE(classicTable);
        const std::size_t lines = 1500 * kLinesPerPage;
        const std::string inMemory = Pages(lines, "CAPTION", {.classicTable = classicTable}).bytes;
        for (const std::size_t offsetsInMemory : {0, 100, 2000}) {
            SCOPED_TRACE(offsetsInMemory);
            EXPECT_TRUE(Pages(lines, "CAPTION",
                              {.classicTable = classicTable, .offsetsInMemory = offsetsInMemory})
                            .bytes == inMemory);
        }
        const test::PdfDocument pdf = Read(inMemory);
        EXPECT_EQ(pdf.pages.size(), 1500u);
        EXPECT_EQ(pdf.referenceStream, classicTable == 0);
    }
}

// The title is the caption, in UTF-16 when it is not ASCII; the date is SOURCE_DATE_EPOCH's.
TEST(PdfPageTree, TheDocumentInformationNamesTitleProducerAndTime) {
    const struct {
        const char* epoch;
        const char* caption;
        const char* date;
        const char* title;  // UTF-8
    } cases[] = {
        {"0", "  PLU STOCK : STOCK001.REP", "D:19700101000000Z", "  PLU STOCK : STOCK001.REP"},
        {"951782400", "CAF\xC9 \x80 (1)", "D:20000229000000Z", "CAFÉ € (1)"},
        {"1700000000", "ELECTRONIC JOURNAL", "D:20231114221320Z", "ELECTRONIC JOURNAL"},
        {"4102444799", "", "D:20991231235959Z", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.epoch);
        const test::ScopedEnv epoch("SOURCE_DATE_EPOCH", c.epoch);
        const std::string first = Pages(60, c.caption).bytes;
        const test::PdfDocument pdf = Read(first);
        EXPECT_EQ(pdf.Info("CreationDate"), c.date);
        EXPECT_EQ(pdf.Info("Title"), c.title);
        EXPECT_EQ(pdf.Info("Producer"), "ecrreport");
        EXPECT_TRUE(Pages(60, c.caption).bytes == first);
    }
}

TEST(PdfPageTree, WithoutSourceDateEpochTheDateIsNow) {
    const test::ScopedEnv epoch("SOURCE_DATE_EPOCH", nullptr);
    const std::string date = Read(Pages(1).bytes).Info("CreationDate");
    ASSERT_EQ(date.size(), 17u) << date;
    EXPECT_EQ(date.substr(0, 4), "D:20");
    EXPECT_GE(date.substr(2, 4), "2026");
}

}  // namespace
}  // namespace ecr
