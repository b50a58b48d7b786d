#include "platform/qt/ui_text.h"

#include "platform/qt/qt_text.h"

QString UiText::FromMarked(std::string_view coreText) {
    const QString text = FromCoreText(coreText);
    const QString translated = tr(text.toUtf8().constData());
    return translated.isEmpty() ? text : translated;
}

std::string UiText::CoreText(const char* source) {
    return ToCoreText(tr(source));
}
