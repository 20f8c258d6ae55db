#include "support/PdfReader.h"

#include <zlib.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

#include "platform/Cp1252.h"

namespace ecr::test {
namespace {

// What makes a file unreadable; caught in ReadPdf.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what) {
    throw Unreadable(what);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c) {
    return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
}

std::string Inflated(std::string_view data) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        Fail("zlib cannot start");
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK) {
        char block[1 << 14];
        z.next_out = reinterpret_cast<Bytef*>(block);
        z.avail_out = sizeof block;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(block, sizeof block - z.avail_out);
        if (status == Z_BUF_ERROR && z.avail_in == 0) {
            break;
        }
    }
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!whole) {
        Fail("a stream that does not inflate whole");
    }
    return out;
}

// Values and words from `bytes` on, a byte offset at a time.
class Scanner {
  public:
    Scanner(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    std::size_t At() const { return at_; }
    bool AtEnd() {
        SkipSpace();
        return at_ >= bytes_.size();
    }

    void SkipSpace() {
        while (at_ < bytes_.size()) {
            if (bytes_[at_] == '%') {
                while (at_ < bytes_.size() && bytes_[at_] != '\n' && bytes_[at_] != '\r') {
                    ++at_;
                }
            } else if (IsSpace(bytes_[at_])) {
                ++at_;
            } else {
                return;
            }
        }
    }

    // The bare word next (an operator, "obj", "R"), empty before anything else.
    std::string PeekWord() {
        SkipSpace();
        std::size_t end = at_;
        while (end < bytes_.size() && !IsSpace(bytes_[end]) && !IsDelimiter(bytes_[end])) {
            ++end;
        }
        return std::string(bytes_.substr(at_, end - at_));
    }
    void Expect(std::string_view word) {
        if (PeekWord() != word) {
            Fail("\"" + std::string(word) + "\" expected at " + std::to_string(at_));
        }
        at_ += word.size();
    }
    long long Integer() {
        const std::string word = PeekWord();
        char* end = nullptr;
        const long long value = std::strtoll(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0') {
            Fail("a number expected at " + std::to_string(at_));
        }
        at_ += word.size();
        return value;
    }

    PdfValue Value(int depth = 0) {
        if (depth > 64) {
            Fail("values nested too deep");
        }
        SkipSpace();
        if (at_ >= bytes_.size()) {
            Fail("a value cut short");
        }
        PdfValue v;
        const char c = bytes_[at_];
        if (bytes_.substr(at_, 2) == "<<") {
            at_ += 2;
            v.kind = PdfValue::Kind::Dictionary;
            for (SkipSpace(); bytes_.substr(at_, 2) != ">>"; SkipSpace()) {
                const PdfValue key = Value(depth + 1);
                if (key.kind != PdfValue::Kind::Name) {
                    Fail("a dictionary key that is no name at " + std::to_string(at_));
                }
                v.entries[key.text] = Value(depth + 1);
            }
            at_ += 2;
        } else if (c == '<') {
            v.kind = PdfValue::Kind::String;
            std::string digits;
            for (++at_; at_ < bytes_.size() && bytes_[at_] != '>'; ++at_) {
                if (!IsSpace(bytes_[at_])) {
                    digits += bytes_[at_];
                }
            }
            ++at_;
            digits += digits.size() % 2 ? "0" : "";
            if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                Fail("a hexadecimal string of other bytes");
            }
            for (std::size_t i = 0; i < digits.size(); i += 2) {
                v.text += static_cast<char>(std::strtol(digits.substr(i, 2).c_str(), nullptr, 16));
            }
        } else if (c == '[') {
            v.kind = PdfValue::Kind::Array;
            for (++at_, SkipSpace(); at_ < bytes_.size() && bytes_[at_] != ']'; SkipSpace()) {
                v.items.push_back(Value(depth + 1));
            }
            ++at_;
        } else if (c == '(') {
            v.kind = PdfValue::Kind::String;
            v.text = LiteralString();
        } else if (c == '/') {
            v.kind = PdfValue::Kind::Name;
            ++at_;
            v.text = PeekWord();
            at_ += v.text.size();
        } else {
            const std::string word = PeekWord();
            if (word.empty()) {
                Fail("an unexpected byte at " + std::to_string(at_));
            }
            at_ += word.size();
            char* end = nullptr;
            const double number = std::strtod(word.c_str(), &end);
            if (*end == '\0') {
                v.kind = PdfValue::Kind::Number;
                v.number = number;
                ReferenceAfter(v);
            } else if (word == "true" || word == "false") {
                v.kind = PdfValue::Kind::Boolean;
                v.number = word == "true";
            } else if (word != "null") {
                v.kind = PdfValue::Kind::Operator;
                v.text = word;
            }
        }
        return v;
    }

