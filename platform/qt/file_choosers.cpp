#include "platform/qt/file_choosers.h"

#include <QFileDialog>
#include <QStringList>
#include <QUrl>

#include "platform/mounted_media.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/disc_source_chooser.h"
#include "platform/qt/qt_text.h"

namespace {

QStringList NameFilterList(const std::string& filter) {
    QStringList parts = FromCoreText(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
        }
        if (patterns.isEmpty()) continue;
        // The description usually ends in its own "(patterns)"; show the Qt ones there instead.
        int open = description.lastIndexOf(QLatin1Char('('));
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

ChooserResult RunFileDialog(DialogRunner& runner, QWidget* owner, const FileChooserRequest& request,
                            bool save, std::string* path) {
    QFileDialog dialog(owner, FromCoreText(request.title), FromNativePath(request.initialFolder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    QStringList filters = NameFilterList(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(FromCoreText(request.defaultExtension));
    if (runner.RunDialog(dialog) != QDialog::Accepted) return ChooserResult::Cancel;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return ChooserResult::Cancel;
    *path = ToNativePath(chosen.first());
    return ChooserResult::Ok;
}

}  // namespace

std::string QtNameFilters(const std::string& filter) {
    return NameFilterList(filter).join(QStringLiteral(";;")).toStdString();
}

ChooserResult RunFileChooser(DialogRunner& runner, QWidget* owner, ChooserKind kind,
                             const FileChooserRequest& request, std::string* path) {
    if (kind == ChooserKind::FolderOrImage) {
        TDiscSourceChooser chooser(owner, FromCoreText(request.title), MountedMedia());
        if (runner.RunDialog(chooser) != QDialog::Accepted) return ChooserResult::Cancel;
        switch (chooser.Chosen()) {
            case TDiscSourceChooser::Choice::Medium:
                *path = chooser.MediumPath();
                return ChooserResult::Ok;
            case TDiscSourceChooser::Choice::Image: {
                FileChooserRequest image = request;
                image.mustExist = true;
                return RunFileDialog(runner, owner, image, false, path);
            }
            case TDiscSourceChooser::Choice::Folder:
                return RunFileChooser(runner, owner, ChooserKind::Folder, request, path);
            case TDiscSourceChooser::Choice::None:
                break;
        }
        return ChooserResult::Cancel;
    }
    if (kind != ChooserKind::Folder)
        return RunFileDialog(runner, owner, request, kind == ChooserKind::SaveFile, path);
    QFileDialog dialog(owner, FromCoreText(request.title), FromNativePath(request.initialFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (runner.RunDialog(dialog) != QDialog::Accepted) return ChooserResult::Cancel;
    const QString folder = dialog.selectedUrls().value(0).toLocalFile();
    if (folder.isEmpty()) return ChooserResult::Cancel;
    *path = ToNativePath(folder);
    return ChooserResult::Ok;
}
