#include "platform/file_problem.h"

#include <cstring>

#include "platform/encoding.h"

std::string FileProblemText(const std::string& path, const std::string& reason) {
    return path + ": " + reason;
}

std::string SystemErrorText(int error) {
    return std::strerror(error);
}

std::string FileProblemMessage(const char* firstLine, const std::string& problem) {
    std::string text = TextOfName(problem);
    ReplaceRecordBreakers(text);
    return std::string(firstLine) + "\n\n" + text;
}
