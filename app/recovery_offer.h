#pragma once

class AppContext;
class QWidget;

// At start-up: offers each copy the recovery store kept, once per copy. A
// copy of a save cut off is restored over its file when the user agrees (a
// copy the file already equals goes without a word); the unsaved catalogue
// of an ended run opens with its own file name. Yes takes the copy, No drops
// it, Cancel keeps it for the next start.
class RecoveryOffer {
public:
    // True when anything was asked.
    static bool OfferKeptCopies(AppContext& context, QWidget* parent);
};
