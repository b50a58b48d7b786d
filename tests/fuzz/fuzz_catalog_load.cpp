// Loads arbitrary bytes as a catalogue, saves it into memory and loads the
// result again: the second load must give the same discs and entries as the
// first, and the saved text must be a well-formed catalogue. Nothing touches
// the disc.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/string_sink.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// A text as it reads back after a save: bytes that would break a line or a
// record are written as '?'.
std::string Saved(const char* text, bool separatorsAllowed = false) {
    std::string s = text;
    for (char& c : s) {
        if (c == '\r' || (!separatorsAllowed && c == '\x01')) c = '?';
    }
    return s;
}

void Add(std::string& out, const char* text) {
    (out += Saved(text)) += '|';
}
void Add(std::string& out, long long number) {
    (out += std::to_string(number)) += '|';
}

void AddFormat(std::string& out, const PrintFormat& f) {
    for (const char* text : {f.Titel, f.Titel2, f.Fusszeile, f.Schriftgrad, f.Spalten, f.Dateien, f.Tiefe})
        Add(out, text);
    Add(out, f.Linien);
    Add(out, f.Loaded);
    Add(out, f.Kind);
}

void AddFonts(std::string& out, const FontSet& set) {
    for (const FontSpec& f : set.Fonts) {
        const LogFont& lf = f.LogFont;
        for (long long n : {(long long)lf.lfHeight, (long long)lf.lfWidth, (long long)lf.lfEscapement,
                            (long long)lf.lfOrientation, (long long)lf.lfWeight, (long long)lf.lfItalic,
                            (long long)lf.lfUnderline, (long long)lf.lfStrikeOut, (long long)lf.lfCharSet,
                            (long long)lf.lfOutPrecision, (long long)lf.lfClipPrecision,
                            (long long)lf.lfQuality, (long long)lf.lfPitchAndFamily, (long long)f.Flags,
                            (long long)f.FontType, (long long)f.PointSize, (long long)f.Color})
            Add(out, n);
        Add(out, lf.lfFaceName);
        std::string style = f.Style ? Saved(f.Style->c_str()) : "<none>";
        Add(out, style == "NULL" || style.empty() ? "<none>" : style.c_str());
    }
    Add(out, set.Loaded);
    Add(out, set.Kind);
}

// Everything a save keeps of a disc.
std::string Describe(const SDatentraegerData& d) {
    std::string out;
    for (const char* text : {d.Name(), d.Description(), d.Date(), d.Used(), d.Free(), d.Id()}) Add(out, text);
    if (d.Entries) {
        for (int32_t k = 0; k < d.Entries->Count(); ++k) (out += Saved(d.Entries->Get(k), true)) += '\n';
    }
    AddFormat(out, d.BookletFormat());
    AddFormat(out, d.InlayFormat());
    AddFonts(out, d.BookletFonts());
    AddFonts(out, d.InlayFonts());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const LabelDefaults defaults;

    TDatentraegerList first;
    first.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), defaults);
    std::string saved;
    StringSink sink(saved);
    FuzzCheck(first.Write(sink), "save into memory");
    TDatentraegerList second;
    second.LoadText(saved, defaults);
    FuzzCheck(!second.IsDamaged(), "a saved catalogue is well-formed");
    FuzzCheck(first.Count() == second.Count(), "disc count");
    for (int32_t i = 0; i < first.Count(); ++i) {
        SDatentraegerData a, b;
        first.GetDiscCopy(i, a);
        second.GetDiscCopy(i, b);
        FuzzCheck(Describe(a) == Describe(b), "disc");
        FuzzCheck(b.Modified == 0 && b.Entries, "disc state after a complete file");
    }
    return 0;
}