    // The bytes of a stream of `length` after its keyword, and its end.
    std::string_view StreamBytes(long long length) {
        Expect("stream");
        at_ += bytes_.substr(at_, 2) == "\r\n" ? 2 : bytes_.substr(at_, 1) == "\n" ? 1 : 0;
        if (length < 0 || static_cast<std::size_t>(length) > bytes_.size() - at_) {
            Fail("a stream longer than the file");
        }
        const std::string_view data = bytes_.substr(at_, static_cast<std::size_t>(length));
        at_ += data.size();
        Expect("endstream");
        return data;
    }

  private:
    // "n g R" after the number n: a reference.
    void ReferenceAfter(PdfValue& v) {
        Scanner ahead(bytes_, at_);
        const std::string generation = ahead.PeekWord();
        if (generation.empty() || generation.find_first_not_of("0123456789") != std::string::npos) {
            return;
        }
        ahead.at_ += generation.size();
        if (ahead.PeekWord() == "R") {
            v.kind = PdfValue::Kind::Reference;
            at_ = ahead.at_ + 1;
        }
    }

    std::string LiteralString() {
        std::string out;
        int open = 0;
        for (++at_; at_ < bytes_.size(); ++at_) {
            const char c = bytes_[at_];
            if (c == '\\' && at_ + 1 < bytes_.size()) {
                const char e = bytes_[++at_];
                if (e >= '0' && e <= '7') {
                    int value = 0;
                    for (int k = 0;
                         k < 3 && at_ < bytes_.size() && bytes_[at_] >= '0' && bytes_[at_] <= '7';
                         ++k, ++at_) {
                        value = value * 8 + (bytes_[at_] - '0');
                    }
                    --at_;
                    out += static_cast<char>(value);
                } else {
                    const std::string_view from = "nrtbf", to = "\n\r\t\b\f";
                    const std::size_t k = from.find(e);
                    out += k == std::string_view::npos ? e : to[k];
                }
            } else if (c == ')' && open == 0) {
                ++at_;
                return out;
            } else {
                open += c == '(' ? 1 : c == ')' ? -1 : 0;
                out += c;
            }
        }
        Fail("a string cut short");
    }

