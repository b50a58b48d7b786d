#include "catalog/archive_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "catalog/archive_lister.h"
#include "catalog/disc_scanner.h"
#include "catalog/entry_list.h"
#include "catalog/entry_record.h"
#include "catalog/name_case.h"
#include "platform/dir_list.h"
#include "platform/name_order.h"

namespace {

struct Record {
    int depth = 0;
    bool isDirectory = false;
    std::string_view name;
};

Record Parse(const char* text) {
    Record record;
    std::string_view depth = EntryList::FieldOf(text, 1);
    std::from_chars(depth.data(), depth.data() + depth.size(), record.depth);
    record.isDirectory = EntryList::FieldOf(text, 2) == "1";
    record.name = EntryList::FieldOf(text, 3);
    return record;
}

// The name a native name is recorded under.
std::string StoredForm(const char* raw) {
    std::string scratch;
    std::string stored = StoredEntryName(raw, scratch);
    NormalizeNameCase(stored.data());
    return stored;
}

std::string Joined(const std::string& folder, const char* name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/') path.push_back('/');
    return path.append(name);
}

// The native path of the entry recorded as stored in the folder at raw (a
// folder, or anything else for a file; lstat, so a link is no folder): the
// stored name itself when it names such an entry there, else the entry whose
// stored form it is. Empty when there is none.
std::string NativePath(const std::string& raw, std::string_view stored, bool isDirectory) {
    const std::string name(stored);
    struct stat st;
    std::string path = Joined(raw, name.c_str());
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) == isDirectory) return path;
    DIR* dir = opendir(raw.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* entry = readdir(dir)) {
        if (StoredForm(entry->d_name) != name) continue;
        path = Joined(raw, entry->d_name);
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) == isDirectory) {
            found = path;
            break;
        }
    }
    closedir(dir);
    return found;
}

// A folder on the way down the records.
struct OpenFolder {
    int childDepth;
    int32_t record;       // its own record, -1 for the disc's root
    std::string raw;      // native path, once looked for
    bool looked = false;  // raw was looked for (empty: not found)
};

// An archive turned into a folder: the folder's record and what it holds.
struct Turned {
    int32_t fileRecord;
    std::string record;
    std::unique_ptr<EntryList> entries;
};

void PopTo(std::vector<OpenFolder>& open, int depth) {
    while (open.size() > 1 && open.back().childDepth > depth) open.pop_back();
}

// The native path of the innermost open folder, looking up each level once.
const std::string& FolderPath(std::vector<OpenFolder>& open, const EntryList& scanned) {
    for (size_t k = 1; k < open.size(); ++k) {
        if (open[k].looked) continue;
        open[k].looked = true;
        if (!open[k - 1].raw.empty())
            open[k].raw = NativePath(open[k - 1].raw, Parse(scanned.Get(open[k].record)).name, true);
    }
    return open.back().raw;
}

std::string DiscPath(const std::vector<OpenFolder>& open, const EntryList& scanned, std::string_view name) {
    std::string path;
    for (size_t k = 1; k < open.size(); ++k) path.append("/").append(Parse(scanned.Get(open[k].record)).name);
    return path.append("/").append(name);
}

}  // namespace

std::shared_ptr<EntryList> ListArchiveContents(const std::string& folder, const EntryList& scanned,
                                               std::vector<ArchiveNote>& notes, ScanProgress* progress) {
    // Per folder record (-1 the root) the archives turned in it, in order.
    std::unordered_map<int32_t, std::vector<Turned>> turned;
    std::vector<OpenFolder> open{{0, -1, folder, true}};
    ArchiveLister lister;
    std::string depthText;
    for (int32_t i = 0; i < scanned.Count(); ++i) {
        const Record record = Parse(scanned.Get(i));
        PopTo(open, record.depth);
        if (record.isDirectory) {
            open.push_back({record.depth + 1, i, {}, false});
            continue;
        }
        if (!ArchiveLister::HasArchiveName(record.name)) continue;
        const std::string where = DiscPath(open, scanned, record.name);
        const std::string& raw = FolderPath(open, scanned);
        const std::string path = raw.empty() ? std::string() : NativePath(raw, record.name, false);
        if (path.empty()) {
            notes.push_back({where, "it cannot be found again"});
            continue;
        }
        if (progress) progress->Reading(path, scanned.Count());
        auto entries = std::make_unique<EntryList>();
        if (!lister.Read(path, *entries, record.depth + 1, progress)) {
            if (lister.Cancelled()) return nullptr;
            notes.push_back({where, lister.Problem()});
            continue;
        }
        std::string text;
        depthText = std::to_string(record.depth);
        AppendEntryRecord(text, depthText, true, std::string(record.name).c_str(), 0, LocalFileTime(), 0);
        text.pop_back();  // the terminating NUL
        turned[open.back().record].push_back({i, std::move(text), std::move(entries)});
    }
    if (turned.empty()) return nullptr;
    std::unordered_set<int32_t> turnedFiles;
    for (const auto& folderTurned : turned)
        for (const Turned& archive : folderTurned.second) turnedFiles.insert(archive.fileRecord);
    for (auto& folderTurned : turned)
        std::stable_sort(folderTurned.second.begin(), folderTurned.second.end(),
                         [](const Turned& a, const Turned& b) {
                             return CompareNamesNoCase(a.record.c_str(), b.record.c_str()) < 0;
                         });

    // The records again, each turned archive written among the subfolders
    // of its folder, before the first that sorts after it.
    auto out = std::make_shared<EntryList>();
    struct Pending {
        int childDepth;
        std::vector<Turned>* turned;
        size_t next = 0;
    };
    std::vector<Pending> pending{{0, turned.count(-1) ? &turned[-1] : nullptr}};
    auto flush = [&out](Pending& at, const char* before) {
        if (!at.turned) return;
        for (; at.next < at.turned->size(); ++at.next) {
            const Turned& archive = (*at.turned)[at.next];
            if (before && CompareNamesNoCase(archive.record.c_str(), before) > 0) break;
            out->Add(std::string_view(archive.record));
            for (int32_t k = 0; k < archive.entries->Count(); ++k) out->Add(archive.entries->Get(k));
        }
    };
    for (int32_t i = 0; i < scanned.Count(); ++i) {
        const char* text = scanned.Get(i);
        const Record record = Parse(text);
        while (pending.size() > 1 && pending.back().childDepth > record.depth) {
            flush(pending.back(), nullptr);
            pending.pop_back();
        }
        Pending& at = pending.back();
        if (record.isDirectory) {
            flush(at, text);
            out->Add(text);
            auto own = turned.find(i);
            pending.push_back({record.depth + 1, own == turned.end() ? nullptr : &own->second});
            continue;
        }
        flush(at, nullptr);
        if (!turnedFiles.count(i)) out->Add(text);
    }
    while (!pending.empty()) {
        flush(pending.back(), nullptr);
        pending.pop_back();
    }
    return out;
}
