#include "catalog/datentraeger_data.h"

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
