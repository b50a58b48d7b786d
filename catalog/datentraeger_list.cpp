#include "catalog/datentraeger_list.h"

#include <unistd.h>

#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "catalog/catalog_format.h"
#include "catalog/catalog_line_reader.h"
#include "catalog/catalog_line_writer.h"
#include "catalog/label_blocks.h"
#include "label/label_defaults.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"  // TRANSLATABLE
#include "platform/string_sink.h"

namespace {

using namespace CatalogFormat;

const char kNoFontDataText[] = TRANSLATABLE("UiText", "Es werden Fontdaten erwartet, die nicht vorliegen.");
const char kErrorCaption[] = TRANSLATABLE("UiText", "Fehler:");
const int32_t kSlotGrowth = 100;

// Appends a stored field to a disc line; a byte that would break the record becomes '?'.
void AppendField(std::string& line, const char* field) {
    for (const char* p = field; *p; ++p) {
        char c = *p;
        line += (c == '\x01' || c == '\r' || c == '\n') ? '?' : c;
    }
}

// The four settings groups of the file in their order: the kind and whether
// the group holds fonts (else formats).
enum Group { BookletFormatGroup, InlayFormatGroup, BookletFontsGroup, InlayFontsGroup, GroupCount };

LabelKind GroupKind(int group) {
    return group == BookletFormatGroup || group == BookletFontsGroup ? LabelKind::Booklet : LabelKind::Inlay;
}

bool IsFontsGroup(int group) {
    return group == BookletFontsGroup || group == InlayFontsGroup;
}

// Reads block group of a disc, which gets its blocks of its own for it.
BlockRead ReadGroupBlock(SDatentraegerData& d, int group, CatalogLineReader& reader) {
    LabelSettings& labels = d.MutableLabels();
    const LabelKind kind = GroupKind(group);
    return IsFontsGroup(group) ? ReadFontsBlock(labels.Fonts(kind), reader)
                               : ReadFormatBlock(labels.Format(kind), reader);
}

// Sets the groups of a disc that were not read from the defaults, and marks
// all of them loaded.
void FinishGroups(SDatentraegerData& d, uint8_t groupsRead, const LabelSettings& defaults) {
    LabelSettings& labels = d.MutableLabels();
    for (int group = 0; group < GroupCount; ++group) {
        if ((groupsRead >> group) & 1u) continue;
        const LabelKind kind = GroupKind(group);
        if (IsFontsGroup(group))
            labels.Fonts(kind) = defaults.Fonts(kind);
        else
            labels.Format(kind) = defaults.Format(kind);
    }
    labels.MarkLoaded();
}

bool WriteGroupBlock(const SDatentraegerData& d, int group, TextSink& out, const SystemColors& colors) {
    const LabelKind kind = GroupKind(group);
    std::string section = KindBaseName(kind);
    if (IsFontsGroup(group))
        return WriteFontsBlock(d.Labels().Fonts(kind), out, section + STFonts::kFontSectionInfix + d.Name(),
                               colors);
    return WriteFormatBlock(d.Labels().Format(kind), out,
                            section + STPrintDefault::kFormatSectionInfix + d.Name());
}

// Passes everything on and counts the bytes.
class CountingSink : public TextSink {
public:
    explicit CountingSink(TextSink& out) : out_(out) {}
    using TextSink::Write;
    bool Write(const char* data, size_t size) override {
        bytes_ += size;
        return out_.Write(data, size);
    }
    bool CopyFrom(int fd, uint64_t offset, uint64_t length) override {
        bytes_ += length;
        return out_.CopyFrom(fd, offset, length);
    }
    uint64_t Bytes() const { return bytes_; }

private:
    TextSink& out_;
    uint64_t bytes_ = 0;
};

}  // namespace

class TDatentraegerList::QuietScope {
public:
    explicit QuietScope(TDatentraegerList& list) : list_(list) { ++list_.quiet_; }
    ~QuietScope() {
        if (--list_.quiet_ == 0 && list_.changedWhileQuiet_) {
            list_.changedWhileQuiet_ = false;
            list_.NotifyReset();
        }
    }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    TDatentraegerList& list_;
};

