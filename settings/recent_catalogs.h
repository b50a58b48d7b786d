#pragma once

#include <string>
#include <vector>

// The catalogues opened or saved last, newest first, at most kMax: a file
// of our own beside ZINDO.INI ("recent-catalogs", one native path a line),
// so that the paths keep their bytes whatever the settings file's encoding.
class RecentCatalogs {
public:
    static constexpr size_t kMax = 9;

    // The user's list (ProfilePath), or the file at path.
    RecentCatalogs();
    explicit RecentCatalogs(std::string path);

    // Reads the list; a missing or unreadable file gives an empty one.
    void Load();
    const std::vector<std::string>& Paths() const { return paths_; }

    // Puts path first (once) and saves; false when the list could not be
    // written (Problem() says why; the list in memory is changed all the same).
    bool Add(const std::string& path);
    bool Remove(const std::string& path);
    const std::string& Problem() const { return problem_; }

private:
    bool Save();

    std::string file_;
    std::vector<std::string> paths_;
    std::string problem_;
};
