#include "catalog/appendable_catalog.h"

#include <unistd.h>

#include <algorithm>

#include "catalog/catalog_format.h"
#include "catalog/catalog_head.h"
#include "catalog/catalog_line_reader.h"
#include "platform/atomic_file.h"
#include "platform/page_cache_dropper.h"
#include "platform/regular_file.h"

namespace {

using namespace CatalogFormat;

// The disc lines are looked for in this much of the file first, then in
// four times as much, up to the largest.
constexpr size_t kFirstHead = size_t(64) << 10;
constexpr size_t kLargestHead = size_t(64) << 20;
// Copied at a time, so that writing back starts early.
constexpr uint64_t kCopyPiece = uint64_t(8) << 20;

// Bytes [offset, offset + size) of fd, or false when they cannot all be read.
bool ReadAt(int fd, uint64_t offset, size_t size, std::string& out) {
    out.resize(size);
    return ReadFullyAt(fd, out.data(), size, offset) == 0;
}

// The length of the magic line and the disc lines with the section end after
// them, as a load reads them, when they end within text; discs receives their
// count.
size_t HeadLength(const std::string& text, int32_t& discs) {
    CatalogLineReader reader;
    reader.OpenText(text);
    reader.SkipLine();
    discs = 0;
    size_t length = 0;
    while (const char* line = reader.ReadLine(kDiscLineLimit, &length)) {
        const CatalogLineReader::LineBytes& bytes = reader.LastLine();
        if (bytes.end == 0 || text[bytes.end - 1] != '\n') return 0;  // cut here, or too long
        if (IsLine(line, length, kSectionEnd)) return bytes.end;
        ++discs;
    }
    return 0;
}

}  // namespace

AppendableCatalog::~AppendableCatalog() {
    check_.Wait();
    if (fd_ >= 0) ::close(fd_);
}

bool AppendableCatalog::Open(const std::string& path, const LabelDefaults& defaults) {
    std::string ignored;
    fd_ = OpenRegularFile(path, ignored, &identity_);
    if (fd_ < 0) return false;
    const uint64_t size = static_cast<uint64_t>(identity_.size);
    std::string text;
    if (!ReadAt(fd_, 0, static_cast<size_t>(std::min<uint64_t>(size, kCatalogHeadBytes)), text) ||
        !CatalogHeadProblem(text.data(), text.size(), text.size() == size).empty())
        return false;
    int32_t discs = 0;
    size_t headLength = 0;
    for (size_t want = kFirstHead; !headLength; want *= 4) {
        const size_t read = static_cast<size_t>(std::min<uint64_t>(size, want));
        if (!ReadAt(fd_, 0, read, text)) return false;
        headLength = HeadLength(text, discs);
        if (!headLength && (read == size || want >= kLargestHead)) return false;
    }
    head_.assign(text, 0, headLength);
    emptyBody_.clear();
    for (int32_t i = 0; i < discs; ++i) emptyBody_.append(kSectionEnd).append("\r\n");
    defaults_ = defaults;
    discs_.LoadText(head_ + emptyBody_, defaults_);
    if (discs_.IsDamaged() || discs_.Count() != discs) return false;
    check_.Start(fd_, headLength, size, discs);
    return true;
}

bool AppendableCatalog::Sound() {
    return check_.Wait();
}

// The settings as a load reads them: what follows the entry sections, after
// the disc lines and sections without entries.
bool AppendableCatalog::ReadSettings(TDatentraegerList& settings) {
    const uint64_t from = check_.End();
    std::string tail;
    if (!ReadAt(fd_, from, static_cast<size_t>(static_cast<uint64_t>(identity_.size) - from), tail))
        return false;
    settings.LoadText(head_ + emptyBody_ + tail, defaults_);
    return !settings.IsDamaged() && settings.Count() == discs_.Count();
}

AppendableCatalog::Saved AppendableCatalog::Save(const std::string& path, const SDatentraegerData& disc) {
    const Saved saved = Write(path, disc);
    // A file changed meanwhile is refused as such, whatever the check saw.
    if (saved != Saved::Yes && IdentityOf(path) != identity_) return Saved::ChangedOnDisk;
    return Sound() ? saved : Saved::LoadWhole;
}

AppendableCatalog::Saved AppendableCatalog::Write(const std::string& path, const SDatentraegerData& disc) {
    AtomicFileWriter out;
    TDatentraegerList discs;
    const int32_t slot = discs_.Count();
    bool ok = out.Open(path);
    // The entry sections are copied as far as they are checked.
    if (ok) {
        discs.LoadText(head_ + emptyBody_, defaults_);
        discs.AddDisc(disc);
        ok = discs.WriteHead(out);
    }
    uint64_t copied = static_cast<uint64_t>(head_.size());
    PageCacheDropper dropper(fd_);
    for (bool done = false; ok && !done;) {
        const EntrySectionCheck::Progress progress = check_.WaitPast(copied);
        done = progress.done;
        if (done && !Sound()) return Saved::LoadWhole;
        const uint64_t to = done ? check_.End() : progress.checked;
        while (ok && copied < to) {
            const uint64_t next = std::min(copied + kCopyPiece, to);
            ok = out.CopyFrom(fd_, copied, next - copied);
            dropper.Passed(copied = next);
        }
    }
    TDatentraegerList settings;
    if (ok && !ReadSettings(settings)) return Saved::LoadWhole;
    if (ok) {
        settings.AddDisc(disc);
        ok = discs.WriteRecords(out, slot) && out.WriteLine(discs.SectionEnd) && settings.WriteSettings(out);
    }
    if (ok && IdentityOf(path) != identity_) {
        out.Abort();
        return Saved::ChangedOnDisk;
    }
    if (ok && out.Commit()) return Saved::Yes;
    problem_ = out.Problem();
    out.Abort();
    return Saved::Failed;
}