void TDatentraegerList::AddObserver(CatalogObserver* observer) {
    if (observer) observers_.push_back(observer);
}

void TDatentraegerList::RemoveObserver(CatalogObserver* observer) {
    for (auto it = observers_.begin(); it != observers_.end(); ++it) {
        if (*it == observer) {
            observers_.erase(it);
            return;
        }
    }
}

void TDatentraegerList::Notify(void (CatalogObserver::*event)(int32_t), int32_t index) {
    if (quiet_) {
        changedWhileQuiet_ = true;
        return;
    }
    // A copy: an observer may unregister itself while it is told.
    std::vector<CatalogObserver*> observers = observers_;
    for (CatalogObserver* observer : observers) (observer->*event)(index);
}

void TDatentraegerList::NotifyReset() {
    if (quiet_) {
        changedWhileQuiet_ = true;
        return;
    }
    std::vector<CatalogObserver*> observers = observers_;
    for (CatalogObserver* observer : observers) observer->CatalogReset();
}

void TDatentraegerList::NotifyDiscChanged(int32_t i) {
    if (i >= 0 && i < Count()) Notify(&CatalogObserver::DiscChanged, i);
}

int32_t TDatentraegerList::FindDisc(const char* name) const {
    for (ListedDisc d : ListedDiscs()) {
        if (std::strcmp(d.disc.Name(), name) == 0) return d.index;
    }
    return -1;
}

int32_t TDatentraegerList::AddDisc(const SDatentraegerData& d) {
    return Append(SDatentraegerData(d));
}

int32_t TDatentraegerList::AddDiscFromLine(const char* line) {
    SDatentraegerData d;
    d.SetTexts({EntryList::FieldOf(line, 1), EntryList::FieldOf(line, 2), EntryList::FieldOf(line, 3),
                EntryList::FieldOf(line, 4), EntryList::FieldOf(line, 5), EntryList::FieldOf(line, 6)});
    return Append(std::move(d));
}

int32_t TDatentraegerList::Append(SDatentraegerData&& d) {
    // The slot count grows in steps of a hundred; the storage itself grows
    // geometrically, so that adding many discs stays linear.
    if (Count() + 1 > capacity_) capacity_ += kSlotGrowth;
    d.Modified = 1;
    d.Deleted = 0;
    discs_.push_back(std::move(d));
    Notify(&CatalogObserver::DiscAdded, Count() - 1);
    return Count() - 1;
}

int32_t TDatentraegerList::GetDiscCopy(int32_t i, SDatentraegerData& out) const {
    if (i < 0 || i >= Count()) return -1;
    out = discs_[i];
    return i;
}

int32_t TDatentraegerList::GetDiscPtr(int32_t i, SDatentraegerData*& out) {
    if (i < 0 || i >= Count()) return -1;
    out = &discs_[i];
    return i;
}

int32_t TDatentraegerList::PutDisc(int32_t i, const SDatentraegerData& d) {
    if (i < 0 || i >= Count()) return -1;
    discs_[i] = d;
    Notify(&CatalogObserver::DiscChanged, i);
    return i;
}

void TDatentraegerList::ReleaseDisc(int32_t i) {
    if (i < 0 || i >= Count()) return;
    discs_[i].Deleted = 1;
    discs_[i].Entries.reset();
    Notify(&CatalogObserver::DiscRemoved, i);
}

bool TDatentraegerList::IsModified() const {
    for (const auto& d : discs_) {
        if (d.Modified) return true;
    }
    return false;
}

bool TDatentraegerList::NameInUse(const char* name, int32_t exceptIndex) const {
    for (ListedDisc d : ListedDiscs()) {
        if (d.index != exceptIndex && std::strcmp(d.disc.Name(), name) == 0) return true;
    }
    return false;
}

const char* TDatentraegerList::NoFontDataText() {
    return kNoFontDataText;
}

const char* TDatentraegerList::NoFontDataCaption() {
    return kErrorCaption;
}

void TDatentraegerList::Clear() {
    discs_.clear();
    discs_.shrink_to_fit();
    capacity_ = 0;
    NotifyReset();
}

