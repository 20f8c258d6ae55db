// The PDF file's objects and its cross-reference section: the classic table below 10^10 bytes, a
// stream past it, each read back by the tests' own reader.
#include "output/pdf/PdfFile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/PdfBytesInMemory.h"
#include "support/PdfReader.h"

namespace ecr {
namespace {

// A file of two objects written in the other order than their numbers, and the catalogue.
std::string TwoObjects(std::int64_t classicLimit, const std::string& infoBody) {
    std::string out;
    PdfFile pdf(test::AppendTo(out), {.classicTable = classicLimit});
    const int info = pdf.Reserve();
    const int pages = pdf.Reserve();
    pdf.Object(pages, "<< /Type /Pages /Kids [] /Count 0 >>");
    pdf.Object(info, infoBody);
    pdf.Finish(pdf.Reserve(), "/Pages 2 0 R", info);
    return out;
}

const std::string kHead =
    "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"
    "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n"
    "1 0 obj\n<< /Producer (ecrreport) >>\nendobj\n"
    "3 0 obj\n<< /Type /Catalog /Pages 2 0 R";

TEST(PdfFile, BelowTheLimitTheClassicTableGivesTenDigitsAnOffset) {
    EXPECT_EQ(TwoObjects(PdfLimits::kClassicTable, "<< /Producer (ecrreport) >>"),
              kHead +
                  " >>\nendobj\n"
                  "xref\n0 4\n"
                  "0000000000 65535 f \n"
                  "0000000067 00000 n \n"
                  "0000000015 00000 n \n"
                  "0000000110 00000 n \n"
                  "trailer\n<< /Size 4 /Root 3 0 R /Info 1 0 R >>\nstartxref\n159\n%%EOF\n");
}

// Past the limit: a type byte, the offset in as few bytes as the largest needs, a two-byte
// generation; the stream lists itself, and the catalogue raises the version to 1.5.
TEST(PdfFile, PastTheLimitACrossReferenceStreamHoldsTheOffsets) {
    const std::string entries{
        "\x00\x00\xFF\xFF"
        "\x01\x43\x00\x00"
        "\x01\x0F\x00\x00"
        "\x01\x6E\x00\x00"
        "\x01\xAD\x00\x00",
        20};
    EXPECT_EQ(TwoObjects(0, "<< /Producer (ecrreport) >>"),
              kHead +
                  " /Version /1.5 >>\nendobj\n"
                  "4 0 obj\n<< /Type /XRef /Size 5 /W [1 1 2] /Root 3 0 R /Info 1 0 R /Length 20 "
                  ">>\nstream\n" +
                  entries + "\nendstream\nendobj\nstartxref\n173\n%%EOF\n");
}

TEST(PdfFile, EitherSectionLeadsTheReaderToEveryObject) {
    const struct {
        std::int64_t limit;
        std::size_t padding;  // of the information, so that later offsets take more bytes
        bool stream;
    } cases[] = {
        {PdfLimits::kClassicTable, 0, false},
        {PdfLimits::kClassicTable, 70'000, false},
        {0, 0, true},
        {0, 300, true},
        {0, 70'000, true},
        {20'000, 0, false},
        {20'000, 30'000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + " " + std::to_string(c.padding));
        const std::string padding(c.padding, 'x');
        const std::string bytes = TwoObjects(c.limit, "<< /Producer (" + padding + ") >>");
        std::string error;
        const std::optional<test::PdfDocument> pdf = test::ReadPdf(bytes, &error);
        ASSERT_TRUE(pdf) << error;
        EXPECT_EQ(pdf->referenceStream, c.stream);
        EXPECT_EQ(pdf->Info("Producer"), padding);
        EXPECT_EQ(pdf->Catalog().Find("Version") != nullptr, c.stream);
        EXPECT_EQ(pdf->objects.size(), c.stream ? 4u : 3u);
        EXPECT_TRUE(pdf->pages.empty());
    }
}

TEST(PdfFile, AWriteThatFailsStopsTheFile) {
    int calls = 0;
    PdfFile pdf([&calls](std::string_view) {
        return ++calls > 1 ? Status() : Status::Failure("cannot write the pages");
    });
    const int big = pdf.Reserve();
    pdf.Object(big, std::string(200'000, 'x'));  // more than a block: handed on at once
    EXPECT_TRUE(pdf.Failed());
    pdf.Finish(pdf.Reserve(), "", big);
    EXPECT_EQ(pdf.Written().message(), "cannot write the pages");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ecr
