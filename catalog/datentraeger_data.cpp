#include "catalog/datentraeger_data.h"

// The texts and both flags share the first 16 bytes; a disc without text
// costs its two pointers beside them.
static_assert(sizeof(SDatentraegerData) <= 16 + 2 * sizeof(std::shared_ptr<EntryList>),
              "a record of no text is its flags, its texts and two pointers");

namespace {

// The blocks of a record nobody has given any: kinds set, nothing loaded.
const std::shared_ptr<LabelSettings>& NoLabels() {
    static const std::shared_ptr<LabelSettings> none = std::make_shared<LabelSettings>();
    return none;
}

}  // namespace

SDatentraegerData::SDatentraegerData() : labels_(NoLabels()) {}

void SDatentraegerData::SetLabels(const LabelSettings& labels) {
    labels_ = std::make_shared<LabelSettings>(labels);
}

LabelSettings& SDatentraegerData::OwnLabels() {
    if (labels_.use_count() != 1) labels_ = std::make_shared<LabelSettings>(*labels_);
    return *labels_;
}
