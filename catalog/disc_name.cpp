#include "catalog/disc_name.h"

#include <cstring>

#include "catalog/datentraeger_list.h"
#include "catalog/disc_image_reader.h"
#include "catalog/disc_texts.h"
#include "catalog/name_case.h"
#include "platform/encoding.h"
#include "platform/mounted_media.h"
#include "platform/utf8_text.h"
#include "platform/volume_label.h"
#include "resources/string_table.h"

namespace {

// The last component of a native path, trailing slashes ignored.
std::string_view LastComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name;
}

}  // namespace

std::string ProposedDiscName(std::string_view volumeLabel, const std::string& path, bool isImage) {
    std::string name;
    if (!volumeLabel.empty()) {
        name.assign(volumeLabel);
    } else {
        std::string_view own = LastComponent(path);
        if (isImage) {
            size_t dot = own.rfind('.');
            if (dot != std::string_view::npos && dot > 0) own = own.substr(0, dot);
        }
        name = TextOfName(own);
    }
    ReplaceRecordBreakers(name);
    size_t width = DiscTexts::kWidth[DiscTexts::Name];
    Utf8CutToChars(name, width);
    NormalizeNameCase(name.data());
    return name;
}

std::string SourceVolumeLabel(const std::string& source) {
    if (!DiscImageReader::IsImageFile(source)) return VolumeLabel(source);
    DiscImageReader reader;
    return reader.ReadVolume(source) ? reader.Volume().Label : std::string();
}

std::string ProposedNameFor(const std::string& source, const VolumeLabelReader& readLabel) {
    return ProposedDiscName(readLabel(source), source, DiscImageReader::IsImageFile(source));
}

int CheckDiscName(const TDatentraegerList& catalog, const char* name, int32_t slot) {
    if (!name || !name[0]) return StringId::EnterName;
    if (slot >= 0) {
        const SDatentraegerData* disc = catalog.Disc(slot);
        if (disc && std::strcmp(disc->Name(), name) == 0) return 0;
    }
    if (catalog.NameInUse(name, slot)) return StringId::NameExists;
    return 0;
}

int32_t FindKnownDisc(const TDatentraegerList& catalog, const MountedMedium& medium) {
    if (medium.Label.empty() || medium.Used.empty()) return -1;
    const int32_t slot = catalog.FindDisc(ProposedDiscName(medium.Label, medium.MountPoint).c_str());
    const SDatentraegerData* disc = catalog.Disc(slot);
    return disc && medium.Used == disc->Used() ? slot : -1;
}
