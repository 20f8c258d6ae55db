#include "output/pdf/PdfPages.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include "output/DocumentTime.h"
#include "output/PrintLayout.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Format.h"

namespace ecr {
namespace {

// An A4 page in points, as the printer's page painter is given it on a PDF page: no margins, the
// origin at the top left corner.
constexpr std::string_view kMediaBox = "[0 0 595 842]";
// The page in twips (1/20 point), y growing upwards from the page's top edge, as PrintLayout
// places its cells.
constexpr std::string_view kTwipsOnPage = "0.05 0 0 0.05 0 842 cm\n";
// The whole page in those twips, where the header is drawn.
constexpr std::string_view kPageInTwips = "[0 -16840 11900 0]";
// Courier at 10 points (200 twips) in the register's code page; every character advances 600/1000
// of the size, as the register's Courier New does.
constexpr std::string_view kFont =
    "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>";
constexpr std::string_view kSelectFont = "/F1 200 Tf ";
// A text's baseline below the top of its rectangle: the face's ascent, 1705/2048 of its size.
constexpr std::string_view kAscent = "166.5";
// The page tree's width: the pages a node holds, the nodes a node above holds.
constexpr std::int64_t kFanout = 32;
// The objects from one node holding pages to the next: the node, and each page's content and
// page object.
constexpr std::int64_t kNodeStride = 2 * kFanout + 1;
constexpr std::string_view kProducer = "ecrreport";

// `text` as a PDF string: the delimiters and the backslash escaped, control bytes in octal.
void AppendPdfString(std::string& out, std::string_view text) {
    out += '(';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                  static_cast<char>('0' + ((byte >> 3) & 7)),
                                  static_cast<char>('0' + (byte & 7))};
            out.append(octal, sizeof octal);
        } else {
            out += c;
        }
    }
    out += ')';
}

// `text` (Windows-1252) as a text string of the document information: as it stands when it is
// ASCII, else UTF-16BE after its byte order mark, in hexadecimal.
std::string TextString(std::string_view text) {
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out;
        AppendPdfString(out, text);
        return out;
    }
    std::string out = "<FEFF";
    for (const char c : text) {
        out +=
            Format("%04X", static_cast<unsigned>(Cp1252CodePoint(static_cast<unsigned char>(c))));
    }
    return out + ">";
}

// A PDF date in UTC: "D:YYYYMMDDHHmmSSZ".
std::string PdfDate(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return Format("D:%04d%02u%02u%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
}

std::string Reference(std::int64_t number) {
    return std::to_string(number) + " 0 R";
}

std::string Rectangle(const TwipsRect& r) {
    return std::to_string(r.left) + ' ' + std::to_string(r.bottom) + ' ' +
           std::to_string(r.right - r.left) + ' ' + std::to_string(r.top - r.bottom) + " re";
}

// `text` from the top left corner of `r`, on one line.
void AppendText(std::string& out, const TwipsRect& r, std::string_view text) {
    out += "BT ";
    out += kSelectFont;
    out += std::to_string(r.left) + ' ' + std::to_string(r.top) + " Td 0 -";
    out += kAscent;
    out += " Td ";
    AppendPdfString(out, text);
    out += " Tj ET\n";
}

// The header in its box, drawn with the thinnest line.
std::string HeaderContent(const std::string& header) {
    std::string out;
    AppendText(out, kPrintHeaderRect, header);
    out += "0 w " + Rectangle(kPrintHeaderRect) + " S\n";
    return out;
}

// One page: the header, then each cell's text clipped to the cell.
std::string PageContent(const LineStore& lines) {
    std::string out(kTwipsOnPage);
    out += "/H1 Do\n";
    for (const PrintedCell& cell : PrintPageCells(lines, 1)) {
        out += "q " + Rectangle(cell.rect) + " W n\n";
        AppendText(out, cell.rect, lines.Text(cell.row, cell.column));
        out += "Q\n";
    }
    return out;
}

}  // namespace

PdfPages::PdfPages(int columns, PdfWrite write, const PdfLimits& limits)
    : file_(std::move(write), limits), page_(columns) {
    font_ = file_.Reserve();
    header_ = file_.Reserve();
    file_.Object(font_, kFont);
}

bool PdfPages::AppendLine(std::string_view text) {
    if (!page_.AppendLine(text)) {
        return false;
    }
    NextRow();
    return true;
}

bool PdfPages::AppendRow(std::string_view number, std::string_view text) {
    if (!page_.AppendRow(number, text)) {
        return false;
    }
    NextRow();
    return true;
}

std::size_t PdfPages::Count() const {
    return static_cast<std::size_t>(pages_) * kLinesPerPage + page_.Count();
}

