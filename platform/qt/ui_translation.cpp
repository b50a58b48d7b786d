#include "platform/qt/ui_translation.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "platform/qt/qt_text.h"
#include "resources/string_table.h"

namespace {

std::mutex tableMutex;
std::unordered_map<int, std::string> translatedTable;  // id -> core text, alive until reset

// The string table's text of id in the installed language; scans call it
// from their own threads.
const char* TranslateTableText(int id, const char* text) {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto found = translatedTable.find(id);
    if (found == translatedTable.end()) {
        const QString translated = QCoreApplication::translate("StringTable", text);
        found = translatedTable.emplace(id, ToCoreText(translated)).first;
    }
    return found->second.c_str();
}

void ResetTable(ResourceTranslation translation) {
    std::lock_guard<std::mutex> lock(tableMutex);
    translatedTable.clear();
    SetResourceTranslation(translation);
}

}  // namespace

QString UiTranslation::Folder() {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir folder = QFileInfo(program).dir();
    QString beside = folder.filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir()) return beside;
    return QDir::cleanPath(folder.filePath(QStringLiteral("../" TEMBROLINE_INSTALLED_TRANSLATIONS_DIR)));
}

UiTranslation::UiTranslation(const QLocale& locale) {
    if (locale.language() == QLocale::C) return;
    if (!program_.load(locale, QStringLiteral("tembroline"), QStringLiteral("_"), Folder())) return;
    language_ = program_.language();
    // Qt's own dialogs and buttons; Debian keeps them in qt6-translations-l10n.
    const bool qtLoaded = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Q_UNUSED(qtLoaded);  // without them Qt's texts stay English
}

UiTranslation::~UiTranslation() {
    if (!installed_) return;
    ResetTable(nullptr);
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
}

void UiTranslation::Install() {
    if (language_.isEmpty() || installed_) return;
    installed_ = true;
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
    ResetTable(TranslateTableText);
}

QString UiTranslation::Translate(const char* context, const char* source) const {
    const QString translated = program_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
