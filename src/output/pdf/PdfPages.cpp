#include "output/pdf/PdfPages.h"

#include <string_view>
#include <vector>

#include "output/PrintLayout.h"
#include "output/pdf/PdfFile.h"
#include "platform/AtomicFile.h"

namespace ecr {
namespace {

// An A4 page in points, as the printer's page painter is given it on a PDF page: no margins, the
// origin at the top left corner.
constexpr std::string_view kMediaBox = "[0 0 595 842]";
// The page in twips (1/20 point), y growing upwards from the page's top edge, as PrintLayout
// places its cells.
constexpr std::string_view kTwipsOnPage = "0.05 0 0 0.05 0 842 cm\n";
// Courier at 10 points (200 twips) in the register's code page; every character advances 600/1000
// of the size, as the register's Courier New does.
constexpr std::string_view kFont =
    "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>";
constexpr std::string_view kSelectFont = "/F1 200 Tf ";
// A text's baseline below the top of its rectangle: the face's ascent, 1705/2048 of its size.
constexpr std::string_view kAscent = "166.5";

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

// One page: the header in its box (drawn with the thinnest line), then each cell's text clipped
// to the cell.
std::string PageContent(const LineStore& lines, const std::string& header, int page) {
    std::string out(kTwipsOnPage);
    AppendText(out, kPrintHeaderRect, header);
    out += "0 w " + Rectangle(kPrintHeaderRect) + " S\n";
    for (const PrintedCell& cell : PrintPageCells(lines, page)) {
        out += "q " + Rectangle(cell.rect) + " W n\n";
        AppendText(out, cell.rect, lines.Text(cell.row, cell.column));
        out += "Q\n";
    }
    return out;
}

}  // namespace

bool WritePdf(const std::string& path, const LineStore& lines, const std::string& header,
              std::string* error) {
    AtomicFile target(path);
    if (const Status opened = target.Open(); !opened.ok()) {
        *error = opened.message();
        return false;
    }
    PdfFile pdf(target);
    const int catalog = pdf.Reserve();
    const int pageTree = pdf.Reserve();
    const int font = pdf.Reserve();
    pdf.Object(catalog, "<< /Type /Catalog /Pages " + std::to_string(pageTree) + " 0 R >>");
    pdf.Object(font, kFont);
    const std::string pageEntries = "<< /Type /Page /Parent " + std::to_string(pageTree) +
                                    " 0 R /MediaBox " + std::string(kMediaBox) +
                                    " /Resources << /Font << /F1 " + std::to_string(font) +
                                    " 0 R >> >> /Contents ";
    std::string kids;
    const int pages = PrintPageCount(lines.Count());
    for (int page = 1; page <= pages && !pdf.Failed(); ++page) {
        const int content = pdf.Reserve();
        const int pageObject = pdf.Reserve();
        pdf.Stream(content, PageContent(lines, header, page));
        pdf.Object(pageObject, pageEntries + std::to_string(content) + " 0 R >>");
        kids += (kids.empty() ? "" : " ") + std::to_string(pageObject) + " 0 R";
    }
    pdf.Object(pageTree,
               "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
    pdf.Finish(catalog);
    if (pdf.Failed()) {
        *error = "cannot write the pages to " + path;
        return false;
    }
    const Status committed = target.Commit();
    if (!committed.ok()) {
        *error = committed.message();
    }
    return committed.ok();
}

}  // namespace ecr
