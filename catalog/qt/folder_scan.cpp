#include "catalog/qt/folder_scan.h"

#include <QStatusBar>
#include <QStringList>
#include <QWidget>

#include "catalog/archive_folders.h"
#include "catalog/disc_image_reader.h"
#include "catalog/qt/scan_status_line.h"
#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/qt/wait_cursor.h"
#include "ui/qt/app_context.h"
#include "ui/qt/busy_state.h"

namespace {

// The first few archives recorded as files, each with its reason.
QString ArchiveNotesText(const ArchiveListing& archives) {
    constexpr size_t kShown = 3;
    QStringList shown;
    for (size_t i = 0; i < archives.Notes.size() && i < kShown; ++i)
        shown << UiText::tr("%1 (%2)").arg(FromCoreText(archives.Notes[i].Path),
                                           FromCoreText(archives.Notes[i].Problem));
    QString text = UiText::tr("Archives recorded as plain files: %1").arg(shown.join(QStringLiteral("; ")));
    if (archives.Notes.size() > kShown)
        text = UiText::tr("%1 and %2 more").arg(text).arg(archives.Notes.size() - kShown);
    return text;
}

}  // namespace

bool RunFolderScan(AppContext& context, QWidget* owner, const std::string& folder, const FolderReader& read,
                   const std::string* problem, const ArchiveListing* archives) {
    bool whole;
    bool cancelled;
    {
        BusyState::Job busy(context.Busy(), "A folder is being read.");
        WaitCursor wait;
        ScanStatusLine status(context.StatusBar(), owner);
        whole = read(&status);
        cancelled = status.Cancelled();
        status.Finish();
    }
    if (cancelled) return false;
    if (!whole) {
        const bool image = DiscImageReader::IsImageFile(folder);
        QString text = (image ? UiText::tr("The disc image '%1' cannot be read")
                              : UiText::tr("The folder '%1' cannot be read"))
                           .arg(FromCoreText(ShownPath(folder)));
        text += problem && !problem->empty() ? UiText::tr(": %1.").arg(FromCoreText(*problem))
                                             : QStringLiteral(".");
        context.ShowMessage(owner, ToCoreText(text), MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
    } else if (archives && !archives->Notes.empty()) {
        if (QStatusBar* status = context.StatusBar()) status->showMessage(ArchiveNotesText(*archives));
    }
    return whole;
}
