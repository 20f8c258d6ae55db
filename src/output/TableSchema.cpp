#include "output/TableSchema.h"

#include <string_view>

namespace ecr {
namespace {

std::string_view SchemaType(const DataColumn& column) {
    switch (column.type) {
        case FieldType::Text:
        case FieldType::Name:
            return "string";
        case FieldType::Number:
            return column.whole ? "integer" : "number";
        case FieldType::Flag:
            return "boolean";
        case FieldType::NumberList:
            return "list";
    }
    return "string";
}

// Our own texts, quoted: a double quote or a backslash escaped.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

void AppendMember(std::string& out, std::string_view name, std::string_view value) {
    out += ", ";
    AppendString(out, name);
    out += ": ";
    AppendString(out, value);
}

}  // namespace

std::string TableSchemaJson(std::span<const DataColumn> columns) {
    std::string out =
        "{\n  \"$schema\": \"https://datapackage.org/profiles/2.0/tableschema.json\",\n"
        "  \"fields\": [\n";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const DataColumn& column = columns[i];
        out += "    {\"name\": ";
        AppendString(out, column.name);
        AppendMember(out, "type", SchemaType(column));
        AppendMember(out, "format", "default");
        AppendMember(out, "description", column.description);
        if (column.type == FieldType::Flag) {
            out += R"(, "trueValues": ["true"], "falseValues": ["false"], )"
                   R"("constraints": {"required": true})";
        } else if (column.type == FieldType::NumberList) {
            out += R"(, "delimiter": " ", "itemType": "integer")";
        }
        out += i + 1 < columns.size() ? "},\n" : "}\n";
    }
    out += "  ],\n  \"missingValues\": [\"\"]\n}\n";
    return out;
}

}  // namespace ecr
