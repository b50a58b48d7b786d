#pragma once

#include <cstdint>
#include <string>

#include "render/draw_surface.h"

// A page source, driven in this order by the print engine and the preview:
// SetSurface, GetPageRange (print engine only), StartJob, StartDocument, then
// DrawPage for each page n = 1, 2, ... while PageExists(n), then
// FinishDocument and FinishJob.
class Printout {
public:
    static constexpr int kFlags = 3;  // graphics and text

    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    virtual void SetSurface(DrawSurface* surface, int32_t pageWidth, int32_t pageHeight) {
        surface_ = surface;
        pageWidth_ = pageWidth;
        pageHeight_ = pageHeight;
    }
    virtual void GetPageRange(int& minPage, int& maxPage, int& fromPage, int& toPage) {
        minPage = maxPage = fromPage = toPage = 0;
    }
    virtual void StartJob() {}
    virtual void StartDocument(int /*firstPage*/, int /*lastPage*/, int /*flags*/) {}
    virtual bool PageExists(int page) = 0;
    virtual void DrawPage(int page, const DeviceRect& pageRect, int flags) = 0;
    virtual void FinishDocument() {}
    virtual void FinishJob() {}

    const std::string& Title() const { return title_; }

protected:
    DrawSurface* surface_ = nullptr;
    int32_t pageWidth_ = 0;
    int32_t pageHeight_ = 0;

private:
    std::string title_;
};
