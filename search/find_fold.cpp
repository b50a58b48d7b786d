#include "search/find_fold.h"

void AppendFindFolded(std::string& out, std::string_view text) {
    size_t at = out.size();
    out.append(text);
    for (size_t i = at; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(c | (static_cast<unsigned char>(c - 'A') < 26u ? 0x20 : 0));
    }
}