int TDatentraegerList::Load(const std::string& path, const LabelDefaults& defaults) {
    CatalogLineReader reader;
    reader.SetScanThreads(scanThreads_);
    if (!reader.Open(path, CatalogLineReader::Content::Catalog)) {
        problem_ = reader.Problem();
        return -1;
    }
    Read(reader, defaults);
    if (reader.Failed()) {
        // Cut or unreadable midway: what was read is not the file.
        problem_ = reader.Problem();
        Clear();
        return -1;
    }
    filePath_ = path;
    fileIdentity_ = reader.Identity();
    problem_.clear();
    return 0;
}

void TDatentraegerList::LoadText(std::string_view text, const LabelDefaults& defaults) {
    CatalogLineReader reader;
    reader.SetScanThreads(scanThreads_);
    reader.OpenText(text);
    Read(reader, defaults);
    filePath_.clear();
    fileIdentity_ = FileIdentity{};
}

// Reads leniently, as far as the text goes, and notes whatever shows that the
// text is no catalogue as this program writes one: a save would lose it.
void TDatentraegerList::Read(CatalogLineReader& reader, const LabelDefaults& defaults) {
    QuietScope quiet(*this);
    Clear();
    bool wellFormed = true;
    bool lacksFontData = false;

    size_t length = 0;
    // The magic line, whatever it says; an empty file is an empty catalogue.
    bool ended = reader.AtEnd();
    reader.SkipLine();
    while (const char* line = reader.ReadLine(kDiscLineLimit, &length)) {
        if ((ended = IsLine(line, length, SectionEnd))) break;
        AddDiscFromLine(line);
    }
    wellFormed = ended;

    std::vector<CatalogSectionScan::Section> sections =
        reader.ReadSections(discs_.size(), kEntryLineLimit, SectionEnd);
    if (sections.size() < discs_.size()) wellFormed = false;
    // Entry records stay inside the file buffer, which every list keeps alive.
    std::shared_ptr<const void> buffer = reader.Buffer();
    // Where each disc's records stand in the file, when exactly as written.
    std::vector<std::optional<EntrySource>> sources(discs_.size());
    for (size_t slot = 0; slot < sections.size(); ++slot) {
        CatalogSectionScan::Section& section = sections[slot];
        SDatentraegerData& disc = discs_[slot];
        auto entries = std::make_shared<EntryList>();
        entries->KeepAlive(buffer);
        entries->AddShared(std::move(section.texts));
        if (reader.Identity().exists && section.asWritten && section.ended)
            sources[slot] = EntrySource{reader.Identity(), section.begin, section.end - section.begin};
        wellFormed = wellFormed && section.ended;
        disc.Entries = std::move(entries);
        disc.Modified = 0;
    }

    // Every disc starts with one shared copy of the defaults; a disc gets
    // blocks of its own only when one of them is read from the file.
    SDatentraegerData filled;
    {
        LabelSettings labels = defaults;
        labels.MarkLoaded();
        filled.SetLabels(labels);
    }
    for (auto& disc : discs_) disc.ShareLabels(filled);
    // The groups read for each disc, one bit per group.
    std::vector<uint8_t> groupsRead(discs_.size(), 0);

    const char* line = reader.ReadLine(kSettingsMagicLimit, &length);
    if (line && IsLine(line, length, kSettingsMagic)) {
        bool stop = false;
        for (int group = 0; group < GroupCount && !stop; ++group) {
            for (size_t i = 0; i < discs_.size(); ++i) {
                BlockRead result = ReadGroupBlock(discs_[i], group, reader);
                if (result != BlockRead::Ok) {
                    // Whatever follows is no longer trustworthy; the defaults fill the rest.
                    lacksFontData = result == BlockRead::NoFontData;
                    stop = true;
                    wellFormed = false;
                    break;
                }
                groupsRead[i] |= static_cast<uint8_t>(1u << group);
            }
        }
    } else if (line && length > 0) {
        wellFormed = false;  // neither the end of a version 1.1 file nor the settings
    }

    for (size_t i = 0; i < discs_.size(); ++i) {
        SDatentraegerData& disc = discs_[i];
        if (groupsRead[i] == 0) {
            disc.ShareLabels(filled);  // also drops what a cut first block left
            continue;
        }
        FinishGroups(disc, groupsRead[i], defaults);
    }
    damaged_ = !wellFormed || reader.Malformed();
    lacksFontData_ = lacksFontData;
    if (damaged_) return;
    for (size_t slot = 0; slot < discs_.size(); ++slot) {
        if (sources[slot] && discs_[slot].Entries) discs_[slot].Entries->SetSource(*sources[slot]);
    }
}

