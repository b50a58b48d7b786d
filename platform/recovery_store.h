#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Complete copies of files that could not be saved whole, kept in the user's
// data folder ($XDG_DATA_HOME/tembroline/recovery, by default
// ~/.local/share/tembroline/recovery) together with the path each belongs to,
// for the next start to offer. A copy counts once its content was written
// whole: its content file is written first, its note of the original last.
class RecoveryStore {
public:
    enum class Reason {
        InPlaceSave,  // a file rewritten in place; the copy is what was being written
        Unsaved,      // a catalogue with unsaved changes when the program was ended
    };
    struct Copy {
        Reason reason = Reason::Unsaved;
        std::string original;  // native path the copy belongs to
        std::string path;      // the copy's content
        std::string note;      // the file naming original
    };

    static std::string Folder();
    // Keeps data as a copy for original; false with problem ("path: reason")
    // when it could not be written whole (nothing is then kept).
    static bool Keep(Reason reason, const std::string& original, const char* data, size_t size, Copy& copy,
                     std::string& problem);
    // Every complete copy, oldest first.
    static std::vector<Copy> List();
    static void Drop(const Copy& copy);
};
