#pragma once
// Reading back what the output commands wrote, with readers of their own: the bytes of a file,
// a PDF's pages through poppler, a workbook's cells through openpyxl or its raw XML.
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace ecr::test {

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The page count pdfinfo reads, -1 when it cannot read the file.
inline int PdfPageCount(const std::string& pdf) {
    const ProgramResult info = RunProgram({"pdfinfo", pdf});
    const std::size_t at = info.output.find("Pages:");
    return info.status != 0 || at == std::string::npos ? -1 : std::stoi(info.output.substr(at + 6));
}

// The text of one page (from 1), or of every page for 0, laid out as on the page.
inline std::string PdfText(const std::string& pdf, int page = 0) {
    if (page == 0) {
        return RunProgram({"pdftotext", "-layout", pdf, "-"}).output;
    }
    const std::string number = std::to_string(page);
    return RunProgram({"pdftotext", "-layout", "-f", number, "-l", number, pdf, "-"}).output;
}

// A word of a PDF page as pdftotext places it: its box in points (1/72 inch) from the page's top
// left corner, the text as XML (UTF-8, "&amp;" for "&").
struct PdfWord {
    int page;  // from 1
    std::string text;
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

// Every word of every page, in reading order.
inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
    std::istringstream in(RunProgram({"pdftotext", "-bbox", pdf, "-"}).output);
    std::vector<PdfWord> words;
    int page = 0;
    const auto number = [](const std::string& line, const char* name) {
        const std::size_t at = line.find(std::string(name) + "=\"");
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 6));
    };
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos) {
            ++page;
        }
        const std::size_t open = line.find("\">");
        const std::size_t close = line.rfind("</word>");
        if (line.find("<word ") == std::string::npos || open == std::string::npos ||
            close == std::string::npos) {
            continue;
        }
        words.push_back({page, line.substr(open + 2, close - open - 2), number(line, "xMin"),
                         number(line, "yMin"), number(line, "xMax"), number(line, "yMax")});
    }
    return words;
}

// The first line of `text` that is not blank, without blanks around it: a page's header, whose
// leading blanks pdftotext gives as the page's left edge.
inline std::string FirstTextLine(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) {
            return line.substr(first, line.find_last_not_of(' ') + 1 - first);
        }
    }
    return "";
}

// How many lines of `text` hold `word`.
inline int CountLinesHolding(const std::string& text, const std::string& word) {
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        count += line.find(word) != std::string::npos ? 1 : 0;
    }
    return count;
}

// One line a cell and a line per column width (see dump_workbook.py), read by Debian's openpyxl.
inline std::string DumpWorkbook(const std::string& path) {
    return RunProgram({"/usr/bin/python3", ECR_SOURCE_DIR "/tests/output/dump_workbook.py", path})
        .output;
}

// The text cells of a workbook's first worksheet by reference ("B5"), in UTF-8, decoded from the
// raw XML by the file format's own rule (see workbook_texts.py).
inline std::map<std::string, std::string> WorkbookTexts(const std::string& path) {
    std::istringstream lines(
        RunProgram({"/usr/bin/python3", ECR_SOURCE_DIR "/tests/output/workbook_texts.py", path})
            .output);
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        std::string text;
        for (std::size_t i = blank + 1; i + 1 < line.size(); i += 2) {
            text.push_back(static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16)));
        }
        texts[line.substr(0, blank)] = text;
    }
    return texts;
}

// The bytes of one part of a workbook, such as "xl/worksheets/sheet1.xml".
inline std::string WorkbookPart(const std::string& path, const std::string& part) {
    return RunProgram({"/usr/bin/python3", "-c",
                       "import sys, zipfile\n"
                       "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))",
                       path, part})
        .output;
}

}  // namespace ecr::test
