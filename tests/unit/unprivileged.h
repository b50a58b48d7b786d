#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// The user and group id of "nobody", for running checks without privileges.
constexpr uid_t kNobody = 65534;

// Runs check in a child process as "nobody" when the tests run as root (root
// would bypass the permission under test), else in this process. Fails the
// test when check returns false; skips when privileges cannot be dropped.
#define EXPECT_AS_UNPRIVILEGED(check, what)                          \
    do {                                                             \
        int status_ = RunUnprivileged((check));                      \
        if (status_ == 77) GTEST_SKIP() << "cannot drop privileges"; \
        EXPECT_EQ(status_, 0) << (what);                             \
    } while (0)

inline int RunUnprivileged(const std::function<bool()>& check) {
    if (geteuid() != 0) return check() ? 0 : 1;
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(77);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
    return WEXITSTATUS(status);
}
