// Loads a file made of the input with a hole of up to 6 MB inside it (zeros
// that take no disc space), through the whole-file reader, and checks that it
// gives the lines and the catalogue that the same bytes give from memory:
// chunk borders, lines longer than a chunk and holes change nothing; saved
// over itself it holds what the writer writes. Read by several threads, it
// is the same catalogue.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/catalog_line_reader.h"
#include "catalog/datentraeger_list.h"
#include "label/label_defaults.h"
#include "platform/regular_file.h"
#include "platform/string_sink.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

struct Scratch {
    Scratch() {
        char folder[] = "/tmp/fuzz-file-load-XXXXXX";
        FuzzCheck(mkdtemp(folder) != nullptr, "a scratch folder");
        path = std::string(folder) + "/input.cat";
    }
    std::string path;
};

std::vector<std::string> Lines(CatalogLineReader& reader, size_t limit) {
    std::vector<std::string> lines;
    size_t length = 0;
    while (const char* line = reader.ReadLine(limit, &length)) lines.emplace_back(line, length);
    return lines;
}

std::string Saved(const TDatentraegerList& list) {
    std::string text;
    StringSink sink(text);
    FuzzCheck(list.Write(sink), "save into memory");
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    static const LabelDefaults defaults;
    if (size < 3) return 0;
    const size_t hole = static_cast<size_t>(data[0] % 25) << 18;
    const std::string_view input(reinterpret_cast<const char*>(data) + 3, size - 3);
    const size_t split = data[1] * input.size() / 255;
    const size_t limits[] = {8, 255, 2048, SIZE_MAX / 2};
    const size_t limit = limits[data[2] % 4];

    const int fd = open(scratch.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FuzzCheck(fd >= 0, "the input file");
    const std::string_view head = input.substr(0, split), tail = input.substr(split);
    bool written = write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
    written = written && pwrite(fd, tail.data(), tail.size(), static_cast<off_t>(split + hole)) ==
                             static_cast<ssize_t>(tail.size());
    written = written && ftruncate(fd, static_cast<off_t>(split + hole + tail.size())) == 0;
    close(fd);
    FuzzCheck(written, "writing the input file");
    std::string bytes(head);
    bytes.append(hole, '\0');
    bytes.append(tail);

    CatalogLineReader fromFile, fromMemory;
    FuzzCheck(fromFile.Open(scratch.path), "opening the input file");
    fromMemory.OpenText(bytes);
    FuzzCheck(Lines(fromFile, limit) == Lines(fromMemory, limit),
              "the same lines from the file and from memory");
    FuzzCheck(fromFile.Malformed() == fromMemory.Malformed(), "the same verdict on the lines");
    FuzzCheck(!fromFile.Failed(), "a file left alone reads to its end");

    TDatentraegerList loaded, fromText;
    if (loaded.Load(scratch.path, defaults) != 0) return 0;  // its first block is no catalogue
    fromText.LoadText(bytes, defaults);
    FuzzCheck(loaded.IsDamaged() == fromText.IsDamaged(), "the same damage");
    const std::string saved = Saved(loaded);
    FuzzCheck(saved == Saved(fromText), "the same catalogue from the file and from memory");
    // Split among threads at any byte, the file reads the same.
    ScanThreads threads;
    threads.threads = 2 + data[2] % 7;
    threads.bytesPerThread = 1;
    TDatentraegerList threaded;
    threaded.SetScanThreads(threads);
    FuzzCheck(threaded.Load(scratch.path, defaults) == 0, "loading the input file on threads");
    FuzzCheck(threaded.IsDamaged() == loaded.IsDamaged() && Saved(threaded) == saved,
              "the same catalogue on one thread and on several");
    if (loaded.IsDamaged()) return 0;
    // Saved over itself, with whatever records stand as written copied from the
    // old file, it is what the writer writes.
    FuzzCheck(loaded.Save(scratch.path) == 0, "saving over the input file");
    std::string content;
    std::string problem;
    FuzzCheck(ReadRegularFile(scratch.path, SIZE_MAX, content, problem), "reading the saved file");
    FuzzCheck(content == saved, "a save that copies writes what the writer writes");
    return 0;
}
