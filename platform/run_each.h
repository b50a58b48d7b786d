#pragma once

#include <cstddef>
#include <functional>

// Runs work(0) to work(n - 1), each on a thread of its own, the first on the
// caller's, and returns when all have ended; work for which no thread can be
// started runs on the caller's too.
void RunEach(size_t n, const std::function<void(size_t)>& work);
