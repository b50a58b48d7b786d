// Any stored bytes are written back as they were read, and any UTF-8 text
// reads back from its stored form unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/stored_text.h"
#include "platform/utf8_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string read = DecodeStoredText(bytes);
    if (!IsValidUtf8(read) || EncodeStoredText(read) != bytes) {
        std::fprintf(stderr, "stored bytes not written back unchanged\n");
        std::abort();
    }
    if (IsValidUtf8(bytes)) {
        const std::string stored = EncodeStoredText(bytes);
        if (DecodeStoredText(stored) != bytes) {
            std::fprintf(stderr, "text not read back from its stored form\n");
            std::abort();
        }
    }
    return 0;
}
