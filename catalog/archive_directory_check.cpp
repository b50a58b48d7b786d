#include "catalog/archive_directory_check.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "catalog/archive_header_bytes.h"

namespace {

uint16_t Little16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Little32(const unsigned char* p) {
    return static_cast<uint32_t>(Little16(p)) | static_cast<uint32_t>(Little16(p + 2)) << 16;
}

uint64_t Little64(const unsigned char* p) {
    return static_cast<uint64_t>(Little32(p)) | static_cast<uint64_t>(Little32(p + 4)) << 32;
}

// What the end record of a zip (and its zip64 form) says of the central
// directory: false when it claims more than the limits.
bool ZipDirectoryFits(int fd, long long fileBytes, uint64_t maxEntries) {
    constexpr long long kTail = 22 + 65535;
    const long long start = fileBytes > kTail ? fileBytes - kTail : 0;
    std::unique_ptr<unsigned char[]> tail(new unsigned char[static_cast<size_t>(fileBytes - start)]);
    const ssize_t got = pread(fd, tail.get(), static_cast<size_t>(fileBytes - start), start);
    if (got < 22) return true;  // libarchive says what is wrong with it
    for (ssize_t at = got - 22; at >= 0; --at) {
        const unsigned char* end = tail.get() + at;
        if (std::memcmp(end, "PK\x05\x06", 4) != 0) continue;
        uint64_t entries = Little16(end + 10);
        uint64_t bytes = Little32(end + 12);
        if ((entries == 0xFFFF || bytes == 0xFFFFFFFF) && at >= 20 &&
            std::memcmp(end - 20, "PK\x06\x07", 4) == 0) {
            unsigned char zip64[56];
            if (pread(fd, zip64, sizeof zip64, static_cast<off_t>(Little64(end - 20 + 8))) ==
                    static_cast<ssize_t>(sizeof zip64) &&
                std::memcmp(zip64, "PK\x06\x06", 4) == 0) {
                entries = Little64(zip64 + 32);
                bytes = Little64(zip64 + 40);
            }
        }
        return entries <= maxEntries && bytes <= kMaxDirectoryBytes;
    }
    return true;
}

// Unknown: damaged or beyond what is read here, for libarchive to decide.
enum class Verdict { kFits, kTooMany, kUnknown };

// Property ids of a 7z header.
enum : uint8_t {
    kEnd = 0x00,
    kHeader = 0x01,
    kArchiveProperties = 0x02,
    kAdditionalStreamsInfo = 0x03,
    kMainStreamsInfo = 0x04,
    kFilesInfo = 0x05,
    kPackInfo = 0x06,
    kUnpackInfo = 0x07,
    kSubStreamsInfo = 0x08,
    kSize = 0x09,
    kCrc = 0x0A,
    kFolder = 0x0B,
    kCodersUnpackSize = 0x0C,
    kNumUnpackStream = 0x0D,
    kEncodedHeader = 0x17,
};

constexpr size_t kSignatureBytes = 32;
constexpr unsigned char kSignature[6] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
// More coders in a folder, or streams of a coder, than any 7z method has.
constexpr uint64_t kMaxCoders = 64;

// What the streams info of a 7z header says, as far as the check needs it.
struct SevenZipStreams {
    uint64_t packPosition = 0;
    uint64_t firstPackBytes = 0;
    uint64_t folders = 0;
    uint64_t outStreams = 0;
    uint64_t largestUnpacked = 0;
    uint64_t firstUnpacked = 0;
    uint64_t firstFolderCoders = 0;
    std::string firstMethod;
    std::string firstProperties;
    std::vector<bool> folderHasCrc;
};

// A list of count CRCs, each present or not; defined (when given) gets
// which are.
bool SkipDigests(ArchiveHeaderBytes& in, uint64_t count, std::vector<bool>* defined) {
    uint8_t allDefined;
    if (!in.Byte(allDefined)) return false;
    uint64_t present = count;
    if (allDefined == 0) {
        if (count / 8 + (count % 8 != 0) > in.Remaining()) return false;
        present = 0;
        uint8_t bits = 0;
        for (uint64_t k = 0; k < count; ++k) {
            if (k % 8 == 0 && !in.Byte(bits)) return false;
            const bool is = (bits & (0x80 >> (k % 8))) != 0;
            present += is;
            if (defined) defined->push_back(is);
        }
    } else if (defined) {
        if (count > in.Remaining()) return false;
        defined->assign(count, true);
    }
    if (present > in.Remaining() / 4) return false;
    return in.Skip(4 * present);
}

bool SkipNumbers(ArchiveHeaderBytes& in, uint64_t count, uint64_t* first = nullptr) {
    if (count > in.Remaining()) return false;
    for (uint64_t k = 0; k < count; ++k) {
        uint64_t value;
        if (!in.Number(value)) return false;
        if (k == 0 && first) *first = value;
    }
    return true;
}

Verdict ReadPackInfo(ArchiveHeaderBytes& in, SevenZipStreams& streams) {
    uint64_t count;
    uint8_t id;
    if (!in.Number(streams.packPosition) || !in.Number(count) || count > in.Remaining() || !in.Byte(id))
        return Verdict::kUnknown;
    if (id == kSize && (!SkipNumbers(in, count, &streams.firstPackBytes) || !in.Byte(id)))
        return Verdict::kUnknown;
    if (id == kCrc && (!SkipDigests(in, count, nullptr) || !in.Byte(id))) return Verdict::kUnknown;
    return id == kEnd ? Verdict::kFits : Verdict::kUnknown;
}

bool ReadFolder(ArchiveHeaderBytes& in, SevenZipStreams& streams, bool first) {
    uint64_t coders;
    if (!in.Number(coders) || coders == 0 || coders > kMaxCoders) return false;
    if (first) streams.firstFolderCoders = coders;
    uint64_t inStreams = 0, outStreams = 0;
    for (uint64_t c = 0; c < coders; ++c) {
        uint8_t flags;
        if (!in.Byte(flags) || (flags & 0x80) != 0) return false;  // alternative methods: never written
        std::string method(flags & 0x0F, '\0');
        for (char& byte : method)
            if (!in.Byte(reinterpret_cast<uint8_t&>(byte))) return false;
        uint64_t coderIn = 1, coderOut = 1;
        if ((flags & 0x10) != 0 &&
            (!in.Number(coderIn) || !in.Number(coderOut) || coderIn > kMaxCoders || coderOut > kMaxCoders))
            return false;
        std::string properties;
        if ((flags & 0x20) != 0) {
            uint64_t size;
            if (!in.Number(size) || size > in.Remaining()) return false;
            if (size <= 64) {
                properties.resize(size);
                for (char& byte : properties)
                    if (!in.Byte(reinterpret_cast<uint8_t&>(byte))) return false;
            } else if (!in.Skip(size)) {
                return false;
            }
        }
        if (first && coders == 1) {
            streams.firstMethod = method;
            streams.firstProperties = properties;
        }
        inStreams += coderIn;
        outStreams += coderOut;
    }
    if (outStreams == 0 || inStreams < outStreams - 1) return false;
    const uint64_t bindPairs = outStreams - 1;
    const uint64_t packed = inStreams - bindPairs;
    streams.outStreams += outStreams;
    return SkipNumbers(in, 2 * bindPairs) && (packed == 1 || SkipNumbers(in, packed));
}

Verdict ReadUnpackInfo(ArchiveHeaderBytes& in, SevenZipStreams& streams, uint64_t maxEntries) {
    uint8_t id, external;
    if (!in.Byte(id) || id != kFolder || !in.Number(streams.folders)) return Verdict::kUnknown;
    // No sound archive has more folders than files with data.
    if (streams.folders > maxEntries) return Verdict::kTooMany;
    if (streams.folders > in.Remaining() || !in.Byte(external) || external != 0) return Verdict::kUnknown;
    for (uint64_t f = 0; f < streams.folders; ++f)
        if (!ReadFolder(in, streams, f == 0)) return Verdict::kUnknown;
    if (!in.Byte(id) || id != kCodersUnpackSize || streams.outStreams > in.Remaining())
        return Verdict::kUnknown;
    for (uint64_t k = 0; k < streams.outStreams; ++k) {
        uint64_t size;
        if (!in.Number(size)) return Verdict::kUnknown;
        if (k == 0) streams.firstUnpacked = size;
        streams.largestUnpacked = std::max(streams.largestUnpacked, size);
    }
    if (!in.Byte(id)) return Verdict::kUnknown;
    if (id == kCrc && (!SkipDigests(in, streams.folders, &streams.folderHasCrc) || !in.Byte(id)))
        return Verdict::kUnknown;
    return id == kEnd ? Verdict::kFits : Verdict::kUnknown;
}

Verdict ReadSubStreamsInfo(ArchiveHeaderBytes& in, const SevenZipStreams& streams, uint64_t maxEntries) {
    uint8_t id;
    if (!in.Byte(id)) return Verdict::kUnknown;
    uint64_t files = 0, sizes = 0, digests = 0;
    for (uint64_t f = 0; f < streams.folders; ++f) {
        uint64_t count = 1;
        if (id == kNumUnpackStream && (!in.Number(count) || count > in.Remaining() + 1))
            return Verdict::kUnknown;
        files += count;
        if (files > maxEntries) return Verdict::kTooMany;
        sizes += count > 0 ? count - 1 : 0;
        const bool folderCrc = f < streams.folderHasCrc.size() && streams.folderHasCrc[f];
        digests += count == 1 && folderCrc ? 0 : count;
    }
    if (id == kNumUnpackStream && !in.Byte(id)) return Verdict::kUnknown;
    if (id == kSize && (!SkipNumbers(in, sizes) || !in.Byte(id))) return Verdict::kUnknown;
    while (id != kEnd) {
        uint64_t size;
        if (id == kCrc) {
            if (!SkipDigests(in, digests, nullptr)) return Verdict::kUnknown;
        } else if (!in.Number(size) || !in.Skip(size)) {
            return Verdict::kUnknown;
        }
        if (!in.Byte(id)) return Verdict::kUnknown;
    }
    return Verdict::kFits;
}

Verdict ReadStreamsInfo(ArchiveHeaderBytes& in, SevenZipStreams& streams, uint64_t maxEntries) {
    uint8_t id;
    if (!in.Byte(id)) return Verdict::kUnknown;
    Verdict verdict = Verdict::kFits;
    // Each part when it is there, then the id after it.
    auto part = [&](uint8_t partId, auto read) {
        if (verdict != Verdict::kFits || id != partId) return;
        verdict = read();
        if (verdict == Verdict::kFits && !in.Byte(id)) verdict = Verdict::kUnknown;
    };
    part(kPackInfo, [&] { return ReadPackInfo(in, streams); });
    part(kUnpackInfo, [&] { return ReadUnpackInfo(in, streams, maxEntries); });
    part(kSubStreamsInfo, [&] { return ReadSubStreamsInfo(in, streams, maxEntries); });
    if (verdict != Verdict::kFits) return verdict;
    return id == kEnd ? Verdict::kFits : Verdict::kUnknown;
}

// A header from after its kHeader id, as far as the count of its files.
Verdict ReadHeader(ArchiveHeaderBytes& in, uint64_t maxEntries) {
    uint8_t id;
    if (!in.Byte(id)) return Verdict::kUnknown;
    if (id == kArchiveProperties) {
        for (;;) {
            uint8_t type;
            uint64_t size;
            if (!in.Byte(type)) return Verdict::kUnknown;
            if (type == 0) break;
            if (!in.Number(size) || !in.Skip(size)) return Verdict::kUnknown;
        }
        if (!in.Byte(id)) return Verdict::kUnknown;
    }
    for (const uint8_t streamsId : {kAdditionalStreamsInfo, kMainStreamsInfo}) {
        if (id != streamsId) continue;
        SevenZipStreams streams;
        const Verdict verdict = ReadStreamsInfo(in, streams, maxEntries);
        if (verdict != Verdict::kFits) return verdict;
        if (!in.Byte(id)) return Verdict::kUnknown;
    }
    uint64_t files;
    if (id == kEnd) return Verdict::kFits;
    if (id != kFilesInfo || !in.Number(files)) return Verdict::kUnknown;
    return files > maxEntries ? Verdict::kTooMany : Verdict::kFits;
}

// The header of a 7z, plain or packed (then its unpacked size is judged
// before it is unpacked, and only a header packed by LZMA, LZMA2 or stored as
// it is gets unpacked).
Verdict JudgeSevenZip(int fd, long long fileBytes, uint64_t maxEntries) {
    unsigned char start[kSignatureBytes];
    if (fileBytes < static_cast<long long>(kSignatureBytes) ||
        pread(fd, start, sizeof start, 0) != static_cast<ssize_t>(sizeof start) ||
        std::memcmp(start, kSignature, sizeof kSignature) != 0)
        return Verdict::kUnknown;
    const uint64_t afterStart = static_cast<uint64_t>(fileBytes) - kSignatureBytes;
    const uint64_t headerOffset = Little64(start + 12);
    const uint64_t headerBytes = Little64(start + 20);
    if (headerOffset > afterStart) return Verdict::kUnknown;
    if (headerBytes == 0) return Verdict::kFits;
    // libarchive reads as much of a header cut by the end of the file as the
    // file holds, and believes its counts: that part is judged.
    const uint64_t present = std::min(headerBytes, afterStart - headerOffset);
    if (present == 0) return Verdict::kUnknown;
    if (present > kMaxDirectoryBytes) return Verdict::kTooMany;
    ArchiveHeaderBytes header(fd, kSignatureBytes + headerOffset, present);
    uint8_t id;
    if (!header.Byte(id)) return Verdict::kUnknown;
    if (id == kHeader) return ReadHeader(header, maxEntries);
    if (id != kEncodedHeader) return Verdict::kUnknown;
    SevenZipStreams streams;
    const Verdict verdict = ReadStreamsInfo(header, streams, maxEntries);
    if (verdict != Verdict::kFits) return verdict;
    if (streams.largestUnpacked > kMaxDirectoryBytes) return Verdict::kTooMany;
    if (streams.folders != 1 || streams.firstFolderCoders != 1 || streams.packPosition > afterStart ||
        streams.firstPackBytes > afterStart - streams.packPosition)
        return Verdict::kUnknown;
    ArchiveHeaderBytes unpacked(fd, kSignatureBytes + streams.packPosition, streams.firstPackBytes);
    if (!unpacked.Unpack(streams.firstMethod, streams.firstProperties, streams.firstUnpacked) ||
        !unpacked.Byte(id) || id != kHeader)
        return Verdict::kUnknown;
    return ReadHeader(unpacked, maxEntries);
}

}  // namespace

bool ArchiveDirectoryFits(int fd, long long fileBytes, uint64_t maxEntries) {
    unsigned char magic[2] = {};
    if (pread(fd, magic, sizeof magic, 0) != 2) return true;
    if (std::memcmp(magic, "PK", 2) == 0) return ZipDirectoryFits(fd, fileBytes, maxEntries);
    return JudgeSevenZip(fd, fileBytes, maxEntries) != Verdict::kTooMany;
}
