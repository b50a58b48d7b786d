#include "platform/tree_order.h"

#include <utf8proc.h>

#include <array>
#include <cstdint>

#include "platform/encoding.h"
#include "platform/utf8_text.h"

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

// The weights of one character: a Windows-1252 character those of its byte;
// another one those of its base letter (its canonical decomposition's first
// character) with an accent past every Windows-1252 accent, by case-folded
// code point;
// any other after every Windows-1252 letter, by its case-folded code point.
struct CharWeight {
    uint32_t primary[2] = {0, 0};
    uint32_t accent = 0;
};

CharWeight WeightOf(uint32_t cp, unsigned char rawByte) {
    const auto& weights = Weights();
    auto fromByte = [&](unsigned char byte) {
        const Weight& w = weights[byte];
        CharWeight c;
        c.primary[0] = w.primary[0];
        c.primary[1] = w.primary[1];
        c.accent = w.accent;
        return c;
    };
    if (cp == kNotUtf8) return fromByte(rawByte);
    if (int byte = Cp1252ByteOf(cp); byte >= 0) return fromByte(static_cast<unsigned char>(byte));
    utf8proc_int32_t parts[8];
    int boundClass = 0;
    utf8proc_ssize_t n =
        utf8proc_decompose_char(static_cast<utf8proc_int32_t>(cp), parts, 8, UTF8PROC_DECOMPOSE, &boundClass);
    if (n >= 1 && n <= 8 && static_cast<uint32_t>(parts[0]) != cp) {
        int base = Cp1252ByteOf(static_cast<uint32_t>(parts[0]));
        if (base > 0) {
            CharWeight c = fromByte(static_cast<unsigned char>(base));
            c.accent = kOther + 1 + FoldCodePoint(cp);
            return c;
        }
    }
    CharWeight c;
    c.primary[0] = kLetter + 0x100 + FoldCodePoint(cp);
    c.accent = kOther + 1 + FoldCodePoint(cp);
    return c;
}

