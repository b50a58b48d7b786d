#include "platform/mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

#include "platform/file_problem.h"

namespace {

// The mappings the SIGBUS handler may repair. Process-wide by necessity: a
// signal handler is one per process and can be handed no owner, so it finds
// the mappings here. A slot is claimed under the mutex; the handler only
// reads the atomics.
constexpr int kSlots = 64;
// Read-ahead is asked for this much at a time, half of it ahead of the reader.
constexpr size_t kAdviceStep = size_t(16) << 20;
struct Slot {
    std::atomic<uintptr_t> begin{0};
    std::atomic<uintptr_t> end{0};
    std::atomic<bool> changed{false};
};
Slot gSlots[kSlots];
std::mutex gSlotsMutex;
struct sigaction gPrevious;
bool gInstalled = false;

void OnBusError(int signal, siginfo_t* info, void* context) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (Slot& slot : gSlots) {
        const uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= slot.end.load(std::memory_order_acquire)) continue;
        const uintptr_t page = address & ~(static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)) - 1);
        void* zero = mmap(reinterpret_cast<void*>(page), static_cast<size_t>(sysconf(_SC_PAGESIZE)),
                          PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zero == MAP_FAILED) break;
        slot.changed.store(true, std::memory_order_release);
        return;  // the faulting read is retried and now sees zeros
    }
    // Not one of ours: whatever handled it before, else the default.
    if (gPrevious.sa_flags & SA_SIGINFO) {
        if (gPrevious.sa_sigaction) {
            gPrevious.sa_sigaction(signal, info, context);
            return;
        }
    } else if (gPrevious.sa_handler != SIG_DFL && gPrevious.sa_handler != SIG_IGN) {
        gPrevious.sa_handler(signal);
        return;
    }
    ::signal(signal, SIG_DFL);  // the fault repeats and ends the process as usual
}

int ClaimSlot(const char* data, size_t size) {
    std::lock_guard<std::mutex> lock(gSlotsMutex);
    if (!gInstalled) {
        struct sigaction action = {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        if (sigaction(SIGBUS, &action, &gPrevious) != 0) return -1;
        gInstalled = true;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (gSlots[i].begin.load(std::memory_order_relaxed) != 0) continue;
        gSlots[i].changed.store(false, std::memory_order_relaxed);
        gSlots[i].end.store(reinterpret_cast<uintptr_t>(data) + size, std::memory_order_release);
        gSlots[i].begin.store(reinterpret_cast<uintptr_t>(data), std::memory_order_release);
        return i;
    }
    return -1;
}

}  // namespace

bool MappedFile::Open(const std::string& path) {
    Close();
    mappable_ = true;
    int fd = OpenRegularFile(path, problem_, &identity_);
    if (fd < 0) {
        mappable_ = false;
        return false;
    }
    size_ = static_cast<size_t>(identity_.size);
    void* mapped = size_ > 0 ? mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    const int error = errno;
    ::close(fd);
    if (mapped == MAP_FAILED) {
        problem_ = FileProblemText(path, SystemErrorText(size_ > 0 ? error : ENODATA));
        size_ = 0;
        return false;
    }
    data_ = static_cast<const char*>(mapped);
    slot_ = ClaimSlot(data_, size_);
    if (slot_ < 0) {
        // Without the handler a cut file could end the process: not mapped.
        Close();
        problem_ = FileProblemText(path, SystemErrorText(EMFILE));
        return false;
    }
    madvise(mapped, size_, MADV_SEQUENTIAL);
    advised_ = data_;
    AdviseFrom(data_);
    return true;
}

void MappedFile::AdviseFrom(const char* at) const {
    const char* end = data_ + size_;
    if (advised_ < at) advised_ = at;
    const char* until = static_cast<size_t>(end - advised_) > kAdviceStep ? advised_ + kAdviceStep : end;
    if (until > advised_) {
        const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const uintptr_t from = reinterpret_cast<uintptr_t>(advised_) & ~(page - 1);
        const uintptr_t last = (reinterpret_cast<uintptr_t>(until) - 1) & ~(page - 1);
        // A step whose last page is cached is taken as read already: asking
        // costs a look-up of each of its pages and reads nothing.
        unsigned char cached = 0;
        if (mincore(reinterpret_cast<void*>(last), page, &cached) != 0 || !(cached & 1))
            madvise(reinterpret_cast<void*>(from),
                    static_cast<size_t>(reinterpret_cast<uintptr_t>(until) - from), MADV_WILLNEED);
    }
    advised_ = until;
    nextAdvice_ = until >= end ? end : until - kAdviceStep / 2;
}

void MappedFile::Close() {
    if (data_) munmap(const_cast<char*>(data_), size_);
    if (slot_ >= 0) {
        std::lock_guard<std::mutex> lock(gSlotsMutex);
        gSlots[slot_].begin.store(0, std::memory_order_release);
        gSlots[slot_].end.store(0, std::memory_order_release);
    }
    data_ = nullptr;
    size_ = 0;
    slot_ = -1;
    advised_ = nullptr;
    nextAdvice_ = nullptr;
}

bool MappedFile::Changed() const {
    return slot_ >= 0 && gSlots[slot_].changed.load(std::memory_order_acquire);
}