bool TDatentraegerList::Write(TextSink& out) const {
    return Write(out, -1, FileIdentity(), nullptr);
}

bool TDatentraegerList::Write(TextSink& target, int from, const FileIdentity& fromFile,
                              std::vector<EntrySource>* written) const {
    CountingSink out(target);
    bool ok = WriteHead(out);
    for (size_t slot = 0; slot < discs_.size(); ++slot) {
        const SDatentraegerData& d = discs_[slot];
        if (d.Deleted || !ok) continue;
        if (d.Entries) {
            const EntryList& entries = *d.Entries;
            const uint64_t at = out.Bytes();
            const EntrySource* source = entries.Source();
            if (from >= 0 && source && source->file == fromFile)
                ok = out.CopyFrom(from, source->offset, source->length);
            else
                ok = WriteRecords(out, static_cast<int32_t>(slot));
            if (written) (*written)[slot] = EntrySource{FileIdentity(), at, out.Bytes() - at};
        }
        ok = ok && out.WriteLine(SectionEnd);
    }
    return ok && WriteSettings(out);
}

bool TDatentraegerList::WriteHead(TextSink& out) const {
    bool ok = out.WriteLine(kMagic);
    std::string discLine;
    for (const auto& d : discs_) {
        if (d.Deleted || !ok) continue;
        discLine.clear();
        const char* fields[] = {d.Name(), d.Description(), d.Date(), d.Used(), d.Free(), d.Id()};
        for (size_t f = 0; f < std::size(fields); ++f) {
            if (f > 0) discLine += EntryList::kSeparator;
            AppendField(discLine, fields[f]);
        }
        ok = WriteCatalogLine(out, discLine.data(), discLine.size(), true);
    }
    return ok && out.WriteLine(SectionEnd);
}

bool TDatentraegerList::WriteRecords(TextSink& out, int32_t slot) const {
    const SDatentraegerData* d = Disc(slot);
    if (!d || !d->Entries) return true;
    bool ok = true;
    for (int32_t i = 0; i < d->Entries->Count() && ok; ++i)
        ok = WriteCatalogLine(out, d->Entries->Get(i), true);
    return ok;
}

bool TDatentraegerList::WriteSettings(TextSink& out) const {
    bool ok = out.WriteLine(kSettingsMagic);
    for (int group = 0; group < GroupCount && ok; ++group) {
        for (const auto& d : discs_) {
            if (d.Deleted) continue;
            if (!(ok = WriteGroupBlock(d, group, out, *colors_))) break;
        }
    }
    return ok;
}

int TDatentraegerList::Save(const std::string& path) {
    // Records that stand unchanged in the old file are copied from it.
    FileIdentity oldFile;
    std::string ignored;
    const int old = OpenRegularFile(path, ignored, &oldFile);
    std::vector<EntrySource> written(discs_.size());
    AtomicFileWriter out;
    const bool ok = out.Open(path) && Write(out, old, oldFile, &written) && out.Commit();
    if (old >= 0) ::close(old);
    if (!ok) {
        problem_ = out.Problem();
        out.Abort();
        return -1;
    }
    problem_.clear();
    filePath_ = path;
    fileIdentity_ = IdentityOf(path);
    damaged_ = false;
    lacksFontData_ = false;
    for (size_t slot = 0; slot < discs_.size(); ++slot) {
        SDatentraegerData& d = discs_[slot];
        d.Modified = 0;
        if (d.Deleted || !d.Entries || !fileIdentity_.exists) continue;
        written[slot].file = fileIdentity_;
        d.Entries->SetSource(written[slot]);
    }
    return 0;
}

bool TDatentraegerList::ChangedOnDisk() const {
    return !filePath_.empty() && IdentityOf(filePath_) != fileIdentity_;
}
