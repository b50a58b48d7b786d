#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "catalog/disc_texts.h"
#include "catalog/entry_list.h"
#include "label/label_settings.h"

// One disc of a catalogue. Copies share the entry list. Which windows show
// a disc is kept by those windows, not here.
//
// The six texts are cut to their widths when set (DiscTexts::kWidth) and
// take the memory they need; a pointer from an accessor is valid until that
// record's texts next change.
//
// The four label blocks are shared, copy on write: copies of a record, and
// the discs a catalogue fills from the same defaults, hold one instance until
// one of them is edited through a Mutable accessor, which first gives that
// record a copy of its own. References from either kind of accessor are
// valid until the record's blocks are next replaced or made its own.
struct SDatentraegerData {
    SDatentraegerData();

    uint8_t Deleted = 0;
    uint8_t Modified = 0;

private:
    // Here, so that with the two flags it fills the bytes before the pointers.
    DiscTexts texts_;

public:
    std::shared_ptr<EntryList> Entries;  // null for a removed disc or one without an entries section

    const char* Name() const { return texts_.Get(DiscTexts::Name); }
    const char* Description() const { return texts_.Get(DiscTexts::Description); }
    const char* Date() const { return texts_.Get(DiscTexts::Date); }  // YYYYMMDD
    const char* Used() const { return texts_.Get(DiscTexts::Used); }
    const char* Free() const { return texts_.Get(DiscTexts::Free); }
    const char* Id() const { return texts_.Get(DiscTexts::Id); }
    void SetName(std::string_view text) { texts_.Set(DiscTexts::Name, text); }
    void SetDescription(std::string_view text) { texts_.Set(DiscTexts::Description, text); }
    void SetDate(std::string_view text) { texts_.Set(DiscTexts::Date, text); }
    void SetUsed(std::string_view text) { texts_.Set(DiscTexts::Used, text); }
    void SetFree(std::string_view text) { texts_.Set(DiscTexts::Free, text); }
    void SetId(std::string_view text) { texts_.Set(DiscTexts::Id, text); }
    // Name, description, date, used, free and id at once.
    void SetTexts(const std::string_view (&texts)[DiscTexts::kFieldCount]) { texts_.SetAll(texts); }

    const STPrintDefault& BookletFormat() const { return labels_->BookletFormat; }
    const STPrintDefault& InlayFormat() const { return labels_->InlayFormat; }
    const STFonts& BookletFonts() const { return labels_->BookletFonts; }
    const STFonts& InlayFonts() const { return labels_->InlayFonts; }
    STPrintDefault& MutableBookletFormat() { return OwnLabels().BookletFormat; }
    STPrintDefault& MutableInlayFormat() { return OwnLabels().InlayFormat; }
    STFonts& MutableBookletFonts() { return OwnLabels().BookletFonts; }
    STFonts& MutableInlayFonts() { return OwnLabels().InlayFonts; }
    const LabelSettings& Labels() const { return *labels_; }
    LabelSettings& MutableLabels() { return OwnLabels(); }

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