    std::string_view bytes_;
    std::size_t at_;
};

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    PdfDocument Read() {
        if (bytes_.substr(0, 5) != "%PDF-") {
            Fail("no PDF header");
        }
        const std::size_t start = bytes_.rfind("startxref");
        if (start == std::string_view::npos) {
            Fail("no startxref");
        }
        Scanner tail(bytes_, start + 9);
        const long long table = tail.Integer();
        const std::size_t end = bytes_.find_last_not_of("\r\n");
        if (end == std::string_view::npos || end < 4 || bytes_.substr(end - 4, 5) != "%%EOF" ||
            bytes_.substr(tail.At(), end - 4 - tail.At()).find_first_not_of("\r\n") !=
                std::string_view::npos) {
            Fail("no %%EOF after startxref");
        }
        if (table < 0 || static_cast<std::size_t>(table) >= bytes_.size()) {
            Fail("startxref past the end");
        }
        Scanner section(bytes_, static_cast<std::size_t>(table));
        if (section.PeekWord() == "xref") {
            ClassicTable(section);
        } else {
            ReferenceStream(section);
        }
        for (const auto& [number, offset] : offsets_) {
            doc_.objects[number] = ObjectAt(number, offset);
        }
        const PdfValue* size = doc_.trailer.Find("Size");
        if (size == nullptr || (!offsets_.empty() && size->number <= offsets_.rbegin()->first)) {
            Fail("a /Size below the objects' numbers");
        }
        const PdfValue* root = doc_.Catalog().Find("Pages");
        if (root == nullptr || root->kind != PdfValue::Kind::Reference) {
            Fail("a catalogue without pages");
        }
        WalkPages(static_cast<int>(root->number), -1);
        for (const int page : doc_.pages) {
            doc_.pageStrings.push_back(PageStrings(doc_.objects.at(page).value));
        }
        return std::move(doc_);
    }

  private:
    void ClassicTable(Scanner& in) {
        in.Expect("xref");
        while (in.PeekWord() != "trailer") {
            const long long first = in.Integer();
            const long long count = in.Integer();
            in.SkipSpace();
            std::size_t at = in.At();
            for (long long i = 0; i < count; ++i, at += 20) {
                const std::string_view entry = bytes_.substr(at, 20);
                if (entry.size() != 20 || entry[10] != ' ' || entry[16] != ' ' ||
                    (entry[17] != 'n' && entry[17] != 'f') || !IsSpace(entry[18]) ||
                    !IsSpace(entry[19]) ||
                    entry.substr(0, 10).find_first_not_of("0123456789") != std::string::npos) {
                    Fail("a malformed table entry at " + std::to_string(at));
                }
                if (entry[17] == 'n') {
                    offsets_[static_cast<int>(first + i)] = std::stoll(std::string(entry, 0, 10));
                }
            }
            in = Scanner(bytes_, at);
        }
        in.Expect("trailer");
        doc_.trailer = in.Value();
    }

    void ReferenceStream(Scanner& in) {
        const long long self = in.Integer();
        in.Integer();
        in.Expect("obj");
        const PdfValue dict = in.Value();
        const PdfValue* type = dict.Find("Type");
        const PdfValue* widths = dict.Find("W");
        const PdfValue* length = dict.Find("Length");
        const PdfValue* size = dict.Find("Size");
        if (size == nullptr || type == nullptr || !type->IsName("XRef") || widths == nullptr ||
            widths->items.size() != 3 || length == nullptr ||
            length->kind != PdfValue::Kind::Number) {
            Fail("a cross-reference stream without its entries");
        }
        std::string data(in.StreamBytes(static_cast<long long>(length->number)));
        if (const PdfValue* filter = dict.Find("Filter"); filter != nullptr) {
            data = Inflated(data);
        }
        int w[3];
        for (int k = 0; k < 3; ++k) {
            w[k] = static_cast<int>(widths->items[static_cast<std::size_t>(k)].number);
        }
        std::vector<long long> index = {0, static_cast<long long>(size->number)};
        if (const PdfValue* given = dict.Find("Index"); given != nullptr) {
            index.clear();
            for (const PdfValue& n : given->items) {
                index.push_back(static_cast<long long>(n.number));
            }
        }
        const std::size_t entryBytes = static_cast<std::size_t>(w[0] + w[1] + w[2]);
        std::size_t at = 0;
        for (std::size_t s = 0; s + 1 < index.size(); s += 2) {
            for (long long i = 0; i < index[s + 1]; ++i, at += entryBytes) {
                if (at + entryBytes > data.size()) {
                    Fail("a cross-reference stream cut short");
                }
                long long field[3] = {w[0] == 0 ? 1 : 0, 0, 0};
                std::size_t byte = at;
                for (int k = 0; k < 3; ++k) {
                    for (int b = 0; b < w[k]; ++b, ++byte) {
                        field[k] = field[k] * 256 + static_cast<unsigned char>(data[byte]);
                    }
                }
                if (field[0] == 1) {
                    offsets_[static_cast<int>(index[s] + i)] = field[1];
                } else if (field[0] != 0) {
                    Fail("an object in an object stream");
                }
            }
        }
        if (at != data.size()) {
            Fail("a cross-reference stream of other entries");
        }
        if (offsets_.count(static_cast<int>(self)) == 0) {
            Fail("a cross-reference stream that does not list itself");
        }
        doc_.referenceStream = true;
        doc_.trailer = dict;
    }

    PdfObject ObjectAt(int number, long long offset) {
        if (offset < 0 || static_cast<std::size_t>(offset) >= bytes_.size()) {
            Fail("object " + std::to_string(number) + " past the end");
        }
        Scanner in(bytes_, static_cast<std::size_t>(offset));
        if (in.Integer() != number || in.Integer() != 0) {
            Fail("object " + std::to_string(number) + " not where its entry says");
        }
        in.Expect("obj");
        PdfObject object{in.Value(), std::nullopt};
        if (in.PeekWord() == "stream") {
            const PdfValue* length = object.value.Find("Length");
            if (length == nullptr || length->kind != PdfValue::Kind::Number) {
                Fail("stream " + std::to_string(number) + " without its length");
            }
            const std::string_view data = in.StreamBytes(static_cast<long long>(length->number));
            const PdfValue* filter = object.value.Find("Filter");
            object.stream = filter == nullptr ? std::string(data) : Inflated(data);
            if (filter != nullptr && !filter->IsName("FlateDecode")) {
                Fail("stream " + std::to_string(number) + " of another filter");
            }
        }
        in.Expect("endobj");
        return object;
    }

    const PdfObject& Resolved(const PdfValue& reference) const {
        const auto found = doc_.objects.find(static_cast<int>(reference.number));
        if (reference.kind != PdfValue::Kind::Reference || found == doc_.objects.end()) {
            Fail("a reference to no object");
        }
        return found->second;
    }

    // The pages under node `number`, whose parent is `parent`; gives how many.
    long long WalkPages(int number, int parent) {
        if (!visited_.insert(number).second) {
            Fail("page tree node " + std::to_string(number) + " reached twice");
        }
        PdfValue reference;
        reference.kind = PdfValue::Kind::Reference;
        reference.number = number;
        const PdfValue& node = Resolved(reference).value;
        const PdfValue* type = node.Find("Type");
        const PdfValue* up = node.Find("Parent");
        if (parent < 0 ? up != nullptr : up == nullptr || up->number != parent) {
            Fail("page tree node " + std::to_string(number) + " of another parent");
        }
        if (type != nullptr && type->IsName("Page")) {
            doc_.pages.push_back(number);
            return 1;
        }
        const PdfValue* kids = node.Find("Kids");
        const PdfValue* count = node.Find("Count");
        if (type == nullptr || !type->IsName("Pages") || kids == nullptr || count == nullptr) {
            Fail("page tree node " + std::to_string(number) + " is neither page nor pages");
        }
        long long pages = 0;
        for (const PdfValue& kid : kids->items) {
            Resolved(kid);
            pages += WalkPages(static_cast<int>(kid.number), number);
        }
        if (pages != static_cast<long long>(count->number)) {
            Fail("page tree node " + std::to_string(number) + " counts other pages");
        }
        return pages;
    }

    // The strings shown by `content` under `resources`, a drawn form's where it is drawn.
    void ShownStrings(const std::string& content, const PdfValue& resources, int depth,
                      std::vector<std::string>& shown) const {
        Scanner in(content, 0);
        std::vector<PdfValue> operands;
        while (!in.AtEnd()) {
            PdfValue v = in.Value();
            if (v.kind != PdfValue::Kind::Operator) {
                operands.push_back(std::move(v));
                continue;
            }
            if (v.text == "Tj" && !operands.empty()) {
                shown.push_back(operands.back().text);
            } else if (v.text == "Do" && !operands.empty() && depth < 4) {
                const PdfValue* forms = resources.Find("XObject");
                const PdfValue* form =
                    forms == nullptr ? nullptr : forms->Find(operands.back().text);
                if (form == nullptr || !Resolved(*form).stream) {
                    Fail("a drawn form that is not there");
                }
                const PdfObject& drawn = Resolved(*form);
                const PdfValue* own = drawn.value.Find("Resources");
                ShownStrings(*drawn.stream, own == nullptr ? resources : *own, depth + 1, shown);
            }
            operands.clear();
        }
    }

    std::vector<std::string> PageStrings(const PdfValue& page) const {
        const PdfValue* contents = page.Find("Contents");
        const PdfValue* resources = page.Find("Resources");
        if (contents == nullptr || resources == nullptr) {
            Fail("a page without contents or resources");
        }
        std::vector<PdfValue> streams = contents->kind == PdfValue::Kind::Array
                                            ? contents->items
                                            : std::vector<PdfValue>{*contents};
        std::string content;
        for (const PdfValue& stream : streams) {
            const PdfObject& object = Resolved(stream);
            if (!object.stream) {
                Fail("page contents that are no stream");
            }
            content += *object.stream + "\n";
        }
        std::vector<std::string> shown;
        ShownStrings(content, *resources, 0, shown);
        return shown;
    }

    std::string_view bytes_;
    std::map<int, long long> offsets_;  // of the objects in use
    std::set<int> visited_;
    PdfDocument doc_;
};

}  // namespace

