#include "resources/qt/own_image_prefetch.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <QImageReader>

QImage ReadOwnImageFile(const QString& path) {
    QImageReader reader(path, path.section(QLatin1Char('.'), -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

struct Prefetch {
    std::mutex mutex;
    std::thread thread;
    // Filled by the thread; read only once it has been joined.
    std::map<QString, QImage> images;

    ~Prefetch() {
        if (thread.joinable()) thread.join();
    }
};

Prefetch& State() {
    static Prefetch state;
    return state;
}

}  // namespace

void OwnImagePrefetch::Start(std::vector<QString> paths) {
    Prefetch& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.thread.joinable()) return;
    state.thread = std::thread([&state, paths = std::move(paths)] {
        for (const QString& path : paths) {
            QImage image = ReadOwnImageFile(path);
            // In the pixel format a pixmap keeps such an image in, so that
            // making the pixmap converts nothing.
            if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            state.images.emplace(path, std::move(image));
        }
    });
}

QImage OwnImagePrefetch::Take(const QString& path) {
    Prefetch& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.thread.joinable()) state.thread.join();
    auto found = state.images.find(path);
    if (found == state.images.end()) return QImage();
    QImage image = std::move(found->second);
    state.images.erase(found);
    return image;
}
