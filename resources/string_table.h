#pragma once

#include <string>

// The program's numbered strings (UTF-8). An unknown id gives an empty text.
const char* ResourceString(int id);

// Gives the text of id in the user's language (kept alive by the
// function), from the text as it stands. Set by the windows; without one (and
// for texts that name files or stored values) the texts stand as they are.
using ResourceTranslation = const char* (*)(int id, const char* text);
void SetResourceTranslation(ResourceTranslation function);

// Loads string id, cut to maxLength characters, and formats it printf-style
// with up to two text arguments (null arguments are left out).
std::string FormatResourceString(int id, size_t maxLength, const char* arg1 = nullptr,
                                 const char* arg2 = nullptr);

namespace StringId {
enum : int {
    ProgramTitle = 401,
    CatalogCaption = 402,
    NewDiscCaption = 403,
    ReadDirectoryTitle = 404,
    NameColumnTitle = 405,
    DescriptionColumnTitle = 406,
    DateColumnTitle = 407,
    UsedColumnTitle = 408,
    FreeColumnTitle = 409,
    CatalogModified = 410,
    NameExists = 411,
    NoDiscSelected = 412,
    EnterName = 413,
    RemoveDisc = 414,
    DiscInUse = 415,
    StructCaption = 416,
    SearchCaption = 423,
    SearchingDisc = 427,
    EntriesFound = 428,
    BookletCaption = 429,
    InlayCaption = 430,
    PageViewCaption = 431,
    NewCatalogName = 432,
    UnableToSave = 434,
    RecommendPortrait = 435,
    RecommendLandscape = 436,
    OpenCatalogTitle = 451,
    SaveCatalogTitle = 452,
    CatalogFilter = 453,
    DirectoriesOnly = 454,
    Sorting = 456,
    DefaultBookletCaption = 457,
    DefaultInlayCaption = 458,
    InfoAbout = 559,
};
}