const PdfValue* PdfValue::Find(const std::string& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const PdfValue& PdfDocument::Catalog() const {
    static const PdfValue none;
    const PdfValue* root = trailer.Find("Root");
    const auto found =
        root == nullptr ? objects.end() : objects.find(static_cast<int>(root->number));
    return found == objects.end() ? none : found->second.value;
}

std::string PdfDocument::Info(const std::string& key) const {
    const PdfValue* info = trailer.Find("Info");
    const auto found =
        info == nullptr ? objects.end() : objects.find(static_cast<int>(info->number));
    const PdfValue* entry = found == objects.end() ? nullptr : found->second.value.Find(key);
    if (entry == nullptr || entry->text.compare(0, 2, "\xFE\xFF") != 0) {
        return entry == nullptr ? std::string() : entry->text;
    }
    std::string utf8;
    for (std::size_t i = 2; i + 1 < entry->text.size(); i += 2) {
        const unsigned unit = static_cast<unsigned char>(entry->text[i]) << 8 |
                              static_cast<unsigned char>(entry->text[i + 1]);
        AppendCodePointAsUtf8(utf8, unit);
    }
    return utf8;
}

std::optional<PdfDocument> ReadPdf(std::string_view bytes, std::string* error) {
    try {
        return Reader(bytes).Read();
    } catch (const Unreadable& e) {
        *error = e.what();
        return std::nullopt;
    }
}

}  // namespace ecr::test
