#include "catalog/catalog_document.h"

#include <cerrno>
#include <cstring>

#include "catalog/disc_name.h"
#include "catalog/disc_update.h"
#include "platform/file_lock.h"
#include "platform/winstr.h"
#include "resources/string_table.h"

namespace {
const size_t kNewNameLength = 7;  // "new.cat"
}

CatalogDocument::CatalogDocument(const SystemColors& colors)
    : catalog_(colors), fileName_(ResourceString(StringId::NewCatalogName)) {
    catalog_.AddObserver(this);
    rows_.Refill(catalog_);
}

CatalogDocument::~CatalogDocument() {
    catalog_.RemoveObserver(this);
}

bool CatalogDocument::Open(const std::string& path, const LabelDefaults& defaults, std::string* problem) {
    if (catalog_.Load(path, defaults) == 0) {
        fileName_ = path;
        isNew_ = false;
        modified_ = false;
        return true;
    }
    if (problem) *problem = catalog_.Problem();
    fileName_ = ResourceString(StringId::NewCatalogName);
    isNew_ = true;
    return false;
}

bool CatalogDocument::SaveNeedsName() const {
    if (IsDamaged()) return true;
    if (fileName_.size() < kNewNameLength) return false;
    std::string tail = fileName_.substr(fileName_.size() - kNewNameLength);
    return CompareNoCaseAscii(tail.c_str(), ResourceString(StringId::NewCatalogName)) == 0;
}

LockedSaveResult CatalogDocument::SaveTo(const std::string& path, bool overwriteChanged) {
    FileLock lock;
    const LockedSaveResult result = SaveCatalogLocked(catalog_, path, lock, overwriteChanged, false);
    if (result != LockedSaveResult::Saved) return result;
    fileName_ = path;
    isNew_ = false;
    modified_ = false;
    return result;
}

int CatalogDocument::CheckRename(int32_t slot, const char* name) const {
    return CheckDiscName(catalog_, name, slot);
}

void CatalogDocument::Rename(int32_t slot, const char* name, const char* description) {
    SDatentraegerData* disc = nullptr;
    if (catalog_.GetDiscPtr(slot, disc) < 0) return;
    disc->SetName(name);
    disc->SetDescription(description);
    modified_ = true;
    catalog_.NotifyDiscChanged(slot);
}

void CatalogDocument::Update(int32_t slot, const SDatentraegerData& fresh) {
    SDatentraegerData* disc = nullptr;
    if (catalog_.GetDiscPtr(slot, disc) < 0 || !disc) return;
    ApplyDiscUpdate(*disc, fresh);
    modified_ = true;
    catalog_.NotifyDiscChanged(slot);
}

void CatalogDocument::Remove(int32_t slot) {
    if (!catalog_.Disc(slot)) return;
    modified_ = true;
    catalog_.ReleaseDisc(slot);
}

int32_t CatalogDocument::AddDisc(const SDatentraegerData& disc) {
    modified_ = true;
    return catalog_.AddDisc(disc);
}

void CatalogDocument::SetRowsListener(std::function<void()> aboutToChange, std::function<void()> changed) {
    aboutToChange_ = std::move(aboutToChange);
    changed_ = std::move(changed);
}
