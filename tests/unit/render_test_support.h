#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "label/label_print_job.h"
#include "render/recording_surface.h"

// One line of a test listing.
struct TestLine {
    int level;
    ListingLineKind kind;
    std::string text;
    const char* marker;
};

// Markers as the listing used to spell them: "-", "+", "0" or "" (none).
inline ListingMarker MarkerOf(const char* marker) {
    if (marker[0] == '-') return ListingMarker::Expanded;
    if (marker[0] == '+') return ListingMarker::Collapsed;
    return ListingMarker::NoChildren;
}

inline std::vector<ListingLine> MakeListing(const std::vector<TestLine>& lines) {
    std::vector<ListingLine> listing;
    for (const TestLine& l : lines) listing.push_back({l.level, l.kind, l.text, MarkerOf(l.marker)});
    return listing;
}

// A line segment a LineTo drew.
struct Segment {
    int32_t x1, y1, x2, y2;
    RecordingSurface::Pen pen;
    bool operator==(const Segment& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && pen == o.pen;
    }
};

inline std::vector<Segment> Segments(const RecordingSurface& surface) {
    std::vector<Segment> out;
    for (const RecordingSurface::Op& op : surface.OpsOfKind(RecordingSurface::OpKind::LineTo))
        out.push_back({op.fromX, op.fromY, op.x, op.y, op.pen});
    return out;
}

inline std::vector<Segment> SortedSegments(std::vector<Segment> v) {
    auto key = [](const Segment& s) { return std::tie(s.x1, s.y1, s.x2, s.y2); };
    std::sort(v.begin(), v.end(), [&](const Segment& a, const Segment& b) { return key(a) < key(b); });
    return v;
}

inline bool HasSegment(const RecordingSurface& surface, const Segment& s) {
    for (const Segment& got : Segments(surface))
        if (got == s) return true;
    return false;
}

inline std::vector<RecordingSurface::Op> TextsDrawn(const RecordingSurface& surface) {
    return surface.OpsOfKind(RecordingSurface::OpKind::DrawText);
}
