#pragma once

#include <cstddef>

class TextSink;

// Writes UTF-8 text as one CR LF line of a catalogue file, in its stored form
// (platform/stored_text.h). CR and LF inside the text,
// and 0x01 unless separators are allowed, become '?' so that no stored text can
// break a line or a record.
bool WriteCatalogLine(TextSink& out, const char* text, bool separatorsAllowed = false);
bool WriteCatalogLine(TextSink& out, const char* text, size_t length, bool separatorsAllowed);
