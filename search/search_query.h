#pragma once

#include <cstddef>
#include <string>

// What a search looks for: a text (UTF-8) in file names, directory names or
// both.
struct SearchQuery {
    // At most this many characters of the text count.
    static constexpr size_t kTextChars = 30;

    std::string text;
    bool fileNames = true;
    bool directoryNames = false;
};
