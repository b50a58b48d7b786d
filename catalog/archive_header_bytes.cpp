#include "catalog/archive_header_bytes.h"

#include <algorithm>
#include <cstdlib>

#include "platform/regular_file.h"

ArchiveHeaderBytes::ArchiveHeaderBytes(int fd, uint64_t offset, uint64_t size)
    : fd_(fd), offset_(offset), stored_(size), remaining_(size), bytes_(new unsigned char[kChunk]) {}

ArchiveHeaderBytes::~ArchiveHeaderBytes() {
    lzma_end(&stream_);
}

bool ArchiveHeaderBytes::Unpack(const std::string& method, const std::string& properties,
                                uint64_t unpackedBytes) {
    if (unpacking_ || at_ != end_ || remaining_ != stored_) return false;
    if (method == std::string(1, '\0')) {  // stored as it is
        remaining_ = std::min(stored_, unpackedBytes);
        return true;
    }
    lzma_filter filters[2] = {};
    if (method == "\x03\x01\x01" && properties.size() == 5)
        filters[0].id = LZMA_FILTER_LZMA1;
    else if (method == "\x21" && properties.size() == 1)
        filters[0].id = LZMA_FILTER_LZMA2;
    else
        return false;
    filters[1].id = LZMA_VLI_UNKNOWN;
    const auto* data = reinterpret_cast<const uint8_t*>(properties.data());
    if (lzma_properties_decode(&filters[0], nullptr, data, properties.size()) != LZMA_OK) return false;
    // A dictionary larger than what it unpacks to is never used: a forged
    // one must not take memory.
    auto* options = static_cast<lzma_options_lzma*>(filters[0].options);
    const uint64_t needed = std::max<uint64_t>(unpackedBytes, LZMA_DICT_SIZE_MIN);
    if (options->dict_size > needed) options->dict_size = static_cast<uint32_t>(needed);
    const lzma_ret started = lzma_raw_decoder(&stream_, filters);
    free(options);
    if (started != LZMA_OK) return false;
    unpacking_ = true;
    remaining_ = unpackedBytes;
    packed_.reset(new unsigned char[kChunk]);
    return true;
}

bool ArchiveHeaderBytes::Fill(unsigned char* to, size_t count) {
    if (count > stored_) return false;
    if (ReadFullyAt(fd_, reinterpret_cast<char*>(to), count, offset_) != 0) return false;
    offset_ += count;
    stored_ -= count;
    return true;
}

bool ArchiveHeaderBytes::Refill() {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kChunk, remaining_));
    if (want == 0) return false;
    if (!unpacking_) {
        if (!Fill(bytes_.get(), want)) return false;
        remaining_ -= want;
        at_ = bytes_.get();
        end_ = at_ + want;
        return true;
    }
    stream_.next_out = bytes_.get();
    stream_.avail_out = want;
    bool ended = false;
    while (stream_.avail_out > 0 && !ended) {
        if (stream_.avail_in == 0 && stored_ > 0) {
            const size_t count = static_cast<size_t>(std::min<uint64_t>(kChunk, stored_));
            if (!Fill(packed_.get(), count)) break;
            stream_.next_in = packed_.get();
            stream_.avail_in = count;
        }
        const size_t inBefore = stream_.avail_in, outBefore = stream_.avail_out;
        const lzma_ret step = lzma_code(&stream_, stored_ == 0 ? LZMA_FINISH : LZMA_RUN);
        ended = step == LZMA_STREAM_END;
        if (step != LZMA_OK && !ended) break;
        if (stream_.avail_in == inBefore && stream_.avail_out == outBefore && stored_ == 0) break;
    }
    const size_t produced = want - stream_.avail_out;
    if (produced == 0) return false;
    remaining_ = ended ? 0 : remaining_ - produced;
    at_ = bytes_.get();
    end_ = at_ + produced;
    return true;
}

bool ArchiveHeaderBytes::Byte(uint8_t& out) {
    if (at_ == end_ && !Refill()) return false;
    out = *at_++;
    return true;
}

bool ArchiveHeaderBytes::Number(uint64_t& out) {
    uint8_t first;
    if (!Byte(first)) return false;
    out = 0;
    for (int follow = 0; follow < 8; ++follow) {
        const uint8_t mask = static_cast<uint8_t>(0x80 >> follow);
        if ((first & mask) == 0) {
            out |= static_cast<uint64_t>(first & (mask - 1)) << (8 * follow);
            return true;
        }
        uint8_t next;
        if (!Byte(next)) return false;
        out |= static_cast<uint64_t>(next) << (8 * follow);
    }
    return true;
}

bool ArchiveHeaderBytes::Skip(uint64_t count) {
    if (count > Remaining()) return false;
    const uint64_t buffered = std::min<uint64_t>(count, static_cast<uint64_t>(end_ - at_));
    at_ += buffered;
    count -= buffered;
    if (!unpacking_ && count > 0) {  // stored: past them in the file
        if (count > stored_) return false;
        offset_ += count;
        stored_ -= count;
        remaining_ -= count;
        return true;
    }
    while (count > 0) {
        if (!Refill()) return false;
        const uint64_t step = std::min<uint64_t>(count, static_cast<uint64_t>(end_ - at_));
        at_ += step;
        count -= step;
    }
    return true;
}
