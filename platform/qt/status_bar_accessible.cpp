#include "platform/qt/status_bar_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStatusBar>

namespace {

class StatusBarAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusBarAccessible(QStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Message();
        return QAccessibleWidget::text(t);
    }

    // The text interface reads the message; nothing in it can be selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Message().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Message().size()); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(widget()->font());
        const QString message = Message();
        const int x = metrics.horizontalAdvance(message.left(offset));
        const int w = offset < message.size() ? metrics.horizontalAdvance(message.at(offset)) : 0;
        return QRect(widget()->mapToGlobal(QPoint(x, 0)), QSize(w, widget()->height()));
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QString Message() const { return static_cast<const QStatusBar*>(widget())->currentMessage(); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className != QLatin1String("QStatusBar")) return nullptr;
    auto* bar = qobject_cast<QStatusBar*>(object);
    return bar ? new StatusBarAccessible(bar) : nullptr;
}

}  // namespace

void InstallStatusBarAccessible(QStatusBar* bar) {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    QObject::connect(bar, &QStatusBar::messageChanged, bar,
                     [bar, shown = QString()](const QString& text) mutable {
                         QAccessibleTextUpdateEvent update(bar, 0, shown, text);
                         QAccessible::updateAccessibility(&update);
                         QAccessibleValueChangeEvent value(bar, text);
                         QAccessible::updateAccessibility(&value);
                         shown = text;
                     });
}
