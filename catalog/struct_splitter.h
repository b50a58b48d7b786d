#pragma once

// The bar between the structure window's tree and its file list: 4 pixels
// wide, dragged with the mouse, never closer than 30 pixels to either side.
// The tree keeps its share of the width when the window is resized.
// Co-ordinates are client pixels.
class StructSplitter {
public:
    static constexpr int kBarWidth = 4;
    static constexpr int kMargin = 30;

    // Tree at x 0 with TreeWidth(), the list at ListX() with ListWidth().
    int TreeWidth() const { return treeWidth_; }
    int ListX() const { return listX_; }
    int ListWidth() const { return listWidth_; }
    float Ratio() const { return ratio_; }
    bool Dragging() const { return dragging_; }

    // A new client width: the tree takes its share of it (truncated).
    void Resize(int clientWidth);
    // Where the splitter cursor shows: strictly inside the bar, not while dragging.
    bool CursorOnBar(int x) const { return !dragging_ && x > treeWidth_ && x < treeWidth_ + kBarWidth; }
    // A button press at x: on the bar (edges included) it starts a drag.
    bool Press(int x);
    // The mouse at x while dragging: moves the bar unless that comes within
    // the margin of either side. True when the layout changed.
    bool Move(int x);
    void Release() { dragging_ = false; }

private:
    void Place(int treeWidth, int listX);

    float ratio_ = 0.3f;
    int clientWidth_ = 0;
    int treeWidth_ = 0;
    int listX_ = kBarWidth;
    int listWidth_ = 0;
    bool dragging_ = false;
};
