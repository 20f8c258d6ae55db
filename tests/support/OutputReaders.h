#pragma once
// Reading back what the output commands wrote, with readers of their own: the bytes of a file,
// a PDF's pages through poppler, a workbook's cells through openpyxl.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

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

}  // namespace ecr::test
