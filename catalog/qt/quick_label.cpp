#include "catalog/qt/quick_label.h"

#include <memory>
#include <string>

#include "catalog/datentraeger_data.h"
#include "catalog/disc_name.h"
#include "catalog/new_disc.h"
#include "catalog/qt/folder_scan.h"
#include "label/qt/label_dialog.h"
#include "platform/message_box.h"
#include "platform/qt/file_choosers.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/volume_label.h"
#include "resources/string_table.h"
#include "ui/qt/app_context.h"
#include "ui/qt/prompter.h"

TLabelDialog* QuickLabel(AppContext& context, QWidget* owner, LabelKind kind) {
    FileChooserRequest request;
    request.title = ResourceString(StringId::ReadDirectoryTitle);
    std::string folder;
    if (context.ChooseFile(owner, ChooserKind::Folder, kReadFolderKey, request, &folder) != ChooserResult::Ok)
        return nullptr;
    if (folder.empty()) return nullptr;

    auto disc = std::make_shared<SDatentraegerData>();
    const std::string shownFolder = ShownPath(folder);
    const bool read = RunFolderScan(context, owner, folder, [&](ScanProgress* progress) {
        return MakeQuickLabelDisc(folder, ProposedNameFor(folder), context.Defaults(), *disc, progress);
    });
    if (!read) return nullptr;
    return TLabelDialog::Open(context, kind, disc.get(), shownFolder, {}, disc);
}
