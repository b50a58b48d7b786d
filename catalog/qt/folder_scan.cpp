#include "catalog/qt/folder_scan.h"

#include <QWidget>

#include "catalog/qt/scan_status_line.h"
#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/wait_cursor.h"
#include "ui/qt/app_context.h"
#include "ui/qt/busy_state.h"

bool RunFolderScan(AppContext& context, QWidget* owner, const std::string& folder, const FolderReader& read) {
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
    if (!whole)
        context.ShowMessage(owner, "The folder '" + ShownPath(folder) + "' cannot be read.",
                            MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
    return whole;
}
