#pragma once

#include <cstdint>
#include <string>

#include "render/draw_surface.h"

// A page source, driven by the print engine and the preview: GetPageRange
// (print engine only), StartJob, StartDocument, then DrawPage for each page
// n = 1, 2, ... while PageExists(n), then FinishDocument and FinishJob.
//
// A printout holds no surface. Every call that measures or draws is handed
// the surface to use, and pages are laid out from that surface's caps and text
// metrics alone, so one printout can print on paper and repaint a preview in
// any order.
class Printout {
public:
    static constexpr int kFlags = 3;  // graphics and text

    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    virtual void GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) {
        minPage = maxPage = fromPage = toPage = 0;
    }
    virtual void StartJob() {}
    virtual void StartDocument(int /*firstPage*/, int /*lastPage*/, int /*flags*/) {}
    // Whether page n exists when laid out for the surface's device.
    virtual bool PageExists(DrawSurface& surface, int page) = 0;
    // Draws page n; pageRect is the page in device pixels.
    virtual void DrawPage(DrawSurface& surface, int page, const DeviceRect& pageRect, int flags) = 0;
    virtual void FinishDocument() {}
    virtual void FinishJob() {}

    // Pages 1 .. n exist and n + 1 does not (at least 1).
    virtual int PageCount(DrawSurface& surface) {
        int n = 1;
        while (PageExists(surface, n + 1)) ++n;
        return n;
    }

    const std::string& Title() const { return title_; }

private:
    std::string title_;
};
