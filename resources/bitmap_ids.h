#pragma once

// The program's bitmaps by their resource ids, the numbers the program has
// always used (the file names under resources/bitmaps).
enum class BitmapId : int {
    NewCatalog = 500,
    Open = 501,
    Save = 502,
    NewDisc = 503,
    OpenDisc = 504,
    RemoveDisc = 505,
    Refresh = 506,
    Print = 507,
    PrintPreview = 508,
    Cut = 509,
    Copy = 510,
    Paste = 511,
    Search = 512,
    Booklet = 513,
    Inlay = 514,
    Help = 515,
    ZoomIn = 516,
    ZoomOut = 517,
    FirstPage = 518,
    LastPage = 519,
    NextPage = 520,
    PreviousPage = 521,
    Font = 550,            // the font buttons of the design dialogs
    ProgramPicture = 551,  // the about box
    TreeImages = 552,      // the tree views' 16x16 images side by side
    Folder = 554,          // the folder the label printout draws
    ClosePageView = 558,
};
