#pragma once

#include <cstdint>

// Told about every change of a catalogue's discs, so that item models can
// follow. Indexes are slot indexes. Observers register with
// TDatentraegerList::AddObserver and must unregister before they go away.
class CatalogObserver {
public:
    virtual ~CatalogObserver() = default;

    virtual void DiscAdded(int32_t index) = 0;
    // A disc's fields changed (name, description, label settings, ...).
    virtual void DiscChanged(int32_t index) = 0;
    // The disc was marked removed; its slot stays.
    virtual void DiscRemoved(int32_t index) = 0;
    // Every slot may have changed (the catalogue was cleared or loaded).
    virtual void CatalogReset() = 0;
};
