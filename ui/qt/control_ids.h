#pragma once

// The ids of the controls in each dialog and window: the numbers the program
// has always used, which also name the widgets (ControlName) and the commands
// of bitmap buttons. Ids repeat between dialogs, never inside one.
namespace ControlId {

// Form setup.
namespace FormSetup {
enum : int {
    TestBooklet = 210,
    TestInlay1 = 211,
    TestInlay2 = 212,
    BookletOffsetX = 230,
    BookletOffsetY = 231,
    InlayOffsetX = 232,
    InlayOffsetY = 233,
    Inlay2OffsetX = 234,
    Inlay2OffsetY = 235,
    BookletWidth = 236,
    BookletHeight = 237,
    InlayWidth = 238,
    InlayHeight = 239,
    SpineWidth = 240,
    PrintFrame = 250,
    TwoPages = 251,
};
}  // namespace FormSetup

}  // namespace ControlId
