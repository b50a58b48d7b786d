#include "platform/tree_order.h"

#include <array>
#include <cstdint>

namespace {

// Each byte sorts as up to two primary weights (ß is S, S) and one accent
// weight. Punctuation weighs its byte value, digits and letters follow it.
constexpr uint16_t kDigit = 0x100;
constexpr uint16_t kLetter = 0x110;

struct Weight {
    uint16_t primary[2] = {0, 0};  // 0: none
    uint8_t accent = 0;            // 0: unaccented
};

constexpr uint16_t Letter(char upper) {
    return static_cast<uint16_t>(kLetter + (upper - 'A'));
}

// Accent classes, in the order accented letters follow their base letter.
enum Accent : uint8_t {
    kNone,
    kAcute,
    kGrave,
    kCircumflex,
    kDiaeresis,
    kTilde,
    kRing,
    kCedilla,
    kCaron,
    kStroke,
    kOther
};

struct Folding {
    unsigned char byte;
    char base;
    uint8_t accent;
};

// Letters above 0x7F in CP1252 and the letter they sort with.
constexpr Folding kFoldings[] = {
    {0x8A, 'S', kCaron},      {0x8E, 'Z', kCaron},      {0x9A, 'S', kCaron},      {0x9E, 'Z', kCaron},
    {0x9F, 'Y', kDiaeresis},  {0xAA, 'A', kOther},      {0xBA, 'O', kOther},      {0xC0, 'A', kGrave},
    {0xC1, 'A', kAcute},      {0xC2, 'A', kCircumflex}, {0xC3, 'A', kTilde},      {0xC4, 'A', kDiaeresis},
    {0xC5, 'A', kRing},       {0xC7, 'C', kCedilla},    {0xC8, 'E', kGrave},      {0xC9, 'E', kAcute},
    {0xCA, 'E', kCircumflex}, {0xCB, 'E', kDiaeresis},  {0xCC, 'I', kGrave},      {0xCD, 'I', kAcute},
    {0xCE, 'I', kCircumflex}, {0xCF, 'I', kDiaeresis},  {0xD0, 'D', kStroke},     {0xD1, 'N', kTilde},
    {0xD2, 'O', kGrave},      {0xD3, 'O', kAcute},      {0xD4, 'O', kCircumflex}, {0xD5, 'O', kTilde},
    {0xD6, 'O', kDiaeresis},  {0xD8, 'O', kStroke},     {0xD9, 'U', kGrave},      {0xDA, 'U', kAcute},
    {0xDB, 'U', kCircumflex}, {0xDC, 'U', kDiaeresis},  {0xDD, 'Y', kAcute},      {0xE0, 'A', kGrave},
    {0xE1, 'A', kAcute},      {0xE2, 'A', kCircumflex}, {0xE3, 'A', kTilde},      {0xE4, 'A', kDiaeresis},
    {0xE5, 'A', kRing},       {0xE7, 'C', kCedilla},    {0xE8, 'E', kGrave},      {0xE9, 'E', kAcute},
    {0xEA, 'E', kCircumflex}, {0xEB, 'E', kDiaeresis},  {0xEC, 'I', kGrave},      {0xED, 'I', kAcute},
    {0xEE, 'I', kCircumflex}, {0xEF, 'I', kDiaeresis},  {0xF0, 'D', kStroke},     {0xF1, 'N', kTilde},
    {0xF2, 'O', kGrave},      {0xF3, 'O', kAcute},      {0xF4, 'O', kCircumflex}, {0xF5, 'O', kTilde},
    {0xF6, 'O', kDiaeresis},  {0xF8, 'O', kStroke},     {0xF9, 'U', kGrave},      {0xFA, 'U', kAcute},
    {0xFB, 'U', kCircumflex}, {0xFC, 'U', kDiaeresis},  {0xFD, 'Y', kAcute},      {0xFF, 'Y', kDiaeresis},
};

std::array<Weight, 256> MakeWeights() {
    std::array<Weight, 256> w{};
    for (int b = 1; b < 256; ++b) w[b].primary[0] = static_cast<uint16_t>(b);
    for (int d = 0; d <= 9; ++d) w['0' + d].primary[0] = static_cast<uint16_t>(kDigit + d);
    for (char c = 'A'; c <= 'Z'; ++c) {
        w[static_cast<unsigned char>(c)].primary[0] = Letter(c);
        w[static_cast<unsigned char>(c + 32)].primary[0] = Letter(c);
    }
    for (const Folding& f : kFoldings) {
        w[f.byte].primary[0] = Letter(f.base);
        w[f.byte].accent = f.accent;
    }
    // Ligatures sort as their two letters; thorn after Z.
    auto pair = [&](unsigned char byte, char first, char second) {
        w[byte].primary[0] = Letter(first);
        w[byte].primary[1] = Letter(second);
        w[byte].accent = kOther;
    };
    pair(0x8C, 'O', 'E');
    pair(0x9C, 'O', 'E');
    pair(0xC6, 'A', 'E');
    pair(0xE6, 'A', 'E');
    pair(0xDF, 'S', 'S');
    w[0xDE].primary[0] = Letter('Z') + 1;
    w[0xFE].primary[0] = Letter('Z') + 1;
    return w;
}

const std::array<Weight, 256>& Weights() {
    static const std::array<Weight, 256> weights = MakeWeights();
    return weights;
}

// Walks the primary weights of a name one at a time.
class PrimaryCursor {
public:
    explicit PrimaryCursor(std::string_view text) : text_(text) {}
    // Next weight, 0 at the end.
    uint16_t Next() {
        const auto& weights = Weights();
        while (pos_ < text_.size()) {
            const Weight& w = weights[static_cast<unsigned char>(text_[pos_])];
            if (second_ == 0 && w.primary[0] != 0) {
                if (w.primary[1] == 0) {
                    ++pos_;
                } else {
                    second_ = 1;
                }
                return w.primary[0];
            }
            if (second_ == 1) {
                second_ = 0;
                ++pos_;
                return w.primary[1];
            }
            ++pos_;  // NUL bytes weigh nothing
        }
        return 0;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    int second_ = 0;
};

}  // namespace

int CompareTreeOrder(std::string_view a, std::string_view b) {
    PrimaryCursor pa(a), pb(b);
    for (;;) {
        uint16_t x = pa.Next(), y = pb.Next();
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) break;
    }
    const auto& weights = Weights();
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        uint8_t x = weights[static_cast<unsigned char>(a[i])].accent;
        uint8_t y = weights[static_cast<unsigned char>(b[i])].accent;
        if (x != y) return x < y ? -1 : 1;
    }
    // Equal weights but different lengths only come from ligatures (ß against
    // ss): the shorter spelling first keeps the order transitive.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}
