#include "ui/qt/mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>

int MnemonicKey(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? 0 : static_cast<int>(key[0].key());
}

QString WithoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] == QLatin1Char('&'))
                plain += QLatin1String("&&");
            else
                plain += text[i];
            continue;
        }
        plain += text[i];
    }
    return plain;
}

std::vector<int> MnemonicKeys(const QWidget* root) {
    std::vector<int> keys;
    auto add = [&keys](const QString& text) {
        if (int key = MnemonicKey(text)) keys.push_back(key);
    };
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->buddy()) add(label->text());
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) add(button->text());
    for (const QGroupBox* box : root->findChildren<QGroupBox*>()) add(box->title());
    return keys;
}
