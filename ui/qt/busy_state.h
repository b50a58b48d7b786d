#pragma once

#include <string>

#include <QObject>

// The one long job of the program at a time: a folder being read or pages
// being printed. While it runs the frame refuses every command, holds back
// dropped catalogues and refuses the end of the session; the job's own cancel
// is the only thing left to do. Jobs nest (a print started from within a
// job keeps the program busy until the outer one ends).
class BusyState : public QObject {
    Q_OBJECT

public:
    // Marks the program busy from construction to destruction.
    class Job {
    public:
        Job(BusyState& state, std::string what);
        ~Job();
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

    private:
        BusyState& state_;
        std::string previous_;
    };

    bool Running() const { return depth_ > 0; }
    // What the running job does, for messages ("A folder is being read.").
    const std::string& What() const { return what_; }

signals:
    void started();
    void ended();

private:
    int depth_ = 0;
    std::string what_;
};
