#pragma once

#include <memory>
#include <string>
#include <string_view>

// A compiled regular expression (PCRE2, case-insensitive, UTF-8 where the
// subject is valid UTF-8). Matching is safe from several threads at once,
// each with a match block of its own.
class FindRegex {
public:
    // Where a match keeps its result; made on first use.
    class MatchBlock {
    public:
        MatchBlock() = default;
        ~MatchBlock();
        MatchBlock(const MatchBlock&) = delete;
        MatchBlock& operator=(const MatchBlock&) = delete;

    private:
        friend class FindRegex;
        void* data_ = nullptr;  // pcre2_match_data_8
    };

    // Null with error set ("missing closing parenthesis at character 3")
    // when the pattern does not compile.
    static std::shared_ptr<const FindRegex> Compile(std::string_view pattern, std::string& error);
    ~FindRegex();
    FindRegex(const FindRegex&) = delete;
    FindRegex& operator=(const FindRegex&) = delete;

    // True when the pattern matches anywhere in subject.
    bool Matches(std::string_view subject, MatchBlock& block) const;

private:
    explicit FindRegex(void* code) : code_(code) {}
    void* code_;  // pcre2_code_8
};
