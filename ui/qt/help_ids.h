#pragma once

// Help context numbers: the topic each window and dialog opens on F1 and Help.
namespace HelpTopic {
enum : int {
    Contents = 0,
    CatalogWindow = 101,
    StructureWindow = 102,
    Search = 103,
    LabelDesign = 104,
    PagePreview = 105,
    DiscDialog = 106,
    LabelProperties = 107,
    FormSetup = 107,
    // Beside the program's own topics: find as you type.
    Find = 108,
};
}
