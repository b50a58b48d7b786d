#include "catalog/struct_splitter.h"

#include <algorithm>

void StructSplitter::Place(int treeWidth, int listX) {
    treeWidth_ = treeWidth;
    listX_ = listX;
    listWidth_ = std::max(0, clientWidth_ - listX);
}

void StructSplitter::Resize(int clientWidth) {
    clientWidth_ = std::max(0, clientWidth);
    int treeWidth = static_cast<int>(static_cast<float>(clientWidth_) * ratio_);
    Place(treeWidth, treeWidth + kBarWidth);
}

bool StructSplitter::Press(int x) {
    if (x < treeWidth_ || x > treeWidth_ + kBarWidth) return false;
    dragging_ = true;
    return true;
}

bool StructSplitter::Move(int x) {
    if (!dragging_ || x <= kMargin || x >= clientWidth_ - kMargin) return false;
    Place(x - kBarWidth / 2, x + kBarWidth / 2);
    ratio_ = static_cast<float>(treeWidth_) / static_cast<float>(clientWidth_ - kBarWidth);
    return true;
}
