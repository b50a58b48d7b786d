#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TDatentraegerList;
struct MountedMedium;

// The name proposed for a disc read from path (a folder or a disc image):
// volumeLabel (UTF-8) when there is one, else the folder's own name, or for
// an image its file name without the extension. An all-uppercase name keeps
// only its first letter upper case; the result is UTF-8, cut to the name's
// width. The root folder without a label proposes nothing.
std::string ProposedDiscName(std::string_view volumeLabel, const std::string& path, bool isImage = false);

// The volume label (UTF-8) of source: a disc image's own, or that of the
// device that holds a folder; empty when there is none.
std::string SourceVolumeLabel(const std::string& source);

// Gives the volume label (UTF-8) of a folder or a disc image, empty for none.
using VolumeLabelReader = std::function<std::string(const std::string& source)>;

// ProposedDiscName for source, a folder or a disc image, with the label that
// readLabel gives for it.
std::string ProposedNameFor(const std::string& source,
                            const VolumeLabelReader& readLabel = SourceVolumeLabel);

// The name check of a new disc (slot -1) or of disc slot renamed: 0 when name
// may be used, else the id of the message to show (an empty name, or a name
// another listed disc has). A renamed disc may keep the name it has.
int CheckDiscName(const TDatentraegerList& catalog, const char* name, int32_t slot = -1);

// The listed disc that a mounted medium probably is: the one named as a disc
// read from it would be proposed (its volume label in the case rule) with
// the medium's Used. -1 when the medium has no label or no disc matches.
int32_t FindKnownDisc(const TDatentraegerList& catalog, const MountedMedium& medium);
