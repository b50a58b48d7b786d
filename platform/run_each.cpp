#include "platform/run_each.h"

#include <system_error>
#include <thread>
#include <vector>

void RunEach(size_t n, const std::function<void(size_t)>& work) {
    std::vector<std::thread> threads;
    std::vector<size_t> left;
    for (size_t i = 1; i < n; ++i) {
        try {
            threads.emplace_back(work, i);
        } catch (const std::system_error&) {
            left.push_back(i);
        }
    }
    if (n > 0) work(0);
    for (size_t i : left) work(i);
    for (std::thread& thread : threads) thread.join();
}
