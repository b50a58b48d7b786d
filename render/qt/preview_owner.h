#pragma once

// What a page preview needs of the window that opened it (the label design
// dialog): printing the printout the preview shows, and word that the
// preview is going away. The owner keeps the printout; the preview only
// shows it.
//
// The owner's side:
//     auto* preview = new TPreviewWindow(context, printout);  // printout: owner's, outlives the preview
//     preview->AttachOwner(this, ownerChild->isMaximized());
//     preview->show();
//     ...
//     preview->ReplacePrintout(next);   // a later request: page 1 of the new pages,
//     delete previous;                  // and only then the printout it replaced
// and, when the owner really closes (not when it is only asked), preview->close()
// (PreviewClosed follows).
// The preview deletes itself once closed, after PreviewClosed; an owner that
// may outlive it otherwise (the frame closing every child) can hold it in a
// QPointer.
class PreviewOwner {
public:
    virtual ~PreviewOwner() = default;

    // Command 106 in the preview: print the shown printout with the print
    // dialog first.
    virtual void PrintCurrent() = 0;
    // The preview is closing; the owner forgets it. Called once.
    virtual void PreviewClosed() = 0;
};
