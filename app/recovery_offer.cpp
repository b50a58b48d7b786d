#include "app/recovery_offer.h"

#include <cstdio>
#include <string>

#include "catalog/qt/catalog_window.h"
#include "platform/atomic_file.h"
#include "platform/file_problem.h"
#include "platform/message_box.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/ui_text.h"
#include "platform/recovery_store.h"
#include "platform/regular_file.h"
#include "ui/qt/app_context.h"

namespace {

const char kRestoreText[] = QT_TRANSLATE_NOOP(
    "UiText",
    "Saving '%s' was cut off before it ended; a complete copy of what was being saved was kept as '%s'.\n"
    "Restore the file from this copy?\n(No drops the copy, Cancel asks again at the next start.)");
const char kReopenText[] =
    QT_TRANSLATE_NOOP("UiText",
                      "Catalog '%s' had unsaved changes when the program was ended; they were kept as '%s'.\n"
                      "Open them now?\n(No drops them, Cancel asks again at the next start.)");
const char kRestoreFailedText[] =
    QT_TRANSLATE_NOOP("UiText", "The file could not be restored; the copy is kept.");
const size_t kCopyLimit = size_t(1) << 34;

std::string Question(const char* source, const RecoveryStore::Copy& copy) {
    const std::string translated = UiText::CoreText(source);
    const char* format = translated.c_str();
    const std::string original = ShownPath(copy.original), kept = ShownPath(copy.path);
    std::string text(std::char_traits<char>::length(format) + original.size() + kept.size(), '\0');
    text.resize(static_cast<size_t>(
        std::snprintf(text.data(), text.size() + 1, format, original.c_str(), kept.c_str())));
    return text;
}

bool SameContent(const std::string& a, const std::string& b) {
    std::string first, second, problem;
    return ReadRegularFile(a, kCopyLimit, first, problem) &&
           ReadRegularFile(b, kCopyLimit, second, problem) && first == second;
}

}  // namespace

bool RecoveryOffer::OfferKeptCopies(AppContext& context, QWidget* parent) {
    bool asked = false;
    for (const RecoveryStore::Copy& copy : RecoveryStore::List()) {
        const bool restore = copy.reason == RecoveryStore::Reason::InPlaceSave;
        if (restore && SameContent(copy.original, copy.path)) {
            RecoveryStore::Drop(copy);  // the save ended after all
            continue;
        }
        asked = true;
        const int answer = context.ShowMessage(parent, Question(restore ? kRestoreText : kReopenText, copy),
                                               MessageBoxFlags::YesNoCancel | MessageBoxFlags::IconQuestion);
        if (answer == IdCancel) continue;
        if (answer == IdYes && restore) {
            std::string content, problem;
            if (!ReadRegularFile(copy.path, kCopyLimit, content, problem) ||
                !WriteFileAtomically(copy.original, content.data(), content.size(), &problem)) {
                context.ShowMessage(parent,
                                    FileProblemMessage(UiText::CoreText(kRestoreFailedText).c_str(), problem),
                                    MessageBoxFlags::Ok | MessageBoxFlags::IconExclamation);
                continue;
            }
        }
        if (answer == IdYes && !restore) TCatalogWindow::OpenRecovered(context, copy.path, copy.original);
        RecoveryStore::Drop(copy);
    }
    return asked;
}
