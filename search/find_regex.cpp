#include "search/find_regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace {

pcre2_code* Code(void* code) {
    return static_cast<pcre2_code*>(code);
}

}  // namespace

std::shared_ptr<const FindRegex> FindRegex::Compile(std::string_view pattern, std::string& error) {
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                         PCRE2_CASELESS | PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                                         &code, &offset, nullptr);
    if (!compiled) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(code, message, sizeof message);
        error = std::string(reinterpret_cast<const char*>(message)) + " at character " +
                std::to_string(offset + 1);
        return nullptr;
    }
    pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);
    return std::shared_ptr<const FindRegex>(new FindRegex(compiled));
}

FindRegex::~FindRegex() {
    pcre2_code_free(Code(code_));
}

FindRegex::MatchBlock::~MatchBlock() {
    pcre2_match_data_free(static_cast<pcre2_match_data*>(data_));
}

bool FindRegex::Matches(std::string_view subject, MatchBlock& block) const {
    // A match needs only whether it matched: room for one pair.
    if (!block.data_) block.data_ = pcre2_match_data_create(1, nullptr);
    if (!block.data_) return false;
    int result = pcre2_match(Code(code_), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0,
                             static_cast<pcre2_match_data*>(block.data_), nullptr);
    return result >= 0;
}
