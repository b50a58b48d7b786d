// Adds a disc to a catalogue made of the input, reading only what the add
// needs, and checks it against loading the file whole, adding the disc and
// saving: a file it writes is byte for byte that one, and a file it leaves
// to a whole load is left as it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/appendable_catalog.h"
#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/regular_file.h"
#include "platform/string_sink.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/whole_file.h"

namespace {

struct Scratch {
    Scratch() {
        char folder[] = "/tmp/fuzz-catalog-append-XXXXXX";
        FuzzCheck(mkdtemp(folder) != nullptr, "a scratch folder");
        path = std::string(folder) + "/input.cat";
    }
    std::string path;
};

SDatentraegerData Added(const LabelDefaults& defaults) {
    SDatentraegerData disc;
    disc.SetTexts({"Added", "new", "20261225", "4", "99", "no_id"});
    LabelSettings labels = defaults;
    labels.MarkLoaded();
    disc.SetLabels(labels);
    disc.Entries = std::make_shared<EntryList>();
    disc.Entries->Add(
        "0\x01"
        "0\x01"
        "K\xc3\xa4se.txt\x01"
        "4\x01"
        "20261225\x01"
        "120000\x01");
    return disc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    static const LabelDefaults defaults;
    static const SDatentraegerData disc = Added(defaults);
    const std::string input(reinterpret_cast<const char*>(data), size);
    WriteWholeFile(scratch.path, input);

    std::string expected;
    TDatentraegerList whole;
    const bool loads = whole.Load(scratch.path, defaults) == 0 && !whole.IsDamaged();
    if (loads) {
        whole.AddDisc(disc);
        StringSink sink(expected);
        FuzzCheck(whole.Write(sink), "writing into memory");
    }

    AppendableCatalog appendable;
    if (!appendable.Open(scratch.path, defaults)) return 0;
    const AppendableCatalog::Saved saved = appendable.Save(scratch.path, disc);
    std::string content;
    std::string problem;
    FuzzCheck(ReadRegularFile(scratch.path, SIZE_MAX, content, problem), "reading the file again");
    if (saved == AppendableCatalog::Saved::Yes) {
        FuzzCheck(loads, "a file a whole load refuses was written");
        FuzzCheck(content == expected, "the file a whole load and save writes");
    } else {
        FuzzCheck(saved == AppendableCatalog::Saved::LoadWhole, "a refusal other than a whole load");
        FuzzCheck(content == input, "a file left to a whole load is unchanged");
    }
    return 0;
}
