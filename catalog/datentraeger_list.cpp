#include "catalog/datentraeger_list.h"

#include <cstring>
#include <string_view>

#include "catalog/catalog_format.h"
#include "catalog/catalog_line_reader.h"
#include "catalog/catalog_line_writer.h"
#include "platform/atomic_file.h"
#include "platform/message_box.h"
#include "label/label_defaults.h"

namespace {

using namespace CatalogFormat;

const char kNoFontDataText[] = "Es werden Fontdaten erwartet, die nicht vorliegen.";
const char kErrorCaption[] = "Fehler:";
const int32_t kSlotGrowth = 100;

template <size_t N>
void CopyField(char (&dst)[N], std::string_view src) {
    size_t len = src.size() < N - 1 ? src.size() : N - 1;
    std::memcpy(dst, src.data(), len);
    dst[len] = 0;
}

// Appends a stored field to a disc line; a byte that would break the record becomes '?'.
void AppendField(std::string& line, const char* field) {
    for (const char* p = field; *p; ++p) {
        char c = *p;
        line += (c == '\x01' || c == '\r' || c == '\n') ? '?' : c;
    }
}

// The settings-file defaults, read at most once per load or save.
class LazyDefaults {
public:
    const LabelDefaults& Get() {
        if (!loaded_) {
            defaults_.Load();
            loaded_ = true;
        }
        return defaults_;
    }

private:
    LabelDefaults defaults_;
    bool loaded_ = false;
};

// The four settings groups of the file in their order, and where they live in a disc.
enum Group { BookletFormatGroup, InlayFormatGroup, BookletFontsGroup, InlayFontsGroup, GroupCount };

const char* const kGroupPrefix[GroupCount] = {"BOOKLET_FORMAT_", "INLAY_FORMAT_", "BOOKLET_FONT_",
                                              "INLAY_FONT_"};
const int32_t kGroupKind[GroupCount] = {2, 1, 2, 1};

uint8_t& LoadedFlag(SDatentraegerData& d, int group) {
    switch (group) {
        case BookletFormatGroup:
            return d.BookletFormat.Loaded;
        case InlayFormatGroup:
            return d.InlayFormat.Loaded;
        case BookletFontsGroup:
            return d.BookletFonts.Loaded;
        default:
            return d.InlayFonts.Loaded;
    }
}

BlockRead ReadGroupBlock(SDatentraegerData& d, int group, CatalogLineReader& reader) {
    switch (group) {
        case BookletFormatGroup:
            d.BookletFormat.Kind = kGroupKind[group];
            return d.BookletFormat.ReadBlock(reader);
        case InlayFormatGroup:
            d.InlayFormat.Kind = kGroupKind[group];
            return d.InlayFormat.ReadBlock(reader);
        case BookletFontsGroup:
            d.BookletFonts.Kind = kGroupKind[group];
            return d.BookletFonts.ReadBlock(reader);
        default:
            d.InlayFonts.Kind = kGroupKind[group];
            return d.InlayFonts.ReadBlock(reader);
    }
}

void FillGroupFromDefaults(SDatentraegerData& d, int group, const LabelDefaults& defaults) {
    switch (group) {
        case BookletFormatGroup:
            d.BookletFormat = defaults.BookletFormat;
            break;
        case InlayFormatGroup:
            d.InlayFormat = defaults.InlayFormat;
            break;
        case BookletFontsGroup:
            d.BookletFonts = defaults.BookletFonts;
            break;
        default:
            d.InlayFonts = defaults.InlayFonts;
            break;
    }
}

// A block that was never filled is written with the settings-file defaults so
// that every group keeps one block per disc line.
bool WriteGroupBlock(const SDatentraegerData& d, int group, AtomicFileWriter& out, LazyDefaults& defaults) {
    std::string section = std::string(kGroupPrefix[group]) + d.Name;
    switch (group) {
        case BookletFormatGroup:
            return (d.BookletFormat.Loaded ? d.BookletFormat : defaults.Get().BookletFormat)
                .WriteBlock(out, section);
        case InlayFormatGroup:
            return (d.InlayFormat.Loaded ? d.InlayFormat : defaults.Get().InlayFormat)
                .WriteBlock(out, section);
        case BookletFontsGroup:
            return (d.BookletFonts.Loaded ? d.BookletFonts : defaults.Get().BookletFonts)
                .WriteBlock(out, section);
        default:
            return (d.InlayFonts.Loaded ? d.InlayFonts : defaults.Get().InlayFonts).WriteBlock(out, section);
    }
}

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
        if (std::strcmp(d.disc.Name, name) == 0) return d.index;
    }
    return -1;
}

int32_t TDatentraegerList::AddDisc(const SDatentraegerData& d) {
    // The slot count grows in steps of a hundred; the array itself grows
    // geometrically, so that adding many discs stays linear.
    if (Count() + 1 > capacity_) capacity_ += kSlotGrowth;
    auto disc = std::make_unique<SDatentraegerData>(d);
    disc->Modified = 1;
    disc->Deleted = 0;
    discs_.push_back(std::move(disc));
    Notify(&CatalogObserver::DiscAdded, Count() - 1);
    return Count() - 1;
}

int32_t TDatentraegerList::AddDiscFromLine(const char* line) {
    SDatentraegerData d;
    CopyField(d.Name, EntryList::FieldOf(line, 1));
    CopyField(d.Description, EntryList::FieldOf(line, 2));
    CopyField(d.Date, EntryList::FieldOf(line, 3));
    CopyField(d.Used, EntryList::FieldOf(line, 4));
    CopyField(d.Free, EntryList::FieldOf(line, 5));
    CopyField(d.Id, EntryList::FieldOf(line, 6));
    return AddDisc(d);
}

