#pragma once

#include <locale.h>

// While it lives, this thread's character type is UTF-8 whatever the
// process's locale is, so that libraries which convert names to "the
// current" character set (libarchive) give UTF-8 even under LANG=C.
class Utf8CtypeScope {
public:
    Utf8CtypeScope();
    ~Utf8CtypeScope();
    Utf8CtypeScope(const Utf8CtypeScope&) = delete;
    Utf8CtypeScope& operator=(const Utf8CtypeScope&) = delete;

private:
    locale_t previous_ = nullptr;
};
