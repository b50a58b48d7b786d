#pragma once

// Usage line of the label command, shared by its loader and its PDF module.
constexpr const char* kLabelUsage =
    "label CATALOG.cat DISC (--booklet|--inlay) -o OUT.pdf [--filter TEXT] [--levels N] [--offset2]";
