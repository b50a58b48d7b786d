#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The interface in the user's language: the program's and Qt's own
// translations for a locale (by default the one LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG ask for), and the string table translated through
// them. In the C locale nothing is loaded and every text stands as it is.
class UiTranslation {
public:
    explicit UiTranslation(const QLocale& locale = QLocale::system());
    ~UiTranslation();
    UiTranslation(const UiTranslation&) = delete;
    UiTranslation& operator=(const UiTranslation&) = delete;

    // Into the running application, string table included; undone by the destructor.
    void Install();
    // The text of context in this language, else source (UTF-8); needs no application.
    QString Translate(const char* context, const char* source) const;
    // The language whose translation was loaded ("de", "en"), empty for none.
    QString Language() const { return language_; }
    // Where the .qm files are: beside the program in the build tree, else
    // below the installed share folder.
    static QString Folder();

private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
    bool installed_ = false;
};
