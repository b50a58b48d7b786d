#pragma once

#include <lzma.h>

#include <cstdint>
#include <memory>
#include <string>

// The bytes of a 7z header in order, read from the file as they are stored or
// through the LZMA or LZMA2 coder that packed them, never more than the
// header's size and never the whole header at once: it can be judged without
// holding it.
class ArchiveHeaderBytes {
public:
    static constexpr size_t kChunk = 64 * 1024;

    // The bytes of fd from offset on, size of them.
    ArchiveHeaderBytes(int fd, uint64_t offset, uint64_t size);
    ~ArchiveHeaderBytes();
    ArchiveHeaderBytes(const ArchiveHeaderBytes&) = delete;
    ArchiveHeaderBytes& operator=(const ArchiveHeaderBytes&) = delete;

    // Reads the bytes given to the constructor as packedBytes packed by the
    // coder with that 7z method id and properties, unpacking to
    // unpackedBytes. False for a coder it does not know and for properties
    // it cannot use.
    bool Unpack(const std::string& method, const std::string& properties, uint64_t unpackedBytes);

    // Each is false when the bytes ended or could not be read or unpacked.
    bool Byte(uint8_t& out);
    // A 7z NUMBER: one to nine bytes, the leading one bits of the first
    // telling how many follow.
    bool Number(uint64_t& out);
    bool Skip(uint64_t count);

    // Bytes still to come, at most.
    uint64_t Remaining() const { return remaining_ + static_cast<uint64_t>(end_ - at_); }

private:
    bool Refill();
    bool Fill(unsigned char* to, size_t count);

    int fd_;
    uint64_t offset_;
    uint64_t stored_;  // bytes of the file left to read
    uint64_t remaining_;
    bool unpacking_ = false;
    lzma_stream stream_ = LZMA_STREAM_INIT;
    std::unique_ptr<unsigned char[]> packed_;
    std::unique_ptr<unsigned char[]> bytes_;
    const unsigned char* at_ = nullptr;
    const unsigned char* end_ = nullptr;
};
