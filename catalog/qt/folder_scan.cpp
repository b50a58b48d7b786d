#include "catalog/qt/folder_scan.h"

#include <QWidget>

#include "catalog/disc_image_reader.h"
#include "catalog/qt/scan_status_line.h"
#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/qt/wait_cursor.h"
#include "ui/qt/app_context.h"
#include "ui/qt/busy_state.h"

bool RunFolderScan(AppContext& context, QWidget* owner, const std::string& folder, const FolderReader& read,
                   const std::string* problem) {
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
    }
    return whole;
}
