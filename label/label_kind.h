#pragma once

#include <cstdint>

// Which jewel-case insert a record belongs to; the values are the codes held in
// the Kind field of PrintFormat and FontSet.
enum class LabelKind : int32_t { Inlay = 1, Booklet = 2 };

inline int32_t KindCode(LabelKind kind) {
    return static_cast<int32_t>(kind);
}
// The kind of a stored code; any code but the inlay's is the booklet.
inline LabelKind KindOfCode(int32_t code) {
    return code == KindCode(LabelKind::Inlay) ? LabelKind::Inlay : LabelKind::Booklet;
}
inline const char* KindBaseName(LabelKind kind) {
    return kind == LabelKind::Booklet ? "BOOKLET" : "INLAY";
}
