#pragma once
// A strict reader of the PDF files the tool writes, with no code of the writer's: the
// cross-reference section (a classic table or a stream) to every object, each object parsed at
// the offset it gives, streams inflated, and the page tree walked from the catalogue.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ecr::test {

struct PdfValue {
    // Operator: a word of a content stream ("Tj"), in `text`.
    enum class Kind { Null, Boolean, Number, Name, String, Array, Dictionary, Reference, Operator };
    Kind kind = Kind::Null;
    double number = 0;  // a number, or the object number of a reference
    std::string text;   // a name (without its "/") or a string's bytes
    std::vector<PdfValue> items;
    std::map<std::string, PdfValue> entries;

    // The entry `key` of a dictionary; nullptr when there is none.
    const PdfValue* Find(const std::string& key) const;
    bool IsName(std::string_view name) const { return kind == Kind::Name && text == name; }
};

struct PdfObject {
    PdfValue value;
    std::optional<std::string> stream;  // the bytes of a stream, inflated
};

struct PdfDocument {
    bool referenceStream = false;  // whether the cross-reference section is a stream
    PdfValue trailer;              // the trailer dictionary, or the stream's
    std::map<int, PdfObject> objects;
    std::vector<int> pages;  // the page objects in the page tree's order
    // The strings each page shows (Tj), its forms' first where it draws one.
    std::vector<std::vector<std::string>> pageStrings;

    const PdfValue& Catalog() const;
    // A text of the document information in UTF-8 (from UTF-16BE after its byte order mark, else
    // as its bytes stand); empty when there is none.
    std::string Info(const std::string& key) const;
};

// The document of `bytes`, or nothing with what is wrong in `error`: no cross-reference
// section, an entry that does not lead to its object, an object that does not parse, a stream
// that does not inflate, a page tree whose counts or parents do not match.
std::optional<PdfDocument> ReadPdf(std::string_view bytes, std::string* error);

}  // namespace ecr::test