// Walks the characters of a name, ASCII without decoding.
class CharCursor {
public:
    explicit CharCursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    CharWeight Next() {
        unsigned char c = static_cast<unsigned char>(text_[pos_]);
        if (c < 0x80) {
            ++pos_;
            const Weight& w = Weights()[c];
            CharWeight weight;
            weight.primary[0] = w.primary[0];
            weight.primary[1] = w.primary[1];
            weight.accent = w.accent;
            return weight;
        }
        return WeightOf(NextCodePoint(text_, pos_), c);
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Walks the primary weights of a name one at a time.
class PrimaryCursor {
public:
    explicit PrimaryCursor(std::string_view text) : chars_(text) {}
    // Next weight, 0 at the end.
    uint32_t Next() {
        for (;;) {
            if (second_) {
                second_ = 0;
                return current_.primary[1];
            }
            if (chars_.AtEnd()) return 0;
            current_ = chars_.Next();
            if (current_.primary[0] == 0) continue;  // NUL bytes weigh nothing
            second_ = current_.primary[1] != 0;
            return current_.primary[0];
        }
    }

private:
    CharCursor chars_;
    CharWeight current_;
    int second_ = 0;
};

// The key's byte of each primary weight a Windows-1252 character has, in
// their order from 1; a weight beyond them is kEscape and three bytes.
constexpr unsigned char kEscape = 0xFF;

struct KeyBytes {
    std::array<unsigned char, kLetter + 0x100> primary{};  // by weight
    std::array<unsigned char, 128> ascii{};                // the primary key byte of an ASCII byte
};

const KeyBytes& KeyTable() {
    static const KeyBytes table = [] {
        KeyBytes t;
        std::array<bool, kLetter + 0x100> used{};
        for (const Weight& w : Weights())
            for (uint16_t p : w.primary)
                if (p) used[p] = true;
        unsigned rank = 0;
        for (size_t p = 1; p < used.size(); ++p)
            if (used[p]) t.primary[p] = static_cast<unsigned char>(++rank);
        for (int c = 1; c < 128; ++c) t.ascii[c] = t.primary[Weights()[c].primary[0]];
        return t;
    }();
    return table;
}

// One weight as its key bytes: small ones as one byte, the rest past them.
char* PutWeight(char* out, uint32_t weight, const std::array<unsigned char, kLetter + 0x100>* small) {
    if (small && weight < small->size()) {
        *out = static_cast<char>((*small)[weight]);
        return out + 1;
    }
    if (!small && weight < kEscape) {
        *out = static_cast<char>(weight);
        return out + 1;
    }
    out[0] = static_cast<char>(kEscape);
    out[1] = static_cast<char>(weight >> 16);
    out[2] = static_cast<char>(weight >> 8);
    out[3] = static_cast<char>(weight);
    return out + 4;
}

// Writes the key of name to out, up to its end or until stop is reached
// (then some bytes past stop may be written too); returns where it ended.
char* WriteKey(std::string_view name, char* out, const char* stop) {
    // The primary weights up to a 0 that ends them (every weight's byte is
    // above it), then each character's accent: the first difference in either
    // decides as in CompareTreeOrder, and with equal weights fewer characters
    // come first.
    const KeyBytes& table = KeyTable();
    const unsigned char* in = reinterpret_cast<const unsigned char*>(name.data());
    const size_t asciiRun = std::min<size_t>(name.size(), static_cast<size_t>(stop - out));
    unsigned char ascii = 1;
    for (size_t i = 0; i < asciiRun; ++i) {
        out[i] = static_cast<char>(table.ascii[in[i] & 0x7F]);
        ascii &= static_cast<unsigned char>(out[i] != 0) & static_cast<unsigned char>(in[i] < 0x80);
    }
    if (ascii) {
        // Stopped early, the key so far is that of ASCII, whatever follows.
        if (asciiRun < name.size()) return out + asciiRun;
        // Its accents are all 0 and left out: an ASCII name ties only with
        // ASCII names of the same length, and a name beyond ASCII with the
        // same weights has an accent somewhere, so it follows either way.
        out[name.size()] = 0;
        return out + name.size() + 1;
    }
    CharCursor chars(name);
    while (!chars.AtEnd() && out < stop) {
        const CharWeight w = chars.Next();
        for (uint32_t p : w.primary)
            if (p) out = PutWeight(out, p, &table.primary);
    }
    if (out >= stop) return out;
    *out++ = 0;
    CharCursor accents(name);
    while (!accents.AtEnd() && out < stop) out = PutWeight(out, accents.Next().accent, nullptr);
    return out;
}

}  // namespace

size_t TreeOrderKey(std::string_view name, char* out) {
    const char* unbounded = out + TreeOrderKeyLimit(name.size());
    return static_cast<size_t>(WriteKey(name, out, unbounded) - out);
}

uint64_t TreeOrderKeyHead(std::string_view name) {
    // An ASCII start, the usual case, as its bytes' weights alone.
    const KeyBytes& table = KeyTable();
    const size_t start = std::min<size_t>(name.size(), 8);
    uint64_t ascii = 0;
    bool plain = true;
    for (size_t i = 0; i < start; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        plain &= c - 1u < 0x7Fu;
        ascii = ascii << 8 | table.ascii[c & 0x7F];
    }
    if (plain) return start == 0 ? 0 : start == 8 ? ascii : ascii << (8 * (8 - start));
    char key[8 + 8] = {};  // a weight written at the stop may reach past it
    WriteKey(name, key, key + 8);
    uint64_t head = 0;
    for (int i = 0; i < 8; ++i) head = head << 8 | static_cast<unsigned char>(key[i]);
    return head;
}

void AppendTreeOrderKey(std::string& key, std::string_view name) {
    const size_t at = key.size();
    key.resize(at + TreeOrderKeyLimit(name.size()));
    key.resize(at + TreeOrderKey(name, &key[at]));
}

int CompareTreeOrder(std::string_view a, std::string_view b) {
    PrimaryCursor pa(a), pb(b);
    for (;;) {
        uint32_t x = pa.Next(), y = pb.Next();
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) break;
    }
    CharCursor ca(a), cb(b);
    size_t charsA = 0, charsB = 0;
    while (!ca.AtEnd() && !cb.AtEnd()) {
        uint32_t x = ca.Next().accent, y = cb.Next().accent;
        ++charsA;
        ++charsB;
        if (x != y) return x < y ? -1 : 1;
    }
    while (!ca.AtEnd()) ca.Next(), ++charsA;
    while (!cb.AtEnd()) cb.Next(), ++charsB;
    // Equal weights but different lengths only come from ligatures (ß against
    // ss): the shorter spelling first keeps the order transitive.
    if (charsA != charsB) return charsA < charsB ? -1 : 1;
    return 0;
}