void PdfPages::NextRow() {
    if (page_.Count() == kLinesPerPage) {
        WritePage();
    }
}

// The objects are numbered in a fixed pattern, so that the page tree needs no list of them: a
// node, then the content and the page object of each of its pages, then the next node.
void PdfPages::WritePage() {
    if (pages_ % kFanout == 0) {
        const int node = file_.Reserve();
        firstNode_ = pages_ == 0 ? node : firstNode_;
    }
    const int content = file_.Reserve();
    const int page = file_.Reserve();
    const std::string resources = "/Resources << /Font << /F1 " + Reference(font_) +
                                  " >> /XObject << /H1 " + Reference(header_) + " >> >>";
    file_.Stream(content, "", PageContent(page_));
    file_.Object(page, "<< /Type /Page /Parent " +
                           Reference(Number({1, 0, 0, 0}, pages_ / kFanout)) + " /MediaBox " +
                           std::string(kMediaBox) + ' ' + resources + " /Contents " +
                           Reference(content) + " >>");
    ++pages_;
    page_.Clear();
}

int PdfPages::Number(const TreeLevel& level, std::int64_t index) const {
    const std::int64_t number =
        level.depth == 0 ? firstNode_ + (index / kFanout) * kNodeStride + 2 + 2 * (index % kFanout)
        : level.depth == 1 ? firstNode_ + index * kNodeStride
                           : level.first + index;
    return static_cast<int>(number);
}

// The nodes from those that hold the pages up to the root, each level's nodes numbered as the
// level above them is reserved. Gives the root.
int PdfPages::WritePageTree() {
    if (pages_ == 0) {
        const int root = file_.Reserve();
        file_.Object(root, "<< /Type /Pages /Kids [] /Count 0 >>");
        return root;
    }
    TreeLevel kids{0, 0, pages_, 1};
    TreeLevel nodes{1, 0, (pages_ + kFanout - 1) / kFanout, kFanout};
    for (;;) {
        const bool root = nodes.nodes == 1;
        TreeLevel parents{nodes.depth + 1, 0, (nodes.nodes + kFanout - 1) / kFanout,
                          nodes.pages * kFanout};
        if (!root) {
            parents.first = file_.Reserve();
            for (std::int64_t i = 1; i < parents.nodes; ++i) {
                file_.Reserve();
            }
        }
        for (std::int64_t i = 0; i < nodes.nodes; ++i) {
            std::string body = "<< /Type /Pages";
            if (!root) {
                body += " /Parent " + Reference(Number(parents, i / kFanout));
            }
            body += " /Kids [";
            const std::int64_t end = std::min(kids.nodes, (i + 1) * kFanout);
            for (std::int64_t kid = i * kFanout; kid < end; ++kid) {
                body += (kid == i * kFanout ? "" : " ") + Reference(Number(kids, kid));
            }
            body += "] /Count " + std::to_string(std::min(nodes.pages, pages_ - i * nodes.pages)) +
                    " >>";
            file_.Object(Number(nodes, i), body);
        }
        if (root) {
            return Number(nodes, 0);
        }
        kids = nodes;
        nodes = parents;
    }
}

Status PdfPages::Finish(const std::string& header) {
    if (page_.Count() > 0) {
        WritePage();
    }
    const int root = WritePageTree();
    file_.Stream(header_,
                 "/Type /XObject /Subtype /Form /BBox " + std::string(kPageInTwips) +
                     " /Resources << /Font << /F1 " + Reference(font_) + " >> >>",
                 HeaderContent(header));
    const int info = file_.Reserve();
    file_.Object(info, "<< /Title " + TextString(caption_) + " /Producer " + TextString(kProducer) +
                           " /CreationDate " + TextString(PdfDate(DocumentSeconds())) + " >>");
    file_.Finish(file_.Reserve(), "/Pages " + Reference(root), info);
    return file_.Written();
}

Status WritePdf(const std::string& path, const LineStore& lines, const std::string& header) {
    AtomicFile target(path);
    if (Status opened = target.Open(); !opened.ok()) {
        return opened;
    }
    PdfPages pages(lines.Columns(),
                   [&target](std::string_view bytes) { return target.Write(bytes); });
    pages.SetCaption(lines.Caption());
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        if (lines.Columns() == 2) {
            pages.AppendRow(lines.Text(row, 0), lines.Text(row, 1));
        } else {
            pages.AppendLine(lines.Text(row));
        }
    }
    if (Status paged = pages.Finish(header); !paged.ok()) {
        return paged;
    }
    return target.Commit();
}

}  // namespace ecr
