#include "settings/recent_catalogs.h"

#include <algorithm>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/profile.h"
#include "platform/regular_file.h"

namespace {
constexpr size_t kFileLimit = 64 * 1024;
}

RecentCatalogs::RecentCatalogs() : file_(ProfilePath("recent-catalogs")) {}

RecentCatalogs::RecentCatalogs(std::string path) : file_(std::move(path)) {}

void RecentCatalogs::Load() {
    paths_.clear();
    std::string content, problem;
    if (!ReadRegularFile(file_, kFileLimit, content, problem)) return;
    size_t from = 0;
    while (from < content.size() && paths_.size() < kMax) {
        size_t end = std::min(content.find('\n', from), content.size());
        std::string line = content.substr(from, end - from);
        if (!line.empty() && line[0] == '/' && std::find(paths_.begin(), paths_.end(), line) == paths_.end())
            paths_.push_back(line);
        from = end + 1;
    }
}

bool RecentCatalogs::Add(const std::string& path) {
    if (path.empty() || path.find('\n') != std::string::npos) return true;
    std::string absolute = path;
    std::error_code error;
    if (!path.empty() && path[0] != '/') absolute = std::filesystem::absolute(path, error).lexically_normal();
    paths_.erase(std::remove(paths_.begin(), paths_.end(), absolute), paths_.end());
    paths_.insert(paths_.begin(), absolute);
    if (paths_.size() > kMax) paths_.resize(kMax);
    return Save();
}

bool RecentCatalogs::Remove(const std::string& path) {
    auto end = std::remove(paths_.begin(), paths_.end(), path);
    if (end == paths_.end()) return true;
    paths_.erase(end, paths_.end());
    return Save();
}

bool RecentCatalogs::Save() {
    std::string content;
    for (const std::string& path : paths_) content.append(path).append("\n");
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), error);
    problem_.clear();
    return WriteFileAtomically(file_, content.data(), content.size(), &problem_);
}
