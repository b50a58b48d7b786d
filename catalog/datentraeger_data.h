#pragma once

#include <cstdint>
#include <memory>

#include "catalog/entry_list.h"
#include "label/label_settings.h"

// One disc of a catalogue. Copies share the entry list. Which windows show
// a disc is kept by those windows, not here.
//
// The four label blocks are shared, copy on write: copies of a record, and
// the discs a catalogue fills from the same defaults, hold one instance until
// one of them is edited through a Mutable accessor, which first gives that
// record a copy of its own. References from either kind of accessor are
// valid until the record's blocks are next replaced or made its own.
struct SDatentraegerData {
    SDatentraegerData();

    uint8_t Deleted = 0;
    char Name[31] = "";
    char Description[31] = "";
    char Date[9] = "";  // YYYYMMDD
    char Used[21] = "";
    char Free[21] = "";
    char Id[31] = "";
    std::shared_ptr<EntryList> Entries;  // null for a removed disc or one without an entries section
    uint8_t Modified = 0;

    const STPrintDefault& BookletFormat() const { return labels_->BookletFormat; }
    const STPrintDefault& InlayFormat() const { return labels_->InlayFormat; }
    const STFonts& BookletFonts() const { return labels_->BookletFonts; }
    const STFonts& InlayFonts() const { return labels_->InlayFonts; }
    STPrintDefault& MutableBookletFormat() { return OwnLabels().BookletFormat; }
    STPrintDefault& MutableInlayFormat() { return OwnLabels().InlayFormat; }
    STFonts& MutableBookletFonts() { return OwnLabels().BookletFonts; }
    STFonts& MutableInlayFonts() { return OwnLabels().InlayFonts; }

    // Replaces the four blocks by a copy of labels.
    void SetLabels(const LabelSettings& labels);
    // Takes the very blocks of other (no copy) until either is edited.
    void ShareLabels(const SDatentraegerData& other) { labels_ = other.labels_; }

private:
    LabelSettings& OwnLabels();

    // Never null; only OwnLabels writes through it, and only while no other
    // record holds the instance.
    std::shared_ptr<LabelSettings> labels_;
};
