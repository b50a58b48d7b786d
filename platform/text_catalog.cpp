#include "platform/text_catalog.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The quoted string that starts at text[from], unescaped, appended to out.
void AppendQuoted(const std::string& line, size_t from, std::string& out) {
    size_t i = line.find('"', from);
    if (i == std::string::npos) return;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < line.size()) {
            switch (line[++i]) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                default:
                    c = line[i];
                    break;
            }
        }
        out.push_back(c);
    }
}

std::string Key(const std::string& context, const std::string& source) {
    return context + '\x04' + source;
}

// The environment variable's value, empty when unset.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool TextCatalog::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string context, source, translation;
    std::string* field = nullptr;
    auto finish = [&] {
        // lconvert writes the context as "name|comment".
        const std::string name = context.substr(0, context.find('|'));
        if (!source.empty() && !translation.empty()) messages_[Key(name, source)] = translation;
        context.clear();
        source.clear();
        translation.clear();
        field = nullptr;
    };
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("msgctxt ", 0) == 0) {
            finish();
            field = &context;
        } else if (line.rfind("msgid ", 0) == 0) {
            if (field != &context) finish();
            field = &source;
        } else if (line.rfind("msgstr ", 0) == 0) {
            field = &translation;
        } else if (line.empty() || line[0] != '"') {
            continue;
        }
        if (field) AppendQuoted(line, line[0] == '"' ? 0 : line.find(' '), *field);
    }
    finish();
    return true;
}

const char* TextCatalog::Translate(const char* context, const char* source) const {
    if (messages_.empty()) return source;
    auto it = messages_.find(Key(context, source));
    return it == messages_.end() ? source : it->second.c_str();
}

std::vector<std::string> MessageLanguages() {
    std::string locale = Env("LC_ALL");
    if (locale.empty()) locale = Env("LC_MESSAGES");
    if (locale.empty()) locale = Env("LANG");
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
    std::string list = Env("LANGUAGE");
    if (list.empty()) list = locale;
    std::vector<std::string> languages;
    std::istringstream names(list);
    std::string name;
    while (std::getline(names, name, ':')) {
        name = name.substr(0, name.find_first_of(".@"));
        if (name.empty()) continue;
        languages.push_back(name);
        const size_t country = name.find('_');
        if (country != std::string::npos) languages.push_back(name.substr(0, country));
    }
    return languages;
}
