#pragma once

#include <string>

#include "platform/text_sink.h"

// A TextSink that appends to a string.
class StringSink : public TextSink {
public:
    explicit StringSink(std::string& target) : target_(target) {}
    using TextSink::Write;
    bool Write(const char* data, size_t size) override {
        target_.append(data, size);
        return true;
    }

private:
    std::string& target_;
};
