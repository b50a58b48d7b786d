#pragma once

// The ids of the controls in each dialog and window: the numbers the program
// has always used, which also name the widgets (ControlName) and the commands
// of bitmap buttons. Ids repeat between dialogs, never inside one.
namespace ControlId {

// The list and tree views of the child windows.
namespace Views {
enum : int {
    List = 221,  // the discs of a catalogue, the files of a folder, the search results
    Tree = 222,  // the folders of a disc, the listing of a label
};
}  // namespace Views

// The disc dialog (new and renamed discs).
namespace DiscDialog {
enum : int {
    Name = 230,
    Description = 231,
};
}  // namespace DiscDialog

// The label design window and the label properties dialog.
namespace LabelDesign {
enum : int {
    TitleFont = 210,
    Title2Font = 211,
    FooterFont = 212,
    StructureFont = 213,
    Preview = 214,
    Print = 215,
    Refresh = 216,
    Title = 230,
    Title2 = 231,
    Footer = 232,
    FontSize = 241,
    Columns = 242,
    Filter = 243,
    Levels = 244,
    Lines = 250,
    Offset2 = 251,
};
}  // namespace LabelDesign

// The search dialog.
namespace SearchDialog {
enum : int {
    Text = 241,
    FileNames = 250,
    DirectoryNames = 251,
    Options = 260,
};
}  // namespace SearchDialog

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
