#include "core/store/ProfileFormat.h"

#include <charconv>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <locale.h>

#include <tinyxml2.h>
#include <zlib.h>

namespace vx::store {

namespace {

constexpr const char* kRoot = "profile";
constexpr int kVersion = 1;
constexpr const char* kChecksum = "checksum";
constexpr const char* kPlaceholder = "00000000";

const char* elementName(Store::Type type) {
    switch (type) {
        case Store::Type::Int:
            return "int";
        case Store::Type::Bool:
            return "bool";
        case Store::Type::Float:
            return "float";
    }
    return "int";
}

// Shortest text that reads back to the very same float; locale-independent, unlike printf.
std::string floatText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool parseInt(const char* text, int& out) {
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// The phone's C++ library has no from_chars for float, so both builds read floats this one way:
// strtof in the "C" locale (a host such as the JVM may have set a locale with a decimal comma),
// held to from_chars' strictness: no leading blank or '+', the whole text, no overflow.
bool parseFloat(const char* text, float& out) {
    if (*text == '\0' || *text == '+' || std::isspace(static_cast<unsigned char>(*text))) return false;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    errno = 0;
    const float value = strtof_l(text, &end, cLocale);
    if (end == text || *end != '\0') return false;
    // Underflow to a subnormal still reads back the very value we wrote.
    if (errno == ERANGE && (std::isinf(value) || value == 0.0f)) return false;
    out = value;
    return true;
}

bool parseValue(const char* name, const char* text, Store::Value& out) {
    if (std::strcmp(name, "int") == 0) {
        out.type = Store::Type::Int;
        return parseInt(text, out.i);
    }
    if (std::strcmp(name, "float") == 0) {
        out.type = Store::Type::Float;
        return parseFloat(text, out.f);
    }
    out.type = Store::Type::Bool;
    if (std::strcmp(text, "true") == 0) {
        out.b = true;
        return true;
    }
    out.b = false;
    return std::strcmp(text, "false") == 0;
}

void addToChecksum(uLong& crc, const char* text) {
    const std::string field = std::to_string(std::strlen(text)) + ":" + text;
    crc = crc32(crc, reinterpret_cast<const Bytef*>(field.data()), static_cast<uInt>(field.size()));
}

// CRC-32 over every element under the root, as the parser sees it: each name and each attribute with
// its value, length-prefixed so that no two different contents read the same. Elements this version
// does not know are covered too, so a flipped element name cannot make an entry vanish unnoticed.
uLong contentChecksum(const tinyxml2::XMLElement* root) {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry != nullptr;
         entry = entry->NextSiblingElement()) {
        addToChecksum(crc, entry->Name());
        for (const tinyxml2::XMLAttribute* a = entry->FirstAttribute(); a != nullptr; a = a->Next()) {
            addToChecksum(crc, a->Name());
            addToChecksum(crc, a->Value());
        }
        addToChecksum(crc, "/");
    }
    return crc;
}

std::string checksumText(uLong crc) {
    char text[16];
    std::snprintf(text, sizeof text, "%08lx", crc & 0xffffffffUL);
    return text;
}

bool readChecksum(const char* text, uLong& out) {
    if (std::strlen(text) != 8) return false;
    unsigned long value = 0;
    const auto result = std::from_chars(text, text + 8, value, 16);
    if (result.ec != std::errc() || result.ptr != text + 8) return false;
    out = value;
    return true;
}

// The printer leaves a carriage return raw, and a reader turns a raw one into a line feed: written as
// a character reference it reads back as itself. Only attribute values can hold one.
void escapeCarriageReturns(std::string& text) {
    for (size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at)) text.replace(at, 1, "&#13;");
}

}  // namespace

std::string formatProfile(const Store::Values& values) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement(kRoot);
    root->SetAttribute("version", kVersion);
    root->SetAttribute(kChecksum, kPlaceholder);
    doc.InsertEndChild(root);
    for (const auto& [key, value] : values) {
        tinyxml2::XMLElement* entry = doc.NewElement(elementName(value.type));
        entry->SetAttribute("key", key.c_str());
        switch (value.type) {
            case Store::Type::Int:
                entry->SetAttribute("value", value.i);
                break;
            case Store::Type::Bool:
                entry->SetAttribute("value", value.b ? "true" : "false");
                break;
            case Store::Type::Float:
                entry->SetAttribute("value", floatText(value.f).c_str());
                break;
        }
        root->InsertEndChild(entry);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    std::string text(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
    escapeCarriageReturns(text);

    // The sum is taken over the text read back, exactly as a later load will see it.
    tinyxml2::XMLDocument readBack;
    readBack.Parse(text.data(), text.size());
    const std::string sum = checksumText(contentChecksum(readBack.RootElement()));
    const std::string placeholder = std::string(kChecksum) + "=\"" + kPlaceholder + "\"";
    text.replace(text.find(placeholder), placeholder.size(), std::string(kChecksum) + "=\"" + sum + "\"");
    return text;
}

bool parseProfile(const std::string& text, Store::Values& out, std::string& why) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        why = std::string("not well-formed XML (") + doc.ErrorName() + " at line " +
              std::to_string(doc.ErrorLineNum()) + ")";
        return false;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root == nullptr || std::strcmp(root->Name(), kRoot) != 0) {
        why = "no <profile> element";
        return false;
    }
    // Profiles from before the checksum have none and load as they are.
    if (const char* stated = root->Attribute(kChecksum)) {
        uLong expected = 0;
        if (!readChecksum(stated, expected) || expected != contentChecksum(root)) {
            why = "its checksum does not match its contents";
            return false;
        }
    }
    Store::Values values;
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry != nullptr;
         entry = entry->NextSiblingElement()) {
        const char* name = entry->Name();
        // Elements a later version may add are skipped, not treated as damage.
        if (std::strcmp(name, "int") != 0 && std::strcmp(name, "bool") != 0 &&
            std::strcmp(name, "float") != 0)
            continue;
        const char* key = entry->Attribute("key");
        const char* valueText = entry->Attribute("value");
        Store::Value value;
        if (key == nullptr || valueText == nullptr || !parseValue(name, valueText, value)) {
            why = std::string("bad <") + name + "> entry at line " + std::to_string(entry->GetLineNum());
            return false;
        }
        values[key] = value;
    }
    out = std::move(values);
    return true;
}

}  // namespace vx::store
