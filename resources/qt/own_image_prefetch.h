#pragma once

#include <vector>

#include <QImage>
#include <QString>

// Reads one of the program's own image files (or one of Qt's) as the format
// its name gives. Left to find the format itself, Qt would first load every
// image plugin it has (and their libraries) to ask each whether it reads the
// file.
QImage ReadOwnImageFile(const QString& path);

// Decodes some of the program's own image files on a thread of its own ahead
// of their first use, so that the frame's images are ready when the frame is
// built rather than decoded while it is.
class OwnImagePrefetch {
public:
    // Starts decoding paths; ignored while an earlier start is still pending.
    static void Start(std::vector<QString> paths);
    // The image of path if it was prefetched and not yet taken (waiting for
    // the decoding to end), else a null image.
    static QImage Take(const QString& path);
};
