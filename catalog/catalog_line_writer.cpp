#include "catalog/catalog_line_writer.h"

#include <cstring>
#include <string>

#include "platform/stored_text.h"
#include "platform/text_sink.h"

namespace {

bool NeedsCleaning(const char* text, size_t length, bool separatorsAllowed) {
    return std::memchr(text, '\n', length) || std::memchr(text, '\r', length) ||
           (!separatorsAllowed && std::memchr(text, '\x01', length));
}

}  // namespace

bool WriteCatalogLine(TextSink& out, const char* text, size_t length, bool separatorsAllowed) {
    const bool plain = IsPlainStoredText(text, length);
    if (plain && !NeedsCleaning(text, length, separatorsAllowed)) {
        return out.Write(text, length) && out.Write("\r\n", 2);
    }
    std::string clean;
    if (plain)
        clean.assign(text, length);
    else
        AppendEncodedStoredText(clean, std::string_view(text, length));
    for (char& c : clean) {
        if (c == '\r' || c == '\n' || (!separatorsAllowed && c == '\x01')) c = '?';
    }
    clean += "\r\n";
    return out.Write(clean);
}

bool WriteCatalogLine(TextSink& out, const char* text, bool separatorsAllowed) {
    return WriteCatalogLine(out, text, std::strlen(text), separatorsAllowed);
}