int32_t TDatentraegerList::GetDiscCopy(int32_t i, SDatentraegerData& out) const {
    if (i < 0 || i >= Count()) return -1;
    out = *discs_[i];
    return i;
}

int32_t TDatentraegerList::GetDiscPtr(int32_t i, SDatentraegerData*& out) {
    if (i < 0 || i >= Count()) return -1;
    out = discs_[i].get();
    return i;
}

int32_t TDatentraegerList::PutDisc(int32_t i, const SDatentraegerData& d) {
    if (i < 0 || i >= Count()) return -1;
    *discs_[i] = d;
    Notify(&CatalogObserver::DiscChanged, i);
    return i;
}

void TDatentraegerList::ReleaseDisc(int32_t i) {
    if (i < 0 || i >= Count()) return;
    discs_[i]->Deleted = 1;
    discs_[i]->Entries.reset();
    Notify(&CatalogObserver::DiscRemoved, i);
}

bool TDatentraegerList::IsModified() const {
    for (const auto& d : discs_) {
        if (d->Modified) return true;
    }
    return false;
}

bool TDatentraegerList::NameInUse(const char* name, int32_t exceptIndex) const {
    for (ListedDisc d : ListedDiscs()) {
        if (d.index != exceptIndex && std::strcmp(d.disc.Name, name) == 0) return true;
    }
    return false;
}

void TDatentraegerList::Clear() {
    discs_.clear();
    discs_.shrink_to_fit();
    capacity_ = 0;
    NotifyReset();
}

int TDatentraegerList::Load(const std::string& path) {
    QuietScope quiet(*this);
    CatalogLineReader reader;
    if (!reader.Open(path)) return -1;
    Clear();

    size_t length = 0;
    reader.ReadLine(kDiscLineLimit);  // the magic line, not checked
    while (const char* line = reader.ReadLine(kDiscLineLimit, &length)) {
        if (IsLine(line, length, SectionEnd)) break;
        AddDiscFromLine(line);
    }

    // Entry records stay inside the file buffer, which every list keeps alive.
    std::shared_ptr<const void> buffer = reader.Buffer();
    for (auto& disc : discs_) {
        if (reader.AtEnd()) break;
        auto entries = std::make_shared<EntryList>();
        entries->KeepAlive(buffer);
        while (const char* line = reader.ReadLine(kEntryLineLimit, &length)) {
            if (IsLine(line, length, SectionEnd)) break;
            entries->AddShared(line);
        }
        disc->Entries = std::move(entries);
        disc->Modified = 0;
    }

    for (auto& disc : discs_) {
        for (int group = 0; group < GroupCount; ++group) LoadedFlag(*disc, group) = 0;
    }

    const char* line = reader.ReadLine(kSettingsMagicLimit, &length);
    if (line && IsLine(line, length, kSettingsMagic)) {
        bool stop = false;
        for (int group = 0; group < GroupCount && !stop; ++group) {
            for (auto& disc : discs_) {
                BlockRead result = ReadGroupBlock(*disc, group, reader);
                if (result != BlockRead::Ok) {
                    // Whatever follows is no longer trustworthy; the defaults fill the rest.
                    if (result == BlockRead::NoFontData) {
                        ShowMessageBox(kNoFontDataText, kErrorCaption,
                                       MessageBoxFlags::Ok | MessageBoxFlags::IconStop);
                    }
                    stop = true;
                    break;
                }
                LoadedFlag(*disc, group) = 1;
            }
        }
    }

    LazyDefaults defaults;
    for (auto& disc : discs_) {
        for (int group = 0; group < GroupCount; ++group) {
            if (!LoadedFlag(*disc, group)) FillGroupFromDefaults(*disc, group, defaults.Get());
        }
    }
    return 0;
}

int TDatentraegerList::Save(const std::string& path) {
    AtomicFileWriter out;
    if (!out.Open(path)) return -1;

    bool ok = out.WriteLine(kMagic);
    std::string discLine;
    for (const auto& d : discs_) {
        if (d->Deleted || !ok) continue;
        discLine.clear();
        const char* fields[] = {d->Name, d->Description, d->Date, d->Used, d->Free, d->Id};
        for (const char* field : fields) {
            if (field != d->Name) discLine += EntryList::kSeparator;
            AppendField(discLine, field);
        }
        ok = WriteCatalogLine(out, discLine.data(), discLine.size(), true);
    }
    ok = ok && out.WriteLine(SectionEnd);

    for (const auto& d : discs_) {
        if (d->Deleted || !ok) continue;
        if (d->Entries) {
            const EntryList& entries = *d->Entries;
            for (int32_t i = 0; i < entries.Count() && ok; ++i)
                ok = WriteCatalogLine(out, entries.Get(i), true);
        }
        ok = ok && out.WriteLine(SectionEnd);
    }
    ok = ok && out.WriteLine(kSettingsMagic);

    LazyDefaults defaults;
    for (int group = 0; group < GroupCount && ok; ++group) {
        for (const auto& d : discs_) {
            if (d->Deleted) continue;
            if (!(ok = WriteGroupBlock(*d, group, out, defaults))) break;
        }
    }

    if (!ok || !out.Commit()) {
        out.Abort();
        return -1;
    }
    for (auto& d : discs_) d->Modified = 0;
    return 0;
}
