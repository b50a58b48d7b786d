#pragma once

#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>

// The translation context of the interface's own texts: UiText::tr("&Save")
// anywhere in the windows, and QT_TRANSLATE_NOOP("UiText", ...) for a text
// kept in a table and translated where it is shown. Without a translation
// (the C locale) a text stands as it is written.
class UiText {
    Q_DECLARE_TR_FUNCTIONS(UiText)

public:
    // A core text that may be one of the marked ones (a message handed on
    // as it stands), in the user's language.
    static QString FromMarked(std::string_view text);
    // The translation of a marked text as a core text, for texts handed on to the core.
    static std::string CoreText(const char* source);
};
