#pragma once

#include "platform/qt/dialog_button_ids.h"

// Menu, tool bar and dialog command ids. They double as the ids of the status
// bar hint strings, so they keep the numbers the program has always used.
namespace CommandId {
enum : int {
    // Dialog buttons.
    Ok = DialogButtonId::Ok,
    Cancel = DialogButtonId::Cancel,
    DialogHelp = DialogButtonId::Help,

    NewCatalog = 100,
    Open = 101,
    Save = 102,
    SaveAs = 103,
    PageSetup = 104,
    PrintPreview = 105,
    Print = 106,
    NewDisc = 110,
    OpenDisc = 111,
    RenameDisc = 112,
    RemoveDisc = 113,
    UpdateDisc = 114,  // read a disc again into its record
    Search = 120,
    Booklet = 121,
    Inlay = 122,
    FormSetup = 123,
    Help = 130,
    About = 132,
    VersionInfo = 133,
    FirstPage = 140,
    PreviousPage = 141,
    NextPage = 142,
    LastPage = 143,
    ZoomIn = 144,
    ZoomOut = 145,
    ClosePageView = 150,
    InlayProperties = 151,
    BookletProperties = 152,
    Exit = 24310,
    Cut = 24322,
    Copy = 24323,
    Paste = 24324,
    Cascade = 24361,
    Tile = 24362,
    ArrangeIcons = 24364,
    CloseAll = 24365,
};
}
