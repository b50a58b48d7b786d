#pragma once

#include <cstddef>
#include <string>

#include "label/print_format.h"

// A PrintFormat with its record operations: the eight stored keys in their
// order, each with the text a missing key stands for and the buffer it is
// read with. The record is the whole state; it knows no file format.
class STPrintDefault : public PrintFormat {
public:
    // Between the kind's base name and the disc name in a catalogue's section.
    static constexpr char kFormatSectionInfix[] = "_FORMAT_";
    static constexpr int kKeyCount = 8;
    static constexpr int kLinienKey = 7;  // the one key that is no text field
    static const char* KeyName(int key);
    static const char* KeyDefault(int key);
    // Bytes with the terminating NUL a stored value is read into.
    static size_t KeyBuffer(int key);

    // The stored text of key: the field as it stands, "Linien" as "1" or "0".
    std::string ValueText(int key) const;
    // Takes a stored value: a text field gets it cut to its width, "Linien"
    // becomes 1 when its decimal value is 1, else 0.
    void SetValue(int key, const char* text);

    // Appends "INLAY_FORMAT_" (Kind 1) or "BOOKLET_FORMAT_" (Kind 2).
    void AppendSectionName(std::string& text) const;
};
